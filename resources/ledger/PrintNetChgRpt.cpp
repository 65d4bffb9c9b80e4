/*
 * Builds the net change and the running balance declarations with one function, build, from a
 * constant table of positions for each report. Each report gets a page header from
 * ledger::page_header with explicit places, a two-line detail band per account, and a totals band.
 * Twelve month columns are then laid out as two rows of six, so month k+1 takes the k%6 x
 * positions on row k/6. Each public function keeps its own static declaration, built on its first
 * call.
 */
#include "resources/ledger/PrintNetChgRpt.h"

#include "resources/ledger/LedgerPageHeader.h"

#include <array>
#include <string>

namespace balances {

namespace {

using kov::ReportControl;

// Where the two reports place what they share (1/1000 inch).
struct MonthColumnsLayout {
    const char* name;
    // header_h is the header band's height. lines_top is the page lines' second value, and it also
    // fixes their fourth.
    int header_h, lines_top;
    int date_x, page_x;
    int title1_y, title2_x, title2a_y, title2b_y;
    int rule_y, box_y, heading1_y, heading2_y;
    std::array<int, 6> title_x, amount_x, total_x; // columns 1-6; 7-12 below them
    // Set only for the net change layout: it adds two rules under the totals and makes the totals
    // band 560 high instead of 480.
    bool lines_under_totals;
};

// The values are given in field order, so adding or reordering a field in MonthColumnsLayout
// shifts every value that follows it.
constexpr MonthColumnsLayout NetChangeLayout{"Net Change Report",
                                             1240,
                                             1719,
                                             438,
                                             7010,
                                             510,
                                             5604,
                                             396,
                                             510,
                                             677,
                                             823,
                                             844,
                                             990,
                                             {2260, 3240, 4229, 5208, 6156, 7094},
                                             {1979, 2958, 3948, 4927, 5875, 6813},
                                             {1927, 2906, 3896, 4875, 5823, 6760},
                                             true};

constexpr MonthColumnsLayout RunningBalanceLayout{"Running Balance Report",
                                                  1188,
                                                  1688,
                                                  448,
                                                  7000,
                                                  438,
                                                  5625,
                                                  313,
                                                  448,
                                                  615,
                                                  781,
                                                  802,
                                                  940,
                                                  {2292, 3240, 4177, 5156, 6125, 7094},
                                                  {2010, 2958, 3896, 4875, 5844, 6813},
                                                  {1958, 2906, 3844, 4823, 5792, 6760},
                                                  false};

// These are the detail controls' id suffixes for months 1 to 12, indexed by k in build; the header
// titles and the totals use the digits instead.
const std::array<const char*, 12> ColumnNames{"ONE",   "TWO",   "THREE", "FOUR", "FIVE",   "SIX",
                                              "SEVEN", "EIGHT", "NINE",  "TEN",  "ELEVEN", "TWELVE"};

// An amount column's width; its title ends where its amounts end.
constexpr int AmountWidth = 900;

kov::ReportDeclaration build(const MonthColumnsLayout& l) {
    const kov::FontSpec heading{"Arial", 8, kov::FontBold};
    kov::ReportDeclaration r;
    r.name = l.name;
    // The page lines end 300 short of 11000; for net change, 1719 + (11000 - 1719 - 300) = 10700.
    r.lines = {250, l.lines_top, 7750, 11000 - l.lines_top - 300};
    r.font = {"Arial", 8, kov::FontRegular};

    // Designated initialisers must follow PageHeaderPlaces' field order. Only the stamp's x and
    // the "Page:" label's x come from the layout; the other places are the same for both reports.
    const ledger::PageHeaderPlaces at{.band = {250, 500, 7750, l.header_h},
                                      .date_label_x = 94,
                                      .time_label_x = 73,
                                      .stamp_x = l.date_x,
                                      .date_y = 31,
                                      .time_y = 188,
                                      .centre_x = 875,
                                      .centre_w = 6125,
                                      .company_y = 31,
                                      .title_y = 188,
                                      .page_label_x = l.page_x,
                                      .page_x = 7323,
                                      .page_picture = "@n4"};
    // The title line has the id ?LOC:TITLE3, no fixed text and no subtitle, so it shows only what
    // a run sets.
    kov::ReportBand header = ledger::page_header(
        at, {"?LOC:TITLE3", "", ""},
        {
            ReportControl::Text("?LOC:TITLE1", 73, l.title1_y).at_size(2250, 0),
            ReportControl::Text("?LOC:TITLE2A", l.title2_x, l.title2a_y).at_size(2115, 0),
            ReportControl::Text("?LOC:TITLE2B", l.title2_x, l.title2b_y).at_size(2115, 0),
            ReportControl::Line("", 0, l.rule_y, 7730, 0),
            ReportControl::Box("", 0, l.box_y, 7730, 344).fill(0xD3D3D3).pen(0),
            ReportControl::Text("", 42, l.heading1_y, "Account #  & ").with_font(heading),
            ReportControl::Text("", 31, l.heading2_y, "Account Description").with_font(heading),
        });
    kov::ReportBand detail;
    detail.id = "DETAIL";
    detail.h = 330;
    detail.controls = {
        ReportControl::Text("?COA:AccountNumber", 21, 10).with_picture("@s15"),
        ReportControl::Text("?COA:GLDESCRIPTION", 21, 156).at_size(1760, 0).with_picture("@s30"),
    };
    kov::ReportBand totals;
    totals.id = "TOTALS";
    totals.h = l.lines_under_totals ? 560 : 480;
    totals.controls = {
        ReportControl::Line("", 0, 42, 7730, 0),
        ReportControl::Text("", 365, 104, "Total Net Changes for"),
        ledger::right_aligned("?LOC:NUMBERPRINTED", 0, 281, 600, "@n-6"),
        ReportControl::Text("", 635, 281, "Accounts Listed"),
    };
    if (l.lines_under_totals) {
        totals.controls.push_back(ReportControl::Line("", 1896, 479, 5854, 0));
        totals.controls.push_back(ReportControl::Line("", 1896, 510, 5854, 0));
    }
    // For k = 7 (month 8): col is 1, row is 1 and n is "8". Its title uses title_x[1] on
    // heading2_y, its amount ?LOC:EIGHT goes at amount_x[1] on the detail's second line at 156,
    // and its total ?LOC:8TOTAL goes at total_x[1] on 281.
    for (int k = 0; k < 12; ++k) {
        const int col = k % 6, row = k / 6;
        const std::string n = std::to_string(k + 1);
        // The title field runs from title_x to where the amount field ends, so the title's right
        // edge matches the amount's; net change column 1 is 1979 + 900 - 2260 = 619 wide.
        header.controls.push_back(ledger::right_aligned("?LOC:" + n + "TITLE", l.title_x[col],
                                                        row ? l.heading2_y : l.heading1_y,
                                                        l.amount_x[col] + AmountWidth - l.title_x[col], "@s9")
                                      .with_font(heading));
        detail.controls.push_back(ledger::right_aligned(std::string("?LOC:") + ColumnNames[k],
                                                        l.amount_x[col], row ? 156 : 10, 900, "@n-15.2"));
        totals.controls.push_back(
            ledger::right_aligned("?LOC:" + n + "TOTAL", l.total_x[col], row ? 281 : 104, 950, "@n-16.2"));
    }
    r.bands = {header, detail, totals};
    return r;
}

} // namespace

const kov::ReportDeclaration& PrintNetChgRptReport() {
    // Built on the first call and kept for the rest of the run; the running balance declaration
    // below is built the same way, separately.
    static const kov::ReportDeclaration decl = build(NetChangeLayout);
    return decl;
}

const kov::ReportDeclaration& PrintRunningBalanceRptReport() {
    static const kov::ReportDeclaration decl = build(RunningBalanceLayout);
    return decl;
}

} // namespace balances
