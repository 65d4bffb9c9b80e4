/*
 * Adds control groups shared by the ledger criteria windows. Each function appends controls to the
 * given WindowDecl at positions offset from x and y, so a caller places a whole group by choosing
 * one corner. Controls that take a parent are placed there, and an empty parent means the window
 * itself.
 */
#include "resources/ledger/LedgerCriteriaControls.h"

namespace ledger {

using namespace kov::ctl;

void add_journal_group(kov::WindowDecl& w, const std::string& prefix, int x, int y,
                       const std::string& parent) {
    // Labels are read by the same index as JournalBoxes, and the loop's count comes from
    // JournalBoxes. Both arrays must therefore keep nine entries in the same order.
    static constexpr std::array<const char*, 9> labels{
        " Journal Entry",    " Sales Journal",      " Cash Receipt Journal",
        " Purchase Journal", " Cash Disbursements", " Payroll Journal",
        " Job Cost Journal", " Inventory Journal",  " J1 - J9 User Defined"};
    w.add(group("?JournalGroup", {x, y, 200, 70}, "Source Journals").in(parent));
    for (std::size_t i = 0; i < JournalBoxes.size(); ++i) {
        // Even indices go to the left column and odd ones to the right. For example, i = 5 gives
        // column 1, row 2, at x + 104, y + 34. The last box (i = 8, row 4) ends at y + 66, inside
        // the 70-high group.
        const int col = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        w.add(check("?" + prefix + JournalBoxes[i], {x + 8 + col * 96, y + 12 + row * 11, 92, 10}, labels[i])
                  .values("1", "0")
                  .in(parent));
    }
}

void add_csv_block(kov::WindowDecl& w, const std::string& check_id, const std::string& folder,
                   const std::string& file, int x, int y, bool tips, const std::string& parent) {
    // The check box, folder and file ids are "?" plus the names passed in. The folder button,
    // folder example and file example ids stay fixed whatever names are given.
    w.add(check("?" + check_id, {x, y, 80, 10}, " Create CSV File:").values("1", "0").in(parent))
        .add(entry("?" + folder, {x + 84, y, 150, 10}, "@s80")
                 .with_tip(tips ? "Folder for this CSV file.  Up to 80 characters." : "")
                 .disable()
                 .in(parent))
        .add(button("?FolderButton", {x + 238, y, 14, 10}, "...").disable().in(parent))
        .add(prompt("?FolderExample", {x + 84, y + 11, 150, 8}, "(E.G. C:\\DOCS\\KOVCSV)").in(parent))
        .add(entry("?" + file, {x + 84, y + 22, 90, 10}, "@s20")
                 .with_tip(tips ? "File name for this CSV file. Up to 20 characters." : "")
                 .disable()
                 .in(parent))
        .add(prompt("?FileExample", {x + 84, y + 33, 150, 8}, "(E.G. FILENAME.CSV)").in(parent));
}

// Returns "1" to "18" as text, 18 entries.
std::vector<std::string> post_month_choices() {
    std::vector<std::string> months;
    for (int m = 1; m <= 18; ++m)
        months.push_back(std::to_string(m));
    return months;
}

// The printer string sits at y. Five 45-wide buttons sit at y + 14, spaced 50 apart, so the row
// runs from x to x + 245.
void add_run_buttons(kov::WindowDecl& w, int x, int y) {
    w.add(string("?LOC:PRINTERNAME", {x, y, 200, 10}, "@s40"))
        .add(button("?Print", {x, y + 14, 45, 14}, " &Print"))
        .add(button("?Preview", {x + 50, y + 14, 45, 14}, "P&review"))
        .add(button("?PDF", {x + 100, y + 14, 45, 14}, " P&DF"))
        .add(button("?Cancel", {x + 150, y + 14, 45, 14}, "&Cancel"))
        .add(button("?Help", {x + 200, y + 14, 45, 14}, "&Help"));
}

} // namespace ledger
