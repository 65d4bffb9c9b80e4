/*
 * Declares two report criteria windows, net change and running balance, from a single builder.
 * Each window pairs a CriteriaLayout of rectangles with a MonthColumnsCriteriaNames set of use
 * variable names. build turns that pair into a WindowDecl with the same controls in the same
 * order. Only positions, captions, the CSV check box text and five control ids differ between the
 * two windows. Each public function builds its window once into a function-local static and
 * returns a reference to it.
 */
#include "resources/ledger/CriteriaForNetChgReport.h"

#include <array>
#include <string>

namespace balances {

namespace {

using kov::DluRect;

// Where one of the two windows places each control (dialog units).
struct CriteriaLayout {
    const char* name;
    const char* caption;
    const char* csv_text;
    // Each rectangle places the control it is named after. The fields follow the order in which
    // build adds the controls, except that selection comes before selection_prompt here as well.
    DluRect window, top_group, kind_prompt, kind, excl_prompt, excl, selection, selection_prompt;
    DluRect acct_prompt, acct1, lookup1, through, acct2, lookup2, mask_prompt, mask;
    DluRect csv, folder, folder_button, file, folder_example, file_example, printer;
    // button_y is the top of the bottom row of buttons. button_x gives each button's left edge in
    // the order Print, Preview, PDF, Cancel, Help.
    int button_y;
    std::array<int, 5> button_x;
};

// Aggregate initialisation is positional, so these rectangles must stay in the struct's field
// order; adding a field shifts every value after it. This window is 370 by 256, and its buttons
// run from y 235 to 249.
constexpr CriteriaLayout NetChangeLayout{"CriteriaForNetChgReport", "Net Change Report", " Create CSV File",
                                         {0, 0, 370, 256},          {14, 14, 339, 52},   {79, 25, 50, 10},
                                         {132, 25, 117, 10},        {79, 46, 176, 10},   {258, 46, 33, 10},
                                         {14, 76, 339, 107},        {17, 81, 120, 10},   {22, 97, 50, 10},
                                         {74, 97, 60, 10},          {138, 97, 12, 10},   {154, 97, 30, 10},
                                         {186, 97, 60, 10},         {250, 97, 12, 10},   {22, 124, 50, 10},
                                         {74, 124, 100, 10},        {18, 152, 71, 10},   {90, 152, 164, 10},
                                         {259, 152, 14, 10},        {276, 152, 68, 10},  {129, 163, 120, 8},
                                         {275, 163, 75, 8},         {91, 194, 200, 10},  235,
                                         {8, 60, 113, 262, 314}};

// This window is 372 by 214, and its buttons run from y 193 to 207. Its CSV check box text ends
// with a colon.
constexpr CriteriaLayout RunningBalanceLayout{"CriteriaForRunningBalanceRpt",
                                              "Running Balance Report",
                                              " Create CSV File:",
                                              {0, 0, 372, 214},
                                              {14, 9, 343, 45},
                                              {95, 19, 52, 10},
                                              {150, 19, 117, 10},
                                              {73, 37, 176, 10},
                                              {252, 37, 33, 10},
                                              {14, 61, 343, 94},
                                              {20, 67, 120, 10},
                                              {25, 88, 40, 10},
                                              {66, 88, 84, 10},
                                              {155, 88, 12, 10},
                                              {172, 88, 28, 10},
                                              {201, 88, 84, 10},
                                              {289, 88, 12, 10},
                                              {25, 106, 52, 10},
                                              {78, 106, 100, 10},
                                              {20, 130, 72, 10}, // wide enough for its whole text
                                              {93, 130, 147, 10},
                                              {244, 130, 14, 10},
                                              {262, 130, 84, 10},
                                              {122, 140, 120, 8},
                                              {269, 140, 75, 8},
                                              {100, 165, 200, 10},
                                              193,
                                              {8, 60, 113, 265, 317}};

// Adds controls in a fixed order from l and n. The five window-specific ids are "?" plus a name
// from n, for example "?LOC:NETCHGRPTACCTS". The CSV check box, folder and file ids are the same
// in both windows.
kov::WindowDecl build(const CriteriaLayout& l, const MonthColumnsCriteriaNames& n) {
    using namespace kov::ctl;
    // id is a std::string so that id + n.kind concatenates, since two const char pointers cannot
    // be added.
    const std::string id = "?";
    kov::WindowDecl w;
    w.name = l.name;
    w.caption = l.caption;
    w.icon = "tarvik.ico";
    w.at = l.window;
    // The CSV check box stores "1" or "0". The folder entry, its button and the file entry all
    // start disabled.
    w.add(group("?TopGroup", l.top_group, ""))
        .add(prompt("?KindPrompt", l.kind_prompt, "Account Type:"))
        .add(drop_list(id + n.kind, l.kind, "@s19", {"Current", "Budget", "Prior Year", "Memo"}))
        .add(prompt("?ExclPrompt", l.excl_prompt, "Exclude Accounts with Zero Balance and No Activity?"))
        .add(drop_list(id + n.exclude, l.excl, "@s1", {"Y", "N"}))
        .add(group("?SelectionGroup", l.selection, ""))
        .add(prompt("?SelectionPrompt", l.selection_prompt, "Optional Selection Criteria"))
        .add(prompt("?AcctPrompt", l.acct_prompt, "Account #:"))
        .add(entry(id + n.acct1, l.acct1, "@s15").with_tip("Optionally Enter Beginning Account Number"))
        .add(button("?LookupAcct1", l.lookup1, "...").with_icon("LOOKUP.ICO"))
        .add(prompt("?ThroughPrompt", l.through, "through"))
        .add(entry(id + n.acct2, l.acct2, "@s15").with_tip("Optionally Enter Ending Account Number"))
        .add(button("?LookupAcct2", l.lookup2, "...").with_icon("LOOKUP.ICO"))
        .add(prompt("?MaskPrompt", l.mask_prompt, "Account Mask:"))
        .add(entry(id + n.mask, l.mask, "@s15").with_tip("Optionally Enter Account Mask"))
        .add(check("?LOC:CSVFILE", l.csv, l.csv_text).values("1", "0"))
        .add(entry("?LOC:CSVFOLDER", l.folder, "@s80")
                 .with_tip("Folder for this CSV file.  Up to 80 characters.")
                 .disable())
        .add(button("?FolderButton", l.folder_button, "...").with_icon("LOOKUP.ICO").disable())
        .add(entry("?LOC:FILEFORCSV", l.file, "@s20")
                 .with_tip("File name for this CSV file. Up to 20 characters.")
                 .disable())
        .add(prompt("?FolderExample", l.folder_example, "(E.G. C:\\DOCS\\KOVCSV)"))
        .add(prompt("?FileExample", l.file_example, "(E.G. FILENAME.CSV)"))
        .add(string("?LOC:PRINTERNAME", l.printer, "@s40"));
    // Each label and its id are paired by index with icons and button_x, so all three arrays must
    // keep the same order.
    const std::array<std::pair<const char*, const char*>, 5> buttons{{{"?Print", " &Print"},
                                                                      {"?Preview", "P&review"},
                                                                      {"?PDF", " P&DF"},
                                                                      {"?Cancel", "&Cancel"},
                                                                      {"?Help", "&Help"}}};
    const std::array<const char*, 5> icons{"Printer.ico", "Cpcsprvw.ico", "Pdfreport.ico", "Cancel.ico",
                                           "Help.ico"};
    // Preview (i == 1) is 50 wide and the others are 48. For example, in net change Preview spans
    // x 60 to 110 and PDF starts at 113.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        w.add(button(buttons[i].first, {l.button_x[i], l.button_y, i == 1 ? 50 : 48, 14}, buttons[i].second)
                  .with_icon(icons[i]));
    return w;
}

} // namespace

const kov::WindowDecl& CriteriaForNetChgReportWindow() {
    // Built on the first call only; later calls return the same declaration.
    static const kov::WindowDecl decl = build(NetChangeLayout, NetChangeCriteriaNames);
    return decl;
}

const kov::WindowDecl& CriteriaForRunningBalanceRptWindow() {
    static const kov::WindowDecl decl = build(RunningBalanceLayout, RunningBalanceCriteriaNames);
    return decl;
}

} // namespace balances
