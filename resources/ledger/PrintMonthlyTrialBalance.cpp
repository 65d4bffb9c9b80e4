/*
 * Builds, once, the monthly trial balance's declaration: a header from trial_balance_header with a
 * boxed two-line column heading, one detail line per account, and a totals band. Every amount goes
 * through the local amount helper, so all eight amounts share one 1050 width and line up under the
 * centred heads at 3300, 4400, 5500 and 6600.
 */
#include "resources/ledger/PrintMonthlyTrialBalance.h"
#include "resources/ledger/LedgerPageHeader.h"
#include "resources/ledger/TrialBalancePage.h"

namespace balances {

namespace {

using kov::ReportControl;
using ledger::centred;

// This one value sets the page lines' width, the heading box's width and the totals rule's length.
constexpr int Width = 7750;

// Each amount field is 1050 wide, the same width as the centred heads above it; for example, the
// beginning balance fills 3300..4350.
ReportControl amount(std::string id, int x, int y, std::string picture) {
    return ledger::right_aligned(std::move(id), x, y, 1050, std::move(picture));
}

} // namespace

const kov::ReportDeclaration& PrintMonthlyTrialBalanceReport() {
    static const kov::ReportDeclaration decl = [] {
        kov::ReportDeclaration r;
        r.name = "Monthly Trial Balance Report";
        // 1600 is the header's top, 250, plus its 1350 height.
        r.lines = {375, 1600, Width, 9150};
        r.font = {"Arial", 8, kov::FontRegular};

        // The box runs from 990 to 1340 and holds the two head lines at 1010 and 1160. The dashed
        // Current Activity head is centred across 4400..6550, so it spans both the debit and the
        // credit column.
        const kov::ReportBand header =
            trial_balance_header(Width, 1350, "Trial Balance",
                                 {
                                     ReportControl::Box("", 0, 990, Width, 350),
                                     ReportControl::Text("", 50, 1140, "Account #"),
                                     ReportControl::Text("", 1100, 1140, "Account Description"),
                                     centred("", 3300, 1010, 1050, "Beginning"),
                                     centred("", 3300, 1160, 1050, "Balance"),
                                     centred("", 4400, 1010, 2150, "---------Current Activity----------"),
                                     centred("", 4400, 1160, 1050, "Debits"),
                                     centred("", 5500, 1160, 1050, "Credits"),
                                     centred("", 6600, 1010, 1050, "Ending"),
                                     centred("", 6600, 1160, 1050, "Balance"),
                                 });
        kov::ReportBand detail;
        detail.id = "DETAIL";
        detail.h = 167;
        detail.controls = {
            ReportControl::Text("?COA:AccountNumber", 50, 0).with_picture("@s15"),
            ReportControl::Text("?COA:GLDESCRIPTION", 1100, 0).with_picture("@s30"),
            amount("?LOC:BEGBALANCE", 3300, 0, "@n-18.2B"),
            amount("?LOC:DEBITTOTAL", 4400, 0, "@n-18.2B"),
            amount("?LOC:CREDITTOTAL", 5500, 0, "@n-18.2B"),
            amount("?LOC:ENDBALANCE", 6600, 0, "@n-18.2B"),
        };
        kov::ReportBand total;
        total.id = "TOTALS";
        total.h = 260;
        // The grand totals sit at 70, 50 below the full-width rule at 20, and use the same x
        // positions as the detail amounts.
        total.controls = {
            ReportControl::Line("", 0, 20, Width, 0),
            amount("?LOC:BEGGRANDTOTAL", 3300, 70, "@n-18.2"),
            amount("?LOC:DBGRANDTOTAL", 4400, 70, "@n-18.2"),
            amount("?LOC:CRGRANDTOTAL", 5500, 70, "@n-18.2"),
            amount("?LOC:ENDGRANDTOTAL", 6600, 70, "@n-18.2"),
        };
        r.bands = {header, detail, total};
        return r;
    }();
    return decl;
}

} // namespace balances
