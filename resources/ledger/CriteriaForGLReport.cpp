#include "resources/ledger/CriteriaForGLReport.h"

#include "resources/ledger/LedgerCriteriaControls.h"

namespace activity {

const kov::WindowDecl& CriteriaForGLReportWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        const std::vector<std::string> months = PostMonthChoices();
        kov::WindowDecl w;
        w.name = "CriteriaForGLReport";
        w.caption = "General Ledger Report";
        w.at = {0, 0, 340, 340};
        w.add(prompt("?PMPrompt", {10, 10, 70, 10}, "Post Month(s):"))
            .add(combo("?LOC:GLRPTPM1", {84, 10, 40, 10}, "@n2", months))
            .add(prompt("?PM2Prompt", {130, 10, 30, 10}, "through"))
            .add(combo("?LOC:GLRPTPM2", {164, 10, 40, 10}, "@n2", months))
            .add(check("?LOC:GLRPTEXCL", {10, 26, 240, 10},
                       "Exclude Accounts with Zero Balance and No Activity?")
                     .values("Y", "N"))
            .add(check("?LOC:PMSUBTOTALS", {10, 40, 240, 10}, "Subtotals by Post Month?").values("Y", "N"))
            .add(prompt("?AcctPrompt", {10, 56, 70, 10}, "Account #:"))
            .add(entry("?LOC:GLRPTACCT1", {84, 56, 70, 10}, "@s15"))
            .add(button("?LookupAcct1", {156, 56, 14, 10}, "..."))
            .add(prompt("?Acct2Prompt", {176, 56, 30, 10}, "through"))
            .add(entry("?LOC:GLRPTACCT2", {208, 56, 70, 10}, "@s15"))
            .add(button("?LookupAcct2", {280, 56, 14, 10}, "..."))
            .add(prompt("?MaskPrompt", {10, 70, 70, 10}, "Account Mask:"))
            .add(entry("?LOC:GLRPTMASK", {84, 70, 70, 10}, "@s15"))
            .add(prompt("?DatePrompt", {10, 84, 70, 10}, "J/E Dates:"))
            .add(entry("?MOD:DATEFROM", {84, 84, 56, 10}, "@d2"))
            .add(button("?CalFrom", {142, 84, 14, 10}, "..."))
            .add(prompt("?Date2Prompt", {176, 84, 30, 10}, "through"))
            .add(entry("?MOD:DATETO", {208, 84, 56, 10}, "@d2"))
            .add(button("?CalTo", {266, 84, 14, 10}, "..."));
        AddCsvBlock(w, "LOC:CSVFILE", "LOC:CSVFOLDER", "LOC:FILEFORCSV", 10, 100);
        AddJournalGroup(w, "LOC:GLRPT", 10, 148);
        w.add(group("?EmailGroup", {10, 222, 320, 36}, "Email Options"))
            .add(check("?GLO:EMAILPDF", {18, 234, 80, 10}, " Email on PDF").values("Y", "N"))
            .add(prompt("?EmailPrompt", {100, 234, 60, 10}, "To Email Address"))
            .add(entry("?GLO:EMAILADDRESS", {100, 244, 220, 10}, "@s100").disable());
        AddRunButtons(w, 10, 270);
        return w;
    }();
    return decl;
}

} // namespace activity
