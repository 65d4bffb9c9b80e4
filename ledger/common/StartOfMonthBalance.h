// The balance of an account at the start of a post month: its beginning balance for the year plus
// the net changes (GL13) of the months before that month in the fiscal year. The months before it
// are found by the sort month stored with each net-change record, never by the post month number.
//
// Every read counts only by its result and its key fields: a record of another account, or what a
// failed read left in the buffer, is never taken. When the account has no record for the month
// asked for, the month's place in the fiscal year stands for its sort month; an account with no
// net-change record at all starts from its beginning balance.
//
// Two readings: the fetching one (the general ledger report) shows "Net Change record missing
// for: ..." once when a month the sum needs has no record, and stops there; the sequential one
// (trial balances, monthly totals) adds what is there and stays silent.
#pragma once

#include "ledger/common/LedgerValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace ledger {

enum class BalanceReading { Fetching, Sequential };

struct SortMonthOf {
    int sort_month = 0;
    bool found = false; // the account has a record for the post month
    int error = 0;      // a read failed with this code (not the end of the records)
};

// The sort month of the account's record for `post_month`.
SortMonthOf find_sort_month(std::string_view account, int post_month, int fiscal_year_end);

struct StartBalance {
    Money balance;
    int sort_month = 0;   // S, the sort month of the post month
    bool missing = false; // a record the sum needed was not there
    int error = 0;        // a read failed with this code: the balance is not to be used
};

// Uses and moves the GL13 buffer and position of the calling thread (the file must be open).
StartBalance start_of_month_balance(std::string_view account, const kov::Num& beginning_balance,
                                    int post_month, int fiscal_year_end, BalanceReading reading);

// "Net Change record missing for: <account>|| Run Net Change Verification."
void show_net_change_missing(std::string_view account);
// The same message once for several accounts, "<first>, <second>, ..." (the first
// MissingAccountsNamed of them, then how many more); nothing when the list is empty.
inline constexpr std::size_t MissingAccountsNamed = 20;
void show_net_change_missing(const std::vector<std::string>& accounts);

} // namespace ledger
