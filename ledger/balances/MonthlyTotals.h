// The totals of one post month over the whole ledger, as the totals window shows them: the sum of
// every account's start balance, the month's debits and credits of every posted line (accounts
// missing from the chart included) and the ending balance.
#pragma once

#include "ledger/common/LedgerValues.h"

#include <string>

namespace balances {

struct MonthlyTotals {
    ledger::Money beginning, debits, credits, ending;
    int error = 0;    // a read failed with this code: the totals are not to be used
    std::string file; // the file whose read failed ("GL02", "GL13", "GL01")
};

// Reads GL02, GL13 and GL01 through the calling thread's managers (the files must be open).
MonthlyTotals sum_monthly_totals(int post_month, int fiscal_year_end);

} // namespace balances
