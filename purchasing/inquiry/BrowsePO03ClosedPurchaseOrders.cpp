/*
 * Lists closed and void purchase-order headers (status C or V) through the shared header-status
 * browse, in vendor, date or PO-number order. The spec is built once. Each call copies it so that
 * its status text can point at the calling thread's own LOC_Status. The legend gives text only for
 * C and V.
 */
#include "purchasing/inquiry/BrowsePO03ClosedPurchaseOrders.h"

#include "platform/global/data/Files.h"
#include "platform/global/framework/STEPCLASS.h"
#include "purchasing/common/POStatus.h"
#include "purchasing/inquiry/HeaderStatusBrowse.h"
#include "resources/purchasing/BrowsePO03ClosedPurchaseOrders.h"

namespace receipts {

namespace {

// Each thread has its own copy, so browses on different threads never write each other's row text.
thread_local kov::Str<40> LOC_Status; // LOC:Status, the text of the row being built

// Any other code, for example O, gives an empty legend rather than the general status text.
std::string_view ClosedLegend(std::string_view code) {
    return code == "C" || code == "V" ? entry::StatusLegend(code) : std::string_view();
}

} // namespace

void BrowsePO03ClosedPurchaseOrders() {
    static const HeaderBrowseSpec spec = [] {
        HeaderBrowseSpec s;
        s.procedure = "BrowsePO03ClosedPurchaseOrders";
        s.help_topic = "PurgeClosedPO.htm";
        s.filter = "(POH:Status = 'V' OR POH:Status = 'C')";
        s.status_name = "LOC:Status";
        s.status_text = nullptr; // the thread's own, set below
        s.legend = ClosedLegend;
        // String steps set up with (1, 3); the date step with 17, scrolling newest first.
        s.orders = {
            {&PO03POHEADERRecord::AKVENDORLOCPONO, false, false, "?POH:VENDCODE", ScrollSort::AllowAlpha},
            {&PO03POHEADERRecord::AKDATELOCPONO, true, true, "?POH:DATE",
             ScrollSort::Descending | ScrollSort::AllowAlpha},
            {&PO03POHEADERRecord::AKPONUM, false, false, "?POH:PONUMBER", ScrollSort::AllowAlpha}};
        s.order_of_tab = {3, 1, 2};
        s.select_button = "?Select";
        return s;
    }();
    // The shared static spec stays unchanged; only the copy points at this thread's variable.
    HeaderBrowseSpec run = spec;
    run.status_text = &LOC_Status;
    RunHeaderStatusBrowse(BrowsePO03ClosedPurchaseOrdersWindow(), run);
}

} // namespace receipts
