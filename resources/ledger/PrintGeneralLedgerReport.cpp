#include "resources/ledger/PrintGeneralLedgerReport.h"

namespace activity {

namespace {

using kov::ReportControl;
using kov::TextAlign;

ReportControl Amount(std::string id, int x, int y, int w, std::string picture) {
    return ReportControl::Text(std::move(id), x, y)
        .at_size(w, 0)
        .aligned(TextAlign::Right)
        .with_picture(std::move(picture));
}

kov::ReportBand Band(std::string id, int h, std::vector<ReportControl> controls) {
    kov::ReportBand b;
    b.id = std::move(id);
    b.h = h;
    b.controls = std::move(controls);
    return b;
}

} // namespace

const kov::ReportDeclaration& PrintGeneralLedgerReportReport() {
    static const kov::ReportDeclaration decl = [] {
        const kov::FontSpec bold{"Arial", 10, kov::FontBold};
        kov::ReportDeclaration r;
        r.name = "General Ledger Report";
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
            ReportControl::Text("?COM:COMPANYNAME", 1500, 0)
                .at_size(4750, 0)
                .aligned(TextAlign::Center)
                .with_font(bold),
            ReportControl::Text("", 1500, 200, "General Ledger Report")
                .at_size(4750, 0)
                .aligned(TextAlign::Center)
                .with_font(bold),
            ReportControl::Text("?PostMonths", 1500, 400).at_size(4750, 0).aligned(TextAlign::Center),
            ReportControl::Text("", 6950, 0, "Page:"),
            ReportControl::Text("?Page", 7350, 0).with_role(kov::TextRole::PageNumber),
            ReportControl::Text("?LOC:ZEROBALS1", 0, 580),
            ReportControl::Text("?LOC:ZEROBALS2", 0, 740),
            ReportControl::Text("?LOC:ACCTSUSED", 2600, 580).at_size(3000, 0).aligned(TextAlign::Center),
            ReportControl::Text("?LOC:DATERANGETITLE", 5600, 580).at_size(2150, 0).aligned(TextAlign::Right),
            ReportControl::Line("", 0, 930, 7750, 0),
            ReportControl::Text("", 0, 960, "Account"),
            ReportControl::Text("", 1100, 960, "Batch"),
            ReportControl::Text("", 1750, 960, "Date"),
            ReportControl::Text("", 2350, 960, "Description"),
            ReportControl::Text("", 4550, 960, "Check"),
            ReportControl::Text("", 5350, 960, "Debit"),
            ReportControl::Text("", 6150, 960, "Credit"),
            ReportControl::Text("", 6750, 960, "Account Balance"),
            ReportControl::Text("?LOC:PAGEACCOUNTNO", 0, 1150),
            ReportControl::Text("?LOC:PAGEACCOUNTDESC", 1100, 1150),
            ReportControl::Text("?LOC:CONTINUED", 3300, 1150),
        };
        r.bands = {
            header,
            Band("BALANCEFORWARD", 200,
                 {ReportControl::Text("?COA:AccountNumber", 0, 20),
                  ReportControl::Text("?COA:GLDESCRIPTION", 1100, 20),
                  ReportControl::Text("", 4550, 20, "Balance Forward"),
                  Amount("?LOC:FINALBEGACCTBAL", 6250, 20, 1250, "@n18.2"),
                  ReportControl::Text("?LOC:BEGACCTBALANCEFLAG", 7550, 20)}),
            Band("DETAIL", 167,
                 {ReportControl::Text("?DTL:BatchID", 1100, 0), ReportControl::Text("?DTL:JESource", 1550, 0),
                  ReportControl::Text("?DTL:TransactionDate", 1750, 0).with_picture("@d1"),
                  ReportControl::Text("?DTL:Description", 2350, 0).with_picture("@s40"),
                  ReportControl::Text("?DTL:CHECKNUMBER", 4550, 0).with_picture("@P#########PB"),
                  Amount("?LOC:DEBITAMOUNT", 5000, 0, 850, "@n14.2B"),
                  Amount("?LOC:CREDITAMOUNT", 5800, 0, 850, "@n14.2B")}),
            Band("MONTHSUBTOTAL", 200,
                 {ReportControl::Text("", 0, 20, ">>>"), ReportControl::Text("?LOC:PMTITLE", 300, 20),
                  Amount("?LOC:MONTHLYSUB", 1500, 20, 1000, "@n18.2"),
                  ReportControl::Text("?LOC:SUBCR1", 2520, 20),
                  ReportControl::Text("", 2800, 20, "YTD Balance"),
                  Amount("?LOC:PMYTDSUB", 3500, 20, 1000, "@n18.2"),
                  ReportControl::Text("?LOC:SUBCR2", 4520, 20),
                  ReportControl::Text("", 4800, 20, "YTD Running Balance"),
                  Amount("?LOC:PMYTDRUNNINGSUB", 6000, 20, 1000, "@n18.2"),
                  ReportControl::Text("?LOC:SUBCR3", 7020, 20), ReportControl::Text("", 7300, 20, "<<<")}),
            Band("ACCOUNTTOTAL", 230,
                 {ReportControl::Line("", 5000, 10, 1650, 0),
                  ReportControl::Text("", 3800, 40, "Journal Total:"),
                  Amount("?LOC:ACCTDBTOTAL", 5000, 40, 850, "@n14.2"),
                  Amount("?LOC:ACCTCRTOTAL", 5800, 40, 850, "@n14.2"),
                  Amount("?LOC:ACCOUNTTOTAL", 6450, 40, 1050, "@n17.2"),
                  ReportControl::Text("?LOC:ACCOUNTTOTALCR", 7520, 40)}),
            Band("LEVELSUBTOTAL", 230,
                 {ReportControl::Text("?LOC:SUBSTARS", 3300, 20),
                  ReportControl::Text("", 3800, 20, "Subtotal"),
                  Amount("?LOC:SUBTOTALAMT", 4600, 20, 1250, "@n18.2"),
                  ReportControl::Text("?LOC:SUBTOTALCR", 5870, 20),
                  Amount("?LOC:SUBACCTTOTAL", 6250, 20, 1250, "@n18.2"),
                  ReportControl::Text("?LOC:SUBACCTCR", 7550, 20)}),
            Band("REPORTTOTALS", 450,
                 {ReportControl::Line("", 0, 20, 7750, 0),
                  ReportControl::Text("", 3300, 60, "* Report Totals *"),
                  Amount("?LOC:GRANDDBTOTAL", 5000, 60, 850, "@n14.2"),
                  Amount("?LOC:GRANDCRTOTAL", 5800, 60, 850, "@n14.2"),
                  Amount("?LOC:REPORTGRANDTOTAL", 6250, 60, 1250, "@n18.2B"),
                  ReportControl::Text("?LOC:REPORTGRANDTOTALFLAG", 7550, 60),
                  ReportControl::Text("?LOC:LEDGERBALANCE", 2600, 260)
                      .at_size(3000, 0)
                      .aligned(TextAlign::Center)}),
        };
        return r;
    }();
    return decl;
}

} // namespace activity
