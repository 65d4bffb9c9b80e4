/*
 * Builds, once, the general ledger report's declaration: its name, the page-lines rectangle, the
 * default font and seven bands in a fixed order. The page header comes from ledger::page_header
 * with the shared places for a 7750 by 1350 band, and this file adds its own title lines, a rule,
 * the column heads and an account line. The other bands are id, height and control lists made by
 * the local band helper. Amounts go through ledger::right_aligned, and each absolute amount's CR
 * flag goes through credit_mark, so every such mark sits 50 past its amount's right edge. Callers
 * get a reference to one static declaration.
 */
#include "resources/ledger/PrintGeneralLedgerReport.h"

#include "resources/ledger/LedgerPageHeader.h"

namespace activity {

namespace {

using kov::ReportControl;

// Gathers a band's id, height and controls into one value so the band list below reads as a table;
// the id and the controls are moved in.
kov::ReportBand band(std::string id, int h, std::vector<ReportControl> controls) {
    kov::ReportBand b;
    b.id = std::move(id);
    b.h = h;
    b.controls = std::move(controls);
    return b;
}

// The "CR" mark of an absolute amount right-aligned in x..x+w: it stands one distance after every
// such amount. (The account total's "CR#" / "  #" keeps a place of its own.)
ReportControl credit_mark(std::string id, int x, int w, int y) {
    // Example: an amount at 6250 that is 1250 wide ends at 7500, so its mark starts at 7550; the
    // month subtotal's first amount, at 1500 and 1000 wide, puts its mark at 2550.
    constexpr int MarkGap = 50;
    return ReportControl::Text(std::move(id), x + w + MarkGap, y);
}

} // namespace

const kov::ReportDeclaration& PrintGeneralLedgerReportReport() {
    // An immediately invoked lambda fills a function-local static, so the declaration is built
    // once, on the first call; the language runs that initialisation only once even with
    // concurrent callers, and every later call returns the same object.
    static const kov::ReportDeclaration decl = [] {
        kov::ReportDeclaration r;
        r.name = "General Ledger Report";
        // The second value, 1600, is where the header band ends: page_header_places puts the band
        // at y 250 and it is 1350 high. The first and third values, 375 and 7750, are the band's
        // left edge and its width.
        r.lines = {375, 1600, 7750, 9150};
        r.font = {"Arial", 8, kov::FontRegular};

        // These lines sit below the shared date, company and title lines: two zero-balance notes
        // at 580 and 740, the accounts-used text centred in 2600..5600, the date range ending at
        // 5600 + 2150 = 7750, and a full-width rule at 930.
        std::vector<ReportControl> more{
            ReportControl::Text("?LOC:ZEROBALS1", 0, 580),
            ReportControl::Text("?LOC:ZEROBALS2", 0, 740),
            ledger::centred("?LOC:ACCTSUSED", 2600, 580, 3000),
            ledger::right_aligned("?LOC:DATERANGETITLE", 5600, 580, 2150),
            ReportControl::Line("", 0, 930, 7750, 0),
        };
        // The heads go at 960, just under the rule at 930. Account, Batch, Date, Description and
        // Check share their x with the detail fields, while Debit and Credit fall inside the
        // right-aligned amount fields 5000..5850 and 5800..6650.
        ledger::add_column_heads(more, 960,
                                 {{0, "Account"},
                                  {1100, "Batch"},
                                  {1750, "Date"},
                                  {2350, "Description"},
                                  {4550, "Check"},
                                  {5350, "Debit"},
                                  {6150, "Credit"},
                                  {6750, "Account Balance"}});
        // These are pushed after the heads, so they come last in the header's controls; they fill
        // its last line at 1150, inside the 1350 height.
        more.push_back(ReportControl::Text("?LOC:PAGEACCOUNTNO", 0, 1150));
        more.push_back(ReportControl::Text("?LOC:PAGEACCOUNTDESC", 1100, 1150));
        more.push_back(ReportControl::Text("?LOC:CONTINUED", 3300, 1150));
        // The title has no control id and a fixed text, with ?PostMonths as the control centred
        // beneath it.
        const kov::ReportBand header =
            ledger::page_header(ledger::page_header_places(7750, 1350),
                                {"", "General Ledger Report", "?PostMonths"}, std::move(more));
        r.bands = {
            header,
            band("BALANCEFORWARD", 200,
                 {ReportControl::Text("?COA:AccountNumber", 0, 20),
                  ReportControl::Text("?COA:GLDESCRIPTION", 1100, 20),
                  ReportControl::Text("", 4550, 20, "Balance Forward"),
                  ledger::right_aligned("?LOC:FINALBEGACCTBAL", 6250, 20, 1250, "@n18.2"),
                  credit_mark("?LOC:BEGACCTBALANCEFLAG", 6250, 1250, 20)}),
            band("DETAIL", 167,
                 {ReportControl::Text("?DTL:BatchID", 1100, 0), ReportControl::Text("?DTL:JESource", 1550, 0),
                  ReportControl::Text("?DTL:TransactionDate", 1750, 0).with_picture("@d1"),
                  ReportControl::Text("?DTL:Description", 2350, 0).with_picture("@s40"),
                  ReportControl::Text("?DTL:CHECKNUMBER", 4550, 0).with_picture("@P#########PB"),
                  ledger::right_aligned("?LOC:DEBITAMOUNT", 5000, 0, 850, "@n14.2B"),
                  ledger::right_aligned("?LOC:CREDITAMOUNT", 5800, 0, 850, "@n14.2B")}),
            band("MONTHSUBTOTAL", 200,
                 {ReportControl::Text("", 0, 20, ">>>"), ReportControl::Text("?LOC:PMTITLE", 300, 20),
                  ledger::right_aligned("?LOC:MONTHLYSUB", 1500, 20, 1000, "@n18.2"),
                  credit_mark("?LOC:SUBCR1", 1500, 1000, 20),
                  ReportControl::Text("", 2800, 20, "YTD Balance"),
                  ledger::right_aligned("?LOC:PMYTDSUB", 3500, 20, 1000, "@n18.2"),
                  credit_mark("?LOC:SUBCR2", 3500, 1000, 20),
                  ReportControl::Text("", 4800, 20, "YTD Running Balance"),
                  ledger::right_aligned("?LOC:PMYTDRUNNINGSUB", 6000, 20, 1000, "@n18.2"),
                  credit_mark("?LOC:SUBCR3", 6000, 1000, 20), ReportControl::Text("", 7300, 20, "<<<")}),
            band("ACCOUNTTOTAL", 230,
                 {ReportControl::Line("", 5000, 10, 1650, 0),
                  ReportControl::Text("", 3800, 40, "Journal Total:"),
                  ledger::right_aligned("?LOC:ACCTDBTOTAL", 5000, 40, 850, "@n14.2"),
                  ledger::right_aligned("?LOC:ACCTCRTOTAL", 5800, 40, 850, "@n14.2"),
                  ledger::right_aligned("?LOC:ACCOUNTTOTAL", 6450, 40, 1050, "@n17.2"),
                  ReportControl::Text("?LOC:ACCOUNTTOTALCR", 7520, 40)}),
            band("LEVELSUBTOTAL", 230,
                 {ReportControl::Text("?LOC:SUBSTARS", 3300, 20),
                  ReportControl::Text("", 3800, 20, "Subtotal"),
                  ledger::right_aligned("?LOC:SUBTOTALAMT", 4600, 20, 1250, "@n18.2"),
                  credit_mark("?LOC:SUBTOTALCR", 4600, 1250, 20),
                  ledger::right_aligned("?LOC:SUBACCTTOTAL", 6250, 20, 1250, "@n18.2"),
                  credit_mark("?LOC:SUBACCTCR", 6250, 1250, 20)}),
            band("REPORTTOTALS", 450,
                 {ReportControl::Line("", 0, 20, 7750, 0),
                  ReportControl::Text("", 3300, 60, "* Report Totals *"),
                  ledger::right_aligned("?LOC:GRANDDBTOTAL", 5000, 60, 850, "@n14.2"),
                  ledger::right_aligned("?LOC:GRANDCRTOTAL", 5800, 60, 850, "@n14.2"),
                  ledger::right_aligned("?LOC:REPORTGRANDTOTAL", 6250, 60, 1250, "@n18.2B"),
                  credit_mark("?LOC:REPORTGRANDTOTALFLAG", 6250, 1250, 60),
                  ledger::centred("?LOC:LEDGERBALANCE", 2600, 260, 3000)}),
        };
        return r;
    }();
    return decl;
}

} // namespace activity
