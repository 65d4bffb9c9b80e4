/*
 * Builds the monthly trial balance criteria window once and returns a reference to that one
 * declaration. The lambda lays out the month, year, exclusion and account controls itself. It then
 * calls the shared ledger helpers for the CSV block, the journal check boxes and the run buttons.
 * After those helpers return, it edits some of the controls they added, found by id.
 */
#include "resources/ledger/CriteriaForMonthlyTrialBalance.h"

#include "resources/ledger/LedgerCriteriaControls.h"

namespace balances {

const kov::WindowDecl& CriteriaForMonthlyTrialBalanceWindow() {
    using namespace kov::ctl;
    // The lambda runs only on the first call, and every later call returns the same object.
    // Because the declaration is a function-local static, it cannot be changed after it is built.
    static const kov::WindowDecl decl = [] {
        const std::vector<std::string> months = ledger::post_month_choices();
        kov::WindowDecl w;
        w.name = "CriteriaForMonthlyTrialBalance";
        w.caption = "Monthly Trial Balance Report";
        w.at = {0, 0, 340, 330};
        w.add(prompt("?PMPrompt", {10, 10, 60, 10}, "Post Month:"))
            .add(combo("?LOC:TRIALPM", {74, 10, 40, 10}, "@n2", months))
            .add(prompt("?YearPrompt", {130, 10, 30, 10}, "Year:"))
            .add(entry("?LOC:PRINTYEAR", {164, 10, 40, 10}, "@n_4"))
            .add(prompt("?ExclPrompt", {10, 26, 200, 10},
                        "Exclude Accounts With Zero Balance and No Activity?"))
            .add(combo("?LOC:EXCLUDEZERO", {214, 26, 30, 10}, "@s1", {"Y", "N"})
                     .with_tip("Exclude Zero Balances With No Activity"))
            .add(prompt("?OptionalPrompt", {10, 42, 200, 10}, "Optional Selection Criteria"))
            .add(prompt("?AcctPrompt", {10, 56, 60, 10}, "Account #:"))
            .add(entry("?LOC:TrialAcct1", {74, 56, 70, 10}, "@s15"))
            .add(button("?LookupAcct1", {146, 56, 14, 10}, "...").with_tip("Beginning Account Number"))
            .add(prompt("?Acct2Prompt", {166, 56, 30, 10}, "through"))
            .add(entry("?LOC:TrialAcct2", {198, 56, 70, 10}, "@s15"))
            .add(button("?LookupAcct2", {270, 56, 14, 10}, "...").with_tip("Ending Account Number"))
            .add(prompt("?MaskPrompt", {10, 70, 60, 10}, "Account Mask:"))
            .add(entry("?LOC:TRIALMASK", {74, 70, 70, 10}, "@s15"));
        // The block starts at x 10, y 88, below the mask row at y 70, and takes up y 88 to 129
        // (file example at y+33, 8 high). With true, both disabled entries get their tips from the
        // helper.
        ledger::add_csv_block(w, "LOC:CSVFILE", "LOC:CSVFOLDER", "LOC:FILEFORCSV", 10, 88, true);
        // The loop finds controls by id only after the helper has added them. An id with no match
        // leaves the declaration unchanged.
        for (kov::ControlDecl& c : w.controls) {
            if (c.id == "?LOC:CSVFOLDER") c.tip = "Folder for this CSV file.  Up to 80 characters.";
            if (c.id == "?LOC:FILEFORCSV") c.tip = "File name for this CSV file. Up to 20 characters.";
        }
        // The group runs from y 134 to 204 (70 high), just above the e-mail group at y 210. The
        // helper makes it 200 wide, so the loop after it changes the width.
        ledger::add_journal_group(w, "LOC:TRIAL", 10, 134);
        // The group reaches across the window, as the mail group below does, so that the hint on
        // the journals stands inside it, beside the boxes.
        for (kov::ControlDecl& c : w.controls)
            if (c.id == "?JournalGroup") c.at.width = 320;
        // The hint at x 214 lies beyond the 200-wide default group but inside the widened one (10
        // + 320 = 330). The e-mail check box stores "Y" or "N", and the address entry starts
        // disabled.
        w.add(prompt("?JournalHint", {214, 146, 112, 10}, "Optionally Select Source Journal(s)"))
            .add(group("?EmailGroup", {10, 210, 320, 36}, "Email Options"))
            .add(check("?GLO:EMAILPDF", {18, 222, 80, 10}, " Email on PDF").values("Y", "N"))
            .add(prompt("?EmailPrompt", {100, 222, 60, 10}, "To Email Address"))
            .add(entry("?GLO:EMAILADDRESS", {100, 232, 220, 10}, "@s100").disable());
        // The printer line sits at y 258 and the buttons at y 272 to 286, inside the 330-high
        // window.
        ledger::add_run_buttons(w, 10, 258);
        return w;
    }();
    return decl;
}

} // namespace balances
