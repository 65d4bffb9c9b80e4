/*
 * Sets up the receipt browse of headers that are neither closed nor void and hands it to
 * run_header_browse. Its three orders are PO number, vendor and PO date, with the status text
 * written into MOD.Status through receipt_legend. Post is the change button, and it opens
 * UpdatePO03PurOrdersToClose.
 */
#include "purchasing/inquiry/receipts/BrowsePO03PurchaseOrdersForClosing.h"

#include "platform/global/data/Files.h"
#include "platform/global/framework/STEPCLASS.h"
#include "purchasing/common/HeaderBrowse.h"
#include "purchasing/common/POStatus.h"
#include "purchasing/inquiry/receipts/ReceiptVariables.h"
#include "purchasing/inquiry/receipts/UpdatePO03PurOrdersToClose.h"
#include "resources/purchasing/BrowsePO03PurchaseOrdersForClosing.h"

namespace receipts {

namespace {

std::optional<std::string_view> receipt_legend(std::string_view code) {
    // Every status code is passed straight to the shared legend.
    return purchasing::status_legend(code);
}

} // namespace

void BrowsePO03PurchaseOrdersForClosing() {
    using purchasing::HeaderStep;
    // The complement of the closed browse's filter: any status other than C and V.
    const std::string filter = "(POH:Status <> 'C' AND POH:Status <> 'V')";
    // Both text orders allow alpha and numeric input; the date order is given no flags.
    constexpr std::uint8_t text = ScrollSort::AllowAlpha | ScrollSort::AllowNumeric;
    purchasing::HeaderBrowseSpec s;
    s.procedure = "BrowsePO03PurchaseOrdersForClosing";
    s.help_topic = "PostPOReceipts.htm";
    s.files = {{&RELATE.PO03POHEADER}};
    s.status_name = "MOD:Status";
    s.status_text = &MOD.Status;
    s.legend = receipt_legend;
    s.orders = {{POH.AKPONUM, HeaderStep::Text, text, "?POH:PONUMBER", POH.PONUMBER, filter},
                {POH.AKVENDLOCPONUM, HeaderStep::Text, text, "?POH:VENDCODE", POH.VENDCODE, filter},
                {POH.AKDATELOCPONUM, HeaderStep::Date, 0, "?POH:DATE", POH.DATE, filter}};
    s.order_of_tab = {1, 2, 3};
    s.change_button = "?Post";
    // The request number is ignored; each change opens the receipt form.
    s.update = [](int) { UpdatePO03PurOrdersToClose(); };
    purchasing::run_header_browse(BrowsePO03PurchaseOrdersForClosingWindow(), s);
}

} // namespace receipts
