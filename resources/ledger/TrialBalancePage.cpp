/*
 * Builds the trial balance header: it takes the shared ledger places, gives the page number the
 * @n4 picture, adds four title lines at 620 and 790 followed by the caller's heads, and passes the
 * title with ?LOC:TITLE4 as the control centred beneath it.
 */
#include "resources/ledger/TrialBalancePage.h"

#include "resources/ledger/LedgerPageHeader.h"

namespace balances {

using kov::ReportControl;

kov::ReportBand trial_balance_header(int width, int height, std::string title,
                                     std::vector<ReportControl> heads) {
    ledger::PageHeaderPlaces at = ledger::page_header_places(width, height);
    at.page_picture = "@n4";
    std::vector<ReportControl> more{
        ReportControl::Text("?LOC:TITLE1", 0, 620),
        ReportControl::Text("?LOC:TITLE2", 5000, 620),
        ReportControl::Text("?LOC:TITLE5", 0, 790),
        ReportControl::Text("?LOC:TITLE3", 5000, 790),
    };
    // The caller's heads are moved in after the title lines, so they come last in the header's
    // controls.
    more.insert(more.end(), std::make_move_iterator(heads.begin()), std::make_move_iterator(heads.end()));
    return ledger::page_header(at, {"", std::move(title), "?LOC:TITLE4"}, std::move(more));
}

} // namespace balances
