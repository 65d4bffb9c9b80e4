#include "resources/ledger/PrintMonthlyTrialBalance.h"

namespace balances {

namespace {

using kov::ReportControl;
using kov::TextAlign;

ReportControl Amount(std::string id, int x, int y, std::string picture) {
    return ReportControl::Text(std::move(id), x, y)
        .at_size(1050, 0)
        .aligned(TextAlign::Right)
        .with_picture(std::move(picture));
}

ReportControl Centered(std::string id, int x, int y, int w, std::string text = {}) {
    return ReportControl::Text(std::move(id), x, y, std::move(text)).at_size(w, 0).aligned(TextAlign::Center);
}

} // namespace

const kov::ReportDeclaration& PrintMonthlyTrialBalanceReport() {
    static const kov::ReportDeclaration decl = [] {
        const kov::FontSpec bold{"Arial", 10, kov::FontBold};
        kov::ReportDeclaration r;
        r.name = "Monthly Trial Balance Report";
        r.lines = {375, 1600, 7750, 9150};
        r.font = {"Arial", 8, kov::FontRegular};

        kov::ReportBand header;
        header.id = "HEADER";
        header.kind = kov::BandKind::PageHeader;
        header.x = 375, header.y = 250, header.w = 7750, header.h = 1350;
        header.controls = {
            ReportControl::Text("", 0, 0, "Date:"),
            ReportControl::Text("?ReportDate", 450, 0).with_picture("@d1"),
            ReportControl::Text("", 0, 170, "Time:"),
            ReportControl::Text("?ReportTime", 450, 170).with_picture("@t3"),
            Centered("?COM:COMPANYNAME", 1500, 0, 4750).with_font(bold),
            Centered("", 1500, 200, 4750, "Trial Balance").with_font(bold),
            Centered("?LOC:TITLE4", 1500, 400, 4750),
            ReportControl::Text("", 6950, 0, "Page:"),
            ReportControl::Text("?Page", 7350, 0).with_picture("@n4").with_role(kov::TextRole::PageNumber),
            ReportControl::Text("?LOC:TITLE1", 0, 620),
            ReportControl::Text("?LOC:TITLE2", 5000, 620),
            ReportControl::Text("?LOC:TITLE5", 0, 790),
            ReportControl::Text("?LOC:TITLE3", 5000, 790),
            ReportControl::Box("", 0, 990, 7750, 350),
            ReportControl::Text("", 50, 1140, "Account #"),
            ReportControl::Text("", 1100, 1140, "Account Description"),
            Centered("", 3300, 1010, 1050, "Beginning"),
            Centered("", 3300, 1160, 1050, "Balance"),
            Centered("", 4400, 1010, 2150, "---------Current Activity----------"),
            Centered("", 4400, 1160, 1050, "Debits"),
            Centered("", 5500, 1160, 1050, "Credits"),
            Centered("", 6600, 1010, 1050, "Ending"),
            Centered("", 6600, 1160, 1050, "Balance"),
        };
        kov::ReportBand detail;
        detail.id = "DETAIL";
        detail.h = 167;
        detail.controls = {
            ReportControl::Text("?COA:AccountNumber", 50, 0).with_picture("@s15"),
            ReportControl::Text("?COA:GLDESCRIPTION", 1100, 0).with_picture("@s30"),
            Amount("?LOC:BEGBALANCE", 3300, 0, "@n-18.2B"),
            Amount("?LOC:DEBITTOTAL", 4400, 0, "@n-18.2B"),
            Amount("?LOC:CREDITTOTAL", 5500, 0, "@n-18.2B"),
            Amount("?LOC:ENDBALANCE", 6600, 0, "@n-18.2B"),
        };
        kov::ReportBand total;
        total.id = "TOTALS";
        total.h = 260;
        total.controls = {
            ReportControl::Line("", 0, 20, 7750, 0),
            Amount("?LOC:BEGGRANDTOTAL", 3300, 70, "@n-18.2"),
            Amount("?LOC:DBGRANDTOTAL", 4400, 70, "@n-18.2"),
            Amount("?LOC:CRGRANDTOTAL", 5500, 70, "@n-18.2"),
            Amount("?LOC:ENDGRANDTOTAL", 6600, 70, "@n-18.2"),
        };
        r.bands = {header, detail, total};
        return r;
    }();
    return decl;
}

} // namespace balances
