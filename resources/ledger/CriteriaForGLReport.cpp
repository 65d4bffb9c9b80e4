/*
 * Declares the General Ledger Report criteria window once, on first call, and returns the same
 * declaration after that. All the choices sit on one tab of a sheet. They are the post-month
 * range, two yes/no checks, the account range with lookup buttons, the account mask and the J/E
 * date range with calendar buttons. The shared ledger helpers then add the CSV block and the
 * journal group, and the email options follow. The run buttons go below the sheet.
 */
#include "resources/ledger/CriteriaForGLReport.h"

#include "resources/ledger/LedgerCriteriaControls.h"

namespace activity {

const kov::WindowDecl& CriteriaForGLReportWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        const std::vector<std::string> months = ledger::post_month_choices();
        kov::WindowDecl w;
        w.name = "CriteriaForGLReport";
        w.caption = "General Ledger Report";
        w.at = {0, 0, 340, 340};
        // One sheet with one tab holds the choices; the printer line and the buttons sit below it.
        constexpr int y = 24; // the first row, below the tab
        const std::string tab = "?Tab1";
        // Each row on the tab is placed as an offset from y, so changing y moves every row
        // together.
        w.add(sheet("?Sheet", {4, 4, 332, 274}))
            .add(kov::ctl::tab(tab, "Tab 1").in("?Sheet"))
            .add(prompt("?PMPrompt", {10, y, 70, 10}, "Post Month(s):").in(tab))
            .add(combo("?LOC:GLRPTPM1", {84, y, 40, 10}, "@n2", months).in(tab))
            .add(prompt("?PM2Prompt", {130, y, 30, 10}, "through").in(tab))
            .add(combo("?LOC:GLRPTPM2", {164, y, 40, 10}, "@n2", months).in(tab))
            .add(check("?LOC:GLRPTEXCL", {10, y + 16, 240, 10},
                       "Exclude Accounts with Zero Balance and No Activity?")
                     .values("Y", "N")
                     .in(tab))
            .add(check("?LOC:PMSUBTOTALS", {10, y + 30, 240, 10}, "Subtotals by Post Month?")
                     .values("Y", "N")
                     .in(tab))
            .add(prompt("?AcctPrompt", {10, y + 46, 70, 10}, "Account #:").in(tab))
            .add(entry("?LOC:GLRPTACCT1", {84, y + 46, 70, 10}, "@s15").in(tab))
            .add(button("?LookupAcct1", {156, y + 46, 14, 10}, "...").in(tab))
            .add(prompt("?Acct2Prompt", {176, y + 46, 30, 10}, "through").in(tab))
            .add(entry("?LOC:GLRPTACCT2", {208, y + 46, 70, 10}, "@s15").in(tab))
            .add(button("?LookupAcct2", {280, y + 46, 14, 10}, "...").in(tab))
            .add(prompt("?MaskPrompt", {10, y + 60, 70, 10}, "Account Mask:").in(tab))
            .add(entry("?LOC:GLRPTMASK", {84, y + 60, 70, 10}, "@s15").in(tab))
            .add(prompt("?DatePrompt", {10, y + 74, 70, 10}, "J/E Dates:").in(tab))
            .add(entry("?MOD:DATEFROM", {84, y + 74, 56, 10}, "@d2").in(tab))
            .add(button("?CalFrom", {142, y + 74, 14, 10}, "...").in(tab))
            .add(prompt("?Date2Prompt", {176, y + 74, 30, 10}, "through").in(tab))
            .add(entry("?MOD:DATETO", {208, y + 74, 56, 10}, "@d2").in(tab))
            .add(button("?CalTo", {266, y + 74, 14, 10}, "...").in(tab));
        // The CSV block starts at y + 90, below the date row at y + 74. The journal group at y +
        // 138 leaves the block 48 units.
        ledger::add_csv_block(w, "LOC:CSVFILE", "LOC:CSVFOLDER", "LOC:FILEFORCSV", 10, y + 90, false, tab);
        ledger::add_journal_group(w, "LOC:GLRPT", 10, y + 138, tab);
        // The email group runs from y + 212 = 236 to 272, inside the sheet, which ends at 4 + 274
        // = 278.
        w.add(group("?EmailGroup", {10, y + 212, 320, 36}, "Email Options").in(tab))
            .add(check("?GLO:EMAILPDF", {18, y + 224, 80, 10}, " Email on PDF").values("Y", "N").in(tab))
            .add(prompt("?EmailPrompt", {100, y + 224, 60, 10}, "To Email Address").in(tab))
            .add(entry("?GLO:EMAILADDRESS", {100, y + 234, 220, 10}, "@s100").disable().in(tab));
        // The run buttons at 284 sit below the sheet's bottom edge at 278.
        ledger::add_run_buttons(w, 10, 284);
        return w;
    }();
    return decl;
}

} // namespace activity
