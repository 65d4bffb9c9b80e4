// What the two trial balance reports do alike: they walk the chart of accounts (from the range's
// first account to its last, or the whole chart), take an account when the range and the mask
// both take it, and end the run as a failed read of the walk ends it when a per-account read of
// GL13 or GL01 fails: nothing is printed or written, never totals over part of the chart. Both
// take the same arguments and head their pages with the same titles.
#pragma once

#include "ledger/common/AccountReport.h"
#include "ledger/common/AccountSelection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace balances {

// What a trial balance is asked for.
struct TrialOptions {
    int post_month = 0;
    int year = 0;
    std::string exclude_zero;
    ledger::AccountSelection accounts;
    ledger::JournalSelection journals;
};

// The arguments of a trial balance as options. The journal flags travel by name: the arguments'
// order is not the journal selection's.
TrialOptions make_trial_options(int post_month, int year, std::string_view exclude_zero,
                                std::string_view first_account, std::string_view last_account,
                                std::string_view mask, std::string_view je, std::string_view cr,
                                std::string_view cd, std::string_view in, std::string_view py,
                                std::string_view sj, std::string_view pj, std::string_view jc,
                                std::string_view user);

// How a trial balance runs: the previewer's strings from CPCSRPTS.INI, to the previewer when
// `preview` is not 0, to `pdf_file` when `pdf` is "Y".
module::ReportRunOptions trial_run_options(std::string procedure, std::string text_output,
                                           std::uint16_t preview, std::string pdf_file, std::string_view pdf);

class TrialBalanceReport : public ledger::AccountReport {
public:
    TrialBalanceReport(module::ReportRunOptions options, TrialOptions trial)
        : ledger::AccountReport(std::move(options)), trial_(std::move(trial)) {}

protected:
    int open_process() override;
    int next_record() override;
    module::FileAccessError process_error(int code) override;
    std::string read_error_file() override;
    bool accept_record() override;

    // Records a failed per-account read of `file` ("GL13" or "GL01"; the first failure counts);
    // true when `e` is an error. The walk stops at its next step and the run ends after warning
    // 35, which names that file and its error.
    bool failed(int e, std::string_view file);
    bool read_failed() const { return pending_.code != 0; }

    // The company, the run's date and time, and the five title lines.
    void set_titles(kov::Report& r) const;

    TrialOptions trial_;

private:
    module::FileAccessError pending_;
    std::string pending_file_;
};

} // namespace balances
