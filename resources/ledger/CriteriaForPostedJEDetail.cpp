/*
 * Builds the posted journal entry detail criteria window once and returns a reference to it. It
 * sets out the report order, include and exclude account ranges, mask, date and post month ranges,
 * batch, description and amount in rows 14 units apart, from y 10 to y 124. Below those rows it
 * calls the shared helpers for the CSV block, the journal group and the run buttons, passing each
 * the y it should start at.
 */
#include "resources/ledger/CriteriaForPostedJEDetail.h"

#include "resources/ledger/LedgerCriteriaControls.h"

namespace activity {

const kov::WindowDecl& CriteriaForPostedJEDetailWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        // This list holds "0" through "18", 19 entries, unlike post_month_choices, which starts at
        // "1". That means post month 0 can be chosen in both month combos.
        std::vector<std::string> months;
        for (int m = 0; m <= 18; ++m)
            months.push_back(std::to_string(m));
        kov::WindowDecl w;
        w.name = "CriteriaForPostedJEDetail";
        w.caption = "Posted Journal Entry Detail Report";
        w.at = {0, 0, 340, 330};
        w.add(prompt("?OrderPrompt", {10, 10, 70, 10}, "Report Order:"))
            .add(drop_list("?LOC:PostedJEOrder", {84, 10, 120, 10}, "@s25",
                           {"Account Number", "Batch ID", "Post Month", "Journal Entry Description"}))
            .add(prompt("?Acct1Prompt", {10, 26, 70, 10}, "Include Account #:"))
            .add(entry("?LOC:PostedJEAcct1", {84, 26, 70, 10}, "@s15"))
            .add(button("?LookupAcct1", {156, 26, 14, 10}, "..."))
            .add(prompt("?Acct2Prompt", {176, 26, 30, 10}, "through"))
            .add(entry("?LOC:PostedJEAcct2", {208, 26, 70, 10}, "@s15"))
            .add(button("?LookupAcct2", {280, 26, 14, 10}, "..."))
            .add(prompt("?Excl1Prompt", {10, 40, 70, 10}, "Exclude Account #:"))
            .add(entry("?LOC:ExclAcct1", {84, 40, 70, 10}, "@s15"))
            .add(button("?LookupExcl1", {156, 40, 14, 10}, "..."))
            .add(prompt("?Excl2Prompt", {176, 40, 30, 10}, "through"))
            .add(entry("?LOC:ExclAcct2", {208, 40, 70, 10}, "@s15"))
            .add(button("?LookupExcl2", {280, 40, 14, 10}, "..."))
            .add(prompt("?MaskPrompt", {10, 54, 70, 10}, "Account Mask:"))
            .add(entry("?LOC:PostedJEMask", {84, 54, 70, 10}, "@s15"))
            .add(prompt("?DatePrompt", {10, 68, 70, 10}, "J/E Dates:"))
            .add(entry("?LOC:PostedJEDate1", {84, 68, 56, 10}, "@d2"))
            .add(button("?CalDate1", {142, 68, 14, 10}, "..."))
            .add(prompt("?Date2Prompt", {176, 68, 30, 10}, "through"))
            .add(entry("?LOC:PostedJEDate2", {208, 68, 56, 10}, "@d2"))
            .add(button("?CalDate2", {266, 68, 14, 10}, "..."))
            .add(prompt("?PMPrompt", {10, 82, 70, 10}, "Post Month:"))
            .add(combo("?LOC:PostedJEPM1", {84, 82, 40, 10}, "@n2", months))
            .add(prompt("?PM2Prompt", {176, 82, 30, 10}, "through"))
            .add(combo("?LOC:PostedJEPM2", {208, 82, 40, 10}, "@n2", months))
            .add(prompt("?BatchPrompt", {10, 96, 70, 10}, "Batch ID:"))
            .add(entry("?LOC:PostedJEBatch", {84, 96, 50, 10}, "@s8"))
            .add(prompt("?DescPrompt", {10, 110, 70, 10}, "Description:"))
            .add(entry("?LOC:PostedJEDesc", {84, 110, 170, 10}, "@s40"))
            .add(prompt("?AmtPrompt", {10, 124, 70, 10}, "Amount:"))
            .add(entry("?GLO:PostedJEAmt", {84, 124, 70, 10}, "@n-17.2"));
        // The block uses MOD: names rather than LOC:. tips is left false, so both entries get
        // empty tips. The block ends at y 181 (140 + 33 + 8).
        ledger::add_csv_block(w, "MOD:CSVFILE", "MOD:CSVFOLDER", "MOD:FILEFORCSV", 10, 140);
        // The prefix gives ids such as "?LOC:PostedJEJE". The group spans y 188 to 258.
        ledger::add_journal_group(w, "LOC:PostedJE", 10, 188);
        // The buttons sit at y 282 to 296, inside the 330-high window.
        ledger::add_run_buttons(w, 10, 268);
        return w;
    }();
    return decl;
}

} // namespace activity
