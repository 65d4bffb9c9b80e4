/*
 * Declares, once, the spreadsheet interface window. A single tab holds the account type, from and
 * to account entries with lookup buttons, a file name entry, a two-choice format option and a
 * period combo. OK, Cancel and Help sit below the sheet. The declaration is built on the first
 * call and the same object is returned afterwards.
 */
#include "resources/ledger/GLSpreadsheetInterface.h"

#include <string>
#include <vector>

namespace balances {

const kov::WindowDecl& GLSpreadsheetInterfaceWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        // The periods start with an empty entry and then "1" to "18", 19 choices in all, so the
        // period can be left blank.
        std::vector<std::string> periods{""};
        for (int m = 1; m <= 18; ++m)
            periods.push_back(std::to_string(m));
        kov::WindowDecl w;
        w.name = "GLSpreadsheetInterface";
        w.caption = "Spreadsheet Interface";
        w.icon = "tarvik.ico";
        w.at = {0, 0, 300, 200};
        w.add(sheet("?Sheet", {4, 4, 292, 170}))
            .add(tab("?Tab1", "Tab1").in("?Sheet"))
            .add(prompt("?TypePrompt", {14, 24, 56, 10}, "Account Type:").in("?Tab1"))
            .add(drop_list("?LOC:ACCOUNTTYPE", {74, 24, 80, 10}, "@s20",
                           {"Regular", "Budget", "Prior Year", "Memo"})
                     .in("?Tab1"))
            .add(prompt("?AccountsPrompt", {14, 42, 56, 10}, "Accounts:").in("?Tab1"))
            .add(entry("?LOC:ACCOUNTFROM", {74, 42, 64, 10}, "@s15").in("?Tab1"))
            .add(button("?LookupFrom", {140, 42, 12, 10}, "...").with_icon("LOOKUP.ICO").in("?Tab1"))
            .add(prompt("?ThroughPrompt", {156, 42, 30, 10}, "through").in("?Tab1"))
            .add(entry("?LOC:ACCOUNTTO", {188, 42, 64, 10}, "@s15").in("?Tab1"))
            .add(button("?LookupTo", {254, 42, 12, 10}, "...").with_icon("LOOKUP.ICO").in("?Tab1"))
            .add(prompt("?FilePrompt", {14, 60, 56, 10}, "File Name:").in("?Tab1"))
            .add(entry("?LOC:CSVNAME", {74, 60, 100, 10}, "@s50").in("?Tab1"))
            .add(button("?FileButton", {176, 60, 12, 10}, "...").with_icon("LOOKUP.ICO").in("?Tab1"))
            .add(option("?LOC:OPTION1", {14, 78, 270, 40}, "Select Format").in("?Tab1"))
            .add(radio("?FormatB", {22, 90, 250, 10}, " Account, Description, Beginning Balance, 18 Periods")
                     .in("?LOC:OPTION1")
                     .radio_value("B"))
            .add(radio("?FormatA", {22, 102, 250, 10}, " Account, Description, Period Ending Balance")
                     .in("?LOC:OPTION1")
                     .radio_value("A"))
            .add(prompt("?PeriodPrompt", {14, 126, 56, 10}, "For Period:").in("?Tab1"))
            .add(combo("?LOC:ENDMONTH", {74, 126, 40, 10}, "@n2B", periods).in("?Tab1"))
            .add(button("?OK", {136, 180, 48, 14}, "&OK"))
            .add(button("?Cancel", {188, 180, 48, 14}, "&Cancel").with_icon("Cancel.ico"))
            .add(button("?Help", {240, 180, 48, 14}, "&Help").with_icon("Help.ico"));
        return w;
    }();
    return decl;
}

} // namespace balances
