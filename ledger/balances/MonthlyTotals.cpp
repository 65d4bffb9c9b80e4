/*
 * Sums the whole ledger for one post month in two passes. The first adds every GL02 account's
 * start-of-month balance, which start_of_month_balance builds from GL13. The second adds the
 * debits and credits of every GL01 line of that month, whatever its account. A failed read returns
 * at once with only the code and the file name set.
 */
#include "ledger/balances/MonthlyTotals.h"

#include "ledger/balances/TrialBalanceRules.h"
#include "ledger/common/StartOfMonthBalance.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/ViewClass.h"
#include "platform/runtime/ErrorCodes.h"

namespace balances {

namespace {
// Every amount stays zero, so a failure never carries partial sums.
MonthlyTotals failed(int code, std::string file) {
    MonthlyTotals t;
    t.error = code;
    t.file = std::move(file);
    return t;
}
} // namespace

MonthlyTotals sum_monthly_totals(int post_month, int fiscal_year_end) {
    MonthlyTotals t;
    // Every account's start balance (the sequential reading: an account without net changes
    // starts from its beginning balance).
    ACCESS.GL02.CLEAR();
    ACCESS.GL02.SET(GL02Record::BYACCOUNTNUMBER, GL02Record::BYACCOUNTNUMBER);
    for (;;) {
        const int e = ACCESS.GL02.TRYNEXT();
        if (e == kov::ErrRecordNotAvailable) break;
        if (e != 0) return failed(e, "GL02");
        const kov::Str<15> account = COA.AccountNumber;
        const ledger::StartBalance start =
            ledger::start_of_month_balance(account.view(), COA.BeginningBalance.num(), post_month,
                                           fiscal_year_end, ledger::BalanceReading::Sequential);
        // The failure is charged to GL13, the file start_of_month_balance reads.
        if (start.error) return failed(start.error, "GL13");
        t.beginning += start.balance.num();
    }
    // Every posted line of the month, whatever its account.
    ViewClass lines(ACCESS.GL01);
    lines.ADDRANGE("DTL:PostMonth", kov::Value(post_month));
    if (const int e = lines.OPEN()) return failed(e, "GL01");
    for (;;) {
        const int e = lines.NEXT();
        if (e == kov::ErrRecordNotAvailable) break;
        if (e != 0) {
            // The view is closed before the early return so it is not left open.
            lines.CLOSE();
            return failed(e, "GL01");
        }
        AddToDebitsOrCredits(DTL.TransAmount.num(), t.debits, t.credits);
    }
    lines.CLOSE();
    // For example, 100 beginning, 40 debits and 15 credits give 125.
    t.ending = ledger::Money(t.beginning.num() + t.debits.num() - t.credits.num());
    return t;
}

} // namespace balances
