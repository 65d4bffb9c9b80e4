/*
 * Builds, once, the working trial balance's declaration: a header from trial_balance_header with
 * three dashed group heads, a ruled detail line per account, and a totals band. The Rules table
 * sets both the spans the group heads are centred in and the vertical lines drawn in every detail
 * row, so moving a column border means changing one entry.
 */
#include "resources/ledger/PrintWorkingTrialBalance.h"
#include "resources/ledger/LedgerPageHeader.h"
#include "resources/ledger/TrialBalancePage.h"

#include <array>

namespace balances {

namespace {

using kov::ReportControl;
using ledger::centred;

// This one value is the detail band's height, the vertical rules' length and the bottom rule's y,
// so each row's ruling closes exactly at the row's lower edge.
constexpr int RowHeight = 200;
constexpr int Width = 7650;
// Where the ruled columns part: account, description, the balance's debit and credit, two
// adjustment columns, two final-balance columns.
constexpr std::array<int, 9> Rules{0, 1020, 2960, 4030, 5100, 5700, 6300, 6950, Width};

ReportControl amount(std::string id, int x, int y, std::string picture) {
    // Each amount field is 1000 wide; for example, the debit balance at 2990 ends at 3990, inside
    // its ruled column 2960..4030.
    return ledger::right_aligned(std::move(id), x, y, 1000, std::move(picture));
}

} // namespace

const kov::ReportDeclaration& PrintWorkingTrialBalanceReport() {
    static const kov::ReportDeclaration decl = [] {
        const kov::FontSpec bold_line{"Arial", 8, kov::FontBold};
        kov::ReportDeclaration r;
        r.name = "Working Trial Balance Report";
        // 1650 is the header's top, 250, plus its 1400 height.
        r.lines = {375, 1650, Width, 9100};
        r.font = {"Arial", 8, kov::FontRegular};

        // Each dashed head is centred between two Rules entries: Trial Balance across 2960..5100,
        // Adjustments across 5100..6300 and Final Balance across 6300..7650.
        const kov::ReportBand header = trial_balance_header(
            Width, 1400, "Working Trial Balance",
            {
                ReportControl::Box("", 0, 990, Width, 380),
                ReportControl::Text("", 73, 1180, "Account #"),
                ReportControl::Text("", 1427, 1180, "Account Description"),
                centred("", Rules[2], 1020, Rules[4] - Rules[2], "-----------Trial Balance -----------"),
                ReportControl::Text("", 3458, 1180, "Debit"),
                ReportControl::Text("", 4354, 1180, "Credit"),
                centred("", Rules[4], 1020, Rules[6] - Rules[4], "---- Adjustments ----"),
                ReportControl::Text("", 5229, 1180, "Debit"),
                ReportControl::Text("", 5823, 1180, "Credit"),
                centred("", Rules[6], 1020, Rules[8] - Rules[6], "---- Final Balance ----"),
                ReportControl::Text("", 6365, 1180, "Debit"),
                ReportControl::Text("", 7063, 1180, "Credit"),
            });

        kov::ReportBand detail;
        detail.id = "DETAIL";
        detail.h = RowHeight;
        detail.controls = {
            ReportControl::Text("?COA:AccountNumber", 31, 20).with_picture("@s15").with_font(bold_line),
            ReportControl::Text("?COA:GLDESCRIPTION", 1052, 20).with_picture("@s30"),
            amount("?LOC:TRIALDEBITBAL", 2990, 20, "@n-18.2B"),
            amount("?LOC:TRIALCREDITBAL", 4052, 20, "@n-18.2B"),
        };
        // Draws nine vertical lines, one for each entry in Rules from 0 to Width, each as tall as
        // the row.
        for (int x : Rules)
            detail.controls.push_back(ReportControl::Line("", x, 0, 0, RowHeight));
        detail.controls.push_back(ReportControl::Line("", 0, RowHeight, Width, 0));

        kov::ReportBand total;
        total.id = "TOTALS";
        total.h = 280;
        total.controls = {
            ReportControl::Line("", 0, 30, Width, 0),
            amount("?LOC:ENDDBBAL", 2990, 80, "@n-18.2"),
            amount("?LOC:ENDCRBAL", 4052, 80, "@n-18.2"),
        };
        r.bands = {header, detail, total};
        return r;
    }();
    return decl;
}

} // namespace balances
