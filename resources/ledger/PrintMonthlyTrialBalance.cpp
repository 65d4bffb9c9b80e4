#include "resources/ledger/PrintMonthlyTrialBalance.h"
#include "resources/ledger/TrialBalancePage.h"

namespace balances {

namespace {

using kov::ReportControl;

constexpr int Width = 7750;

ReportControl Amount(std::string id, int x, int y, std::string picture) {
    return TrialAmount(std::move(id), x, y, 1050, std::move(picture));
}

} // namespace

const kov::ReportDeclaration& PrintMonthlyTrialBalanceReport() {
    static const kov::ReportDeclaration decl = [] {
        kov::ReportDeclaration r;
        r.name = "Monthly Trial Balance Report";
        r.lines = {375, 1600, Width, 9150};
        r.font = {"Arial", 8, kov::FontRegular};

        kov::ReportBand header;
        header.id = "HEADER";
        header.kind = kov::BandKind::PageHeader;
        header.x = 375, header.y = 250, header.w = Width, header.h = 1350;
        header.controls = TrialBalanceHeading(Width, "Trial Balance");
        header.controls.insert(header.controls.end(),
                               {
                                   ReportControl::Box("", 0, 990, Width, 350),
                                   ReportControl::Text("", 50, 1140, "Account #"),
                                   ReportControl::Text("", 1100, 1140, "Account Description"),
                                   TrialCentered("", 3300, 1010, 1050, "Beginning"),
                                   TrialCentered("", 3300, 1160, 1050, "Balance"),
                                   TrialCentered("", 4400, 1010, 2150, "---------Current Activity----------"),
                                   TrialCentered("", 4400, 1160, 1050, "Debits"),
                                   TrialCentered("", 5500, 1160, 1050, "Credits"),
                                   TrialCentered("", 6600, 1010, 1050, "Ending"),
                                   TrialCentered("", 6600, 1160, 1050, "Balance"),
                               });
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
            ReportControl::Line("", 0, 20, Width, 0),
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
