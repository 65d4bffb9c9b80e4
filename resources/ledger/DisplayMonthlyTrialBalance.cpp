/*
 * Declares, once, the totals window for one post month. It is a single-tab sheet whose four
 * read-only strings sit under two-line column heads, with Cancel and Help below the sheet. Every
 * control except those two buttons is placed in "?Tab:1", which belongs to "?CurrentTab".
 */
#include "resources/ledger/DisplayMonthlyTrialBalance.h"

namespace balances {

const kov::WindowDecl& DisplayMonthlyTrialBalanceWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "DisplayMonthlyTrialBalance";
        // The caption ends with "for " and no period name after it.
        w.caption = "Monthly Trial Balance Totals for ";
        w.at = {0, 0, 330, 110};
        // The sheet spans y 4 to 84, and the buttons sit below it at y 90.
        w.add(sheet("?CurrentTab", {4, 4, 322, 80}))
            .add(tab("?Tab:1", "Tab 1").in("?CurrentTab"))
            .add(
                prompt("?ActivityHeading", {110, 24, 110, 10}, "****** Current Activity ******").in("?Tab:1"))
            .add(prompt("?BeginningPrompt1", {46, 36, 40, 8}, "Beginning").in("?Tab:1"))
            .add(prompt("?BeginningPrompt2", {46, 44, 40, 8}, "Balance").in("?Tab:1"))
            .add(prompt("?DebitsPrompt", {134, 44, 30, 8}, "Debits").in("?Tab:1"))
            .add(prompt("?CreditsPrompt", {208, 44, 30, 8}, "Credits").in("?Tab:1"))
            .add(prompt("?EndingPrompt1", {282, 36, 34, 8}, "Ending").in("?Tab:1"))
            .add(prompt("?EndingPrompt2", {282, 44, 34, 8}, "Balance").in("?Tab:1"))
            .add(string("?LOC:BEGBALANCE", {14, 56, 70, 10}, "@n-18.2").in("?Tab:1"))
            .add(string("?LOC:DEBITTOTAL", {90, 56, 70, 10}, "@n-18.2").in("?Tab:1"))
            .add(string("?LOC:CREDITTOTAL", {166, 56, 70, 10}, "@n-18.2").in("?Tab:1"))
            .add(string("?LOC:ENDINGBALANCE", {242, 56, 70, 10}, "@n-18.2").in("?Tab:1"))
            .add(button("?Cancel", {220, 90, 45, 14}, "&Cancel"))
            .add(button("?Help", {270, 90, 45, 14}, "&Help"));
        return w;
    }();
    return decl;
}

} // namespace balances
