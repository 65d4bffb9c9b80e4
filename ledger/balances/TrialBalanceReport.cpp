/*
 * Holds what both trial balances share: turning their arguments into options and run settings, the
 * page titles, and the walk of the chart of accounts. open_process places GL02 by account number,
 * next_record steps it and stops past the range, and accept_record filters by range and mask. A
 * failed per-account read is kept in pending_ by failed(). next_record then hands back its code at
 * the next step, and process_error and read_error_file report that stored error and file instead
 * of the walk's own, so the run ends as it would on a failed GL02 read.
 */
#include "ledger/balances/TrialBalanceReport.h"

#include "common/AccessWarnings.h"
#include "ledger/balances/TrialBalanceRules.h"
#include "ledger/common/ReportRoute.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Str.h"

namespace balances {

TrialOptions make_trial_options(int post_month, int year, std::string_view exclude_zero,
                                std::string_view first_account, std::string_view last_account,
                                std::string_view mask, std::string_view je, std::string_view cr,
                                std::string_view cd, std::string_view in, std::string_view py,
                                std::string_view sj, std::string_view pj, std::string_view jc,
                                std::string_view user) {
    TrialOptions o;
    o.post_month = post_month;
    o.year = year;
    o.exclude_zero = exclude_zero;
    o.accounts.first = first_account;
    o.accounts.last = last_account;
    o.accounts.mask = mask;
    // from_flags takes JC, SJ, PJ, PY and IN in a different order from this function's parameters,
    // so each flag is passed by name; reordering either list means matching every argument again
    // by hand.
    o.journals = ledger::JournalSelection::from_flags(je, cr, cd, jc, sj, pj, py, in, user);
    return o;
}

module::ReportRunOptions trial_run_options(std::string procedure, std::string text_output,
                                           std::uint16_t preview, std::string pdf_file,
                                           std::string_view pdf) {
    // The comparison is exact after kov::clip, so a lower-case "y" does not ask for a PDF.
    return ledger::run_options({preview != 0, kov::clip(pdf) == "Y", std::move(pdf_file)},
                               std::move(procedure), std::move(text_output));
}

void TrialBalanceReport::set_titles(kov::Report& r) const {
    // Only an exclude_zero of "Y" prints the zero-balance title lines, although worth_a_line also
    // drops every account for values other than "N".
    const TrialTitles t = make_titles(trial_.accounts, kov::clip(trial_.exclude_zero) == "Y",
                                      trial_.post_month, trial_.year, trial_.journals);
    r.show("?COM:COMPANYNAME", company_);
    r.show("?ReportDate", run_date_);
    r.show("?ReportTime", run_time_);
    r.show("?LOC:TITLE1", t.selection);
    r.show("?LOC:TITLE2", t.zero1);
    r.show("?LOC:TITLE3", t.zero2);
    r.show("?LOC:TITLE4", t.month);
    r.show("?LOC:TITLE5", t.journals);
}

int TrialBalanceReport::open_process() {
    ACCESS.GL02.CLEAR();
    // Without a range the key stays as CLEAR left it, so the walk starts at the front of the
    // chart.
    if (trial_.accounts.has_range()) COA.AccountNumber = trial_.accounts.first;
    ACCESS.GL02.SET(GL02Record::BYACCOUNTNUMBER, GL02Record::BYACCOUNTNUMBER);
    return 0;
}

int TrialBalanceReport::next_record() {
    // A stored per-account failure is returned as if this read had failed, which stops the walk at
    // its next step.
    if (pending_.code) return pending_.code;
    const int e = ACCESS.GL02.TRYNEXT();
    // Past the range's last account the walk is done.
    if (e == 0 && trial_.accounts.has_range() && COA.AccountNumber > trial_.accounts.last)
        return kov::ErrRecordNotAvailable;
    return e;
}

module::FileAccessError TrialBalanceReport::process_error(int code) {
    if (pending_.code) return pending_;
    return ReportFrame::process_error(code);
}

std::string TrialBalanceReport::read_error_file() {
    return pending_.code ? pending_file_ : ReportFrame::read_error_file();
}

// The range is checked again here because a walk without a range reads the whole chart and only
// the mask may apply.
bool TrialBalanceReport::accept_record() {
    return selects_account(trial_.accounts, COA.AccountNumber);
}

bool TrialBalanceReport::failed(int e, std::string_view file) {
    if (e == 0) return false;
    // Only the first failure is kept; later ones still answer true so the caller skips its line,
    // but they do not overwrite the stored error.
    if (pending_.code) return true;
    // Any file name other than "GL13" takes GL01's last error.
    pending_ = module::last_file_error(file == "GL13" ? ACCESS.GL13 : ACCESS.GL01, e);
    pending_file_ = file;
    return true;
}

} // namespace balances
