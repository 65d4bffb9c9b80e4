/*
 * Declares the monthly trial balance criteria window once, on first call. One tab of a sheet holds
 * the post-month combo and the "Check Beginning Balances" button, and OK, Cancel and Help sit
 * below the sheet.
 */
#include "resources/ledger/CriteriaForDisplayMonthlyTrialBalance.h"
#include "resources/ledger/LedgerCriteriaControls.h"

namespace balances {

const kov::WindowDecl& CriteriaForDisplayMonthlyTrialBalanceWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        // The month list is taken once, when the declaration is built, and later calls reuse it.
        const std::vector<std::string> months = ledger::post_month_choices();
        kov::WindowDecl w;
        w.name = "CriteriaForDisplayMonthlyTrialBalance";
        w.caption = "Display Monthly Trial Balance Report";
        w.at = {0, 0, 220, 110};
        w.add(sheet("?CurrentTab", {4, 4, 212, 80}))
            .add(tab("?Tab:1", "Tab 1").in("?CurrentTab"))
            .add(prompt("?PostMonthPrompt", {20, 28, 80, 10}, "Post Month to Display:").in("?Tab:1"))
            .add(combo("?LOC:POSTMONTH", {104, 28, 40, 10}, "@n2", months).in("?Tab:1"))
            .add(button("?CheckBegBal", {20, 52, 100, 14}, "Check Beginning Balances").in("?Tab:1"))
            .add(button("?OK", {60, 90, 45, 14}, "&OK"))
            .add(button("?Cancel", {110, 90, 45, 14}, "&Cancel"))
            .add(button("?Help", {160, 90, 45, 14}, "&Help"));
        return w;
    }();
    return decl;
}

} // namespace balances
