#include "resources/ledger/PrintNetChgRpt.h"

#include <array>
#include <string>

namespace balances {

namespace {

using kov::ReportControl;
using kov::TextAlign;

// Where the two reports place what they share (1/1000 inch).
struct MonthColumnsLayout {
    const char* name;
    int header_h, lines_top;
    int date_x, page_x;
    int title1_y, title2_x, title2a_y, title2b_y;
    int rule_y, box_y, heading1_y, heading2_y;
    std::array<int, 6> title_x, amount_x, total_x; // columns 1-6; 7-12 below them
    bool lines_under_totals;
};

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

const std::array<const char*, 12> ColumnNames{"ONE",   "TWO",   "THREE", "FOUR", "FIVE",   "SIX",
                                              "SEVEN", "EIGHT", "NINE",  "TEN",  "ELEVEN", "TWELVE"};

ReportControl Right(std::string id, int x, int y, int w, std::string picture) {
    return ReportControl::Text(std::move(id), x, y)
        .at_size(w, 0)
        .aligned(TextAlign::Right)
        .with_picture(std::move(picture));
}

kov::ReportDeclaration Build(const MonthColumnsLayout& l) {
    const kov::FontSpec bold{"Arial", 10, kov::FontBold};
    const kov::FontSpec heading{"Arial", 8, kov::FontBold};
    kov::ReportDeclaration r;
    r.name = l.name;
    r.lines = {250, l.lines_top, 7750, 11000 - l.lines_top - 300};
    r.font = {"Arial", 8, kov::FontRegular};

    kov::ReportBand header;
    header.id = "HEADER";
    header.kind = kov::BandKind::PageHeader;
    header.x = 250, header.y = 500, header.w = 7750, header.h = l.header_h;
    header.controls = {
        ReportControl::Text("?COM:COMPANYNAME", 875, 31)
            .at_size(6125, 0)
            .aligned(TextAlign::Center)
            .with_font(bold),
        ReportControl::Text("?LOC:TITLE3", 875, 188)
            .at_size(6125, 0)
            .aligned(TextAlign::Center)
            .with_font(bold),
        ReportControl::Text("", 94, 31, "Date:"),
        ReportControl::Text("?ReportDate", l.date_x, 31).with_picture("@d1"),
        ReportControl::Text("", 73, 188, "Time:"),
        ReportControl::Text("?ReportTime", l.date_x, 188).with_picture("@t3"),
        ReportControl::Text("", l.page_x, 31, "Page:"),
        ReportControl::Text("?Page", 7323, 31).with_picture("@n4").with_role(kov::TextRole::PageNumber),
        ReportControl::Text("?LOC:TITLE1", 73, l.title1_y).at_size(2250, 0),
        ReportControl::Text("?LOC:TITLE2A", l.title2_x, l.title2a_y).at_size(2115, 0),
        ReportControl::Text("?LOC:TITLE2B", l.title2_x, l.title2b_y).at_size(2115, 0),
        ReportControl::Line("", 0, l.rule_y, 7730, 0),
        ReportControl::Box("", 0, l.box_y, 7730, 344).fill(0xD3D3D3).pen(0),
        ReportControl::Text("", 42, l.heading1_y, "Account #").with_font(heading),
        ReportControl::Text("", 31, l.heading2_y, "Account Description").with_font(heading),
    };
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
        Right("?LOC:NUMBERPRINTED", 0, 281, 600, "@n-6"),
        ReportControl::Text("", 635, 281, "Accounts Listed"),
    };
    if (l.lines_under_totals) {
        totals.controls.push_back(ReportControl::Line("", 1896, 479, 5854, 0));
        totals.controls.push_back(ReportControl::Line("", 1896, 510, 5854, 0));
    }
    for (int k = 0; k < 12; ++k) {
        const int col = k % 6, row = k / 6;
        const std::string n = std::to_string(k + 1);
        header.controls.push_back(
            Right("?LOC:" + n + "TITLE", l.title_x[col], row ? l.heading2_y : l.heading1_y, 640, "@s9")
                .with_font(heading));
        detail.controls.push_back(
            Right(std::string("?LOC:") + ColumnNames[k], l.amount_x[col], row ? 156 : 10, 900, "@n-15.2"));
        totals.controls.push_back(
            Right("?LOC:" + n + "TOTAL", l.total_x[col], row ? 281 : 104, 950, "@n-16.2"));
    }
    r.bands = {header, detail, totals};
    return r;
}

} // namespace

const kov::ReportDeclaration& NetChangeReport() {
    static const kov::ReportDeclaration decl = Build(NetChangeLayout);
    return decl;
}

const kov::ReportDeclaration& RunningBalanceReport() {
    static const kov::ReportDeclaration decl = Build(RunningBalanceLayout);
    return decl;
}

} // namespace balances
