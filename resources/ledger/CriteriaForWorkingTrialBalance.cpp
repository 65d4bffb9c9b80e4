/*
 * Builds the working trial balance criteria window once and returns a reference to it. It has
 * year, post month, exclusion, account range and mask rows. It has no CSV block and no e-mail
 * group, so the shared journal group and run buttons follow straight after the mask row.
 */
#include "resources/ledger/CriteriaForWorkingTrialBalance.h"

#include "resources/ledger/LedgerCriteriaControls.h"

namespace balances {

const kov::WindowDecl& CriteriaForWorkingTrialBalanceWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        // Offers "1" to "18".
        const std::vector<std::string> months = ledger::post_month_choices();
        kov::WindowDecl w;
        w.name = "CriteriaForWorkingTrialBalance";
        w.caption = "Working Trial Balance Report";
        w.at = {0, 0, 340, 222};
        w.add(prompt("?YearPrompt", {10, 10, 30, 10}, "Year:"))
            .add(entry("?LOC:PRINTYEAR", {44, 10, 40, 10}, "@n_4"))
            .add(prompt("?PMPrompt", {100, 10, 50, 10}, "Post Month:"))
            .add(combo("?LOC:WORKINGPM", {150, 10, 40, 10}, "@n2", months))
            .add(prompt("?ExclPrompt", {10, 26, 200, 10},
                        "Exclude Accounts With Zero Balance and No Activity?"))
            .add(combo("?LOC:EXCLUDEZERO", {214, 26, 30, 10}, "@s1", {"Y", "N"}))
            .add(prompt("?OptionalPrompt", {10, 42, 200, 10}, "Optional Selection Criteria"))
            .add(prompt("?AcctPrompt", {10, 56, 60, 10}, "Account #:"))
            .add(entry("?LOC:WorkingAcct1", {74, 56, 70, 10}, "@s15"))
            .add(button("?LookupAcct1", {146, 56, 14, 10}, "..."))
            .add(prompt("?Acct2Prompt", {166, 56, 30, 10}, "through"))
            .add(entry("?LOC:WorkingAcct2", {198, 56, 70, 10}, "@s15"))
            .add(button("?LookupAcct2", {270, 56, 14, 10}, "..."))
            .add(prompt("?MaskPrompt", {10, 70, 60, 10}, "Account Mask:"))
            .add(entry("?LOC:WORKINGMASK", {74, 70, 70, 10}, "@s15"));
        // The group spans y 88 to 158. The printer line at y 170 and the buttons at y 184 to 198
        // fit inside the 222-high window.
        ledger::add_journal_group(w, "LOC:WORKING", 10, 88);
        ledger::add_run_buttons(w, 10, 170);
        return w;
    }();
    return decl;
}

} // namespace balances
