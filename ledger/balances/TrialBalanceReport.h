// What the two trial balance reports do alike: they walk the chart of accounts (from the range's
// first account to its last, or the whole chart), take an account when the range and the mask
// both take it, and end the run as a failed read of the walk ends it when a per-account read of
// GL13 or GL01 fails: nothing is printed or written, never totals over part of the chart.
#pragma once

#include "ledger/activity/AccountReport.h"
#include "ledger/activity/AccountSelection.h"

namespace balances {

class TrialBalanceReport : public activity::AccountReport {
public:
    TrialBalanceReport(module::ReportRunOptions options, activity::AccountSelection accounts)
        : activity::AccountReport(std::move(options)), accounts_(std::move(accounts)) {}

protected:
    int open_process() override;
    int next_record() override;
    module::FileAccessError process_error(int code) override;
    bool accept_record() override;

    // Records a failed per-account read (the first one counts); true when `e` is an error. The
    // walk stops at its next step and the run ends as after warning 35.
    bool Failed(int e);
    bool ReadFailed() const { return pending_error_ != 0; }

    activity::AccountSelection accounts_;

private:
    int pending_error_ = 0;
};

} // namespace balances
