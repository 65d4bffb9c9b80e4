/*
 * Sets up the closed and void header browse and hands it to run_header_browse. One file, a filter
 * that keeps only status C and V, and three sort orders (vendor, PO date, PO number) make up the
 * spec. The status column is filled through closed_legend into LOC_Status. Only a select button is
 * given, so the browse has no update procedure.
 */
#include "purchasing/inquiry/receipts/BrowsePO03ClosedPurchaseOrders.h"

#include "platform/global/data/Files.h"
#include "platform/global/framework/STEPCLASS.h"
#include "purchasing/common/HeaderBrowse.h"
#include "purchasing/common/POStatus.h"
#include "resources/purchasing/BrowsePO03ClosedPurchaseOrders.h"

namespace receipts {

namespace {

// One copy per thread, written by the browse for each row it builds.
thread_local kov::Str<40> LOC_Status; // LOC:Status, the text of the row being built

std::optional<std::string_view> closed_legend(std::string_view code) {
    // C and V take the shared status legend; any other code gets an empty string view, which is
    // still a present optional.
    return code == "C" || code == "V" ? purchasing::status_legend(code) : std::string_view();
}

} // namespace

void BrowsePO03ClosedPurchaseOrders() {
    using purchasing::HeaderStep;
    // The same filter is given to every order, so no tab shows an open header.
    const std::string filter = "(POH:Status = 'V' OR POH:Status = 'C')";
    purchasing::HeaderBrowseSpec s;
    s.procedure = "BrowsePO03ClosedPurchaseOrders";
    s.help_topic = "PurgeClosedPO.htm";
    s.files = {{&RELATE.PO03POHEADER}};
    s.status_name = "LOC:Status";
    s.status_text = &LOC_Status;
    s.legend = closed_legend;
    // String steps set up with (1, 3); the date step with 17, scrolling newest first.
    s.orders = {
        {POH.AKVENDORLOCPONO, HeaderStep::Text, ScrollSort::AllowAlpha, "?POH:VENDCODE", POH.VENDCODE,
         filter},
        {POH.AKDATELOCPONO, HeaderStep::Date, ScrollSort::Descending | ScrollSort::AllowAlpha, "?POH:DATE",
         POH.DATE, filter},
        {POH.AKPONUM, HeaderStep::Text, ScrollSort::AllowAlpha, "?POH:PONUMBER", POH.PONUMBER, filter}};
    s.order_of_tab = {3, 1, 2};
    // Select is the only action; no change button or update callback is set.
    s.select_button = "?Select";
    purchasing::run_header_browse(BrowsePO03ClosedPurchaseOrdersWindow(), s);
}

} // namespace receipts
