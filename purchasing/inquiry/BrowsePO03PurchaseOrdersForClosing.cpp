/*
 * Lists the purchase orders that are neither closed nor void, so they can be closed, through the
 * shared header-status browse. Rows sort by PO number, vendor or date, and each row's status text
 * goes to MOD.Status with the full legend. ?Post runs UpdatePO03PurOrdersToClose.
 */
#include "purchasing/inquiry/BrowsePO03PurchaseOrdersForClosing.h"

#include "platform/global/data/Files.h"
#include "purchasing/common/POStatus.h"
#include "purchasing/inquiry/HeaderStatusBrowse.h"
#include "purchasing/inquiry/ReceiptVariables.h"
#include "purchasing/inquiry/UpdatePO03PurOrdersToClose.h"
#include "resources/purchasing/BrowsePO03PurchaseOrdersForClosing.h"

namespace receipts {

void BrowsePO03PurchaseOrdersForClosing() {
    // Built on the first call only; later calls pass the same spec unchanged.
    static const HeaderBrowseSpec spec = [] {
        HeaderBrowseSpec s;
        s.procedure = "BrowsePO03PurchaseOrdersForClosing";
        s.help_topic = "PostPOReceipts.htm";
        // This is the exact complement of the closed browse's filter, so every header appears in
        // one list or the other.
        s.filter = "(POH:Status <> 'C' AND POH:Status <> 'V')";
        s.status_name = "MOD:Status";
        s.status_text = &MOD.Status;
        s.legend = entry::StatusLegend;
        s.orders = {{&PO03POHEADERRecord::AKPONUM, false, false, "?POH:PONUMBER"},
                    {&PO03POHEADERRecord::AKVENDLOCPONUM, false, false, "?POH:VENDCODE"},
                    {&PO03POHEADERRecord::AKDATELOCPONUM, true, false, "?POH:DATE"}};
        s.order_of_tab = {1, 2, 3};
        s.change_button = "?Post";
        s.update = [] { UpdatePO03PurOrdersToClose(); };
        return s;
    }();
    RunHeaderStatusBrowse(BrowsePO03PurchaseOrdersForClosingWindow(), spec);
}

} // namespace receipts
