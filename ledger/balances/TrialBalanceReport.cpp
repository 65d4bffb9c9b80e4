#include "ledger/balances/TrialBalanceReport.h"

#include "ledger/balances/TrialBalanceRules.h"
#include "platform/global/Files.h"
#include "platform/runtime/ErrorCodes.h"

namespace balances {

int TrialBalanceReport::open_process() {
    ACCESS.GL02.CLEAR();
    if (accounts_.has_range()) COA.AccountNumber = accounts_.first;
    ACCESS.GL02.SET(GL02Record::BYACCOUNTNUMBER, GL02Record::BYACCOUNTNUMBER);
    return 0;
}

int TrialBalanceReport::next_record() {
    if (pending_error_) return pending_error_;
    const int e = ACCESS.GL02.TRYNEXT();
    // Past the range's last account the walk is done.
    if (e == 0 && accounts_.has_range() && COA.AccountNumber > accounts_.last)
        return kov::ErrRecordNotAvailable;
    return e;
}

module::FileAccessError TrialBalanceReport::process_error(int code) {
    if (pending_error_) return module::FileAccessError{code, {}, 0};
    return ReportFrame::process_error(code);
}

bool TrialBalanceReport::accept_record() {
    return SelectsAccount(accounts_, COA.AccountNumber);
}

bool TrialBalanceReport::Failed(int e) {
    if (e == 0) return false;
    if (!pending_error_) pending_error_ = e;
    return true;
}

} // namespace balances
