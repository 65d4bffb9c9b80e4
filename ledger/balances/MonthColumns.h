// What the net change and running balance reports share: the balance kind an amount is taken
// from, the twelve month amounts of one account, and the twelve fiscal-month columns.
//
// Column k shows post month ((F + k - 1) mod 12) + 1, F being the fiscal year-end month: F = 12
// gives January ... December, F = 6 July ... June. Post months 13 to 18 never appear. The
// cumulative form (the running balance) shows in column k the sum of columns 1 to k.
#pragma once

#include "ledger/common/LedgerValues.h"
#include "platform/runtime/Str.h"

#include <array>
#include <string>
#include <string_view>

struct GL02Record;
struct GL13Record;

namespace balances {

using ledger::Money;

// "Current", "Budget", "Prior Year", "Memo"; anything else is
// no kind: its amounts are all 0.
enum class BalanceKind { Current, Budget, PriorYear, Memo, None };
BalanceKind kind_of(std::string_view kind);
// The kind's amount of a net-change record.
kov::Num kind_amount(BalanceKind kind, const GL13Record& record);
// The kind's beginning balance of an account: Current and Prior Year their own, Budget and Memo 0.
kov::Num kind_beginning_balance(BalanceKind kind, const GL02Record& account);

// By post month 1 to 12 (index 0 is January).
using MonthAmounts = std::array<Money, 12>;

struct LoadedMonths {
    MonthAmounts amounts{};
    bool missing = false; // a post month of 1 to 12 has no record (its amount is 0)
    int error = 0;        // a read of GL13 failed with this code: the amounts are not to be used
};
// The account's records of post months 1 to 12, read in post-month order on the calling
// thread's GL13 (the file must be open). Months without a record stay 0; the months after them
// still load.
LoadedMonths load_month_amounts(std::string_view account, BalanceKind kind);

// The same, for accounts asked in account order (a report's walk of the chart): one walk of
// GL13 in account and post-month order serves them all instead of a positioning per account.
// An account whose twelve months the walk does not find in its place is read by
// load_month_amounts, so the answer is always that of the keyed read.
class MonthAmountsWalk {
public:
    explicit MonthAmountsWalk(BalanceKind kind) : kind_(kind) {}
    LoadedMonths load(std::string_view account);

private:
    int position(std::string_view account, int post_month); // SET there, then read()
    int read();                                             // the next record into held_

    BalanceKind kind_;
    bool started_ = false;
    bool have_ = false; // held_ holds the next record not yet taken
    struct Held {
        kov::Str<15> account;
        int post_month = 0;
        kov::Num amount;
    } held_;
};

struct MonthColumns {
    std::array<std::string, 12> titles; // blank when F is outside 1 to 12
    std::array<Money, 12> amounts{};
    std::array<Money, 12> totals{};
};
// RotateMonthColumns. When F is outside 1 to 12 nothing is set: blank titles, zero columns.
// The titles only when `titles` (they are the same for every account).
MonthColumns RotateMonthColumns(int fiscal_year_end, const MonthAmounts& amounts, const MonthAmounts& totals,
                                bool cumulative, bool titles = true);
// The post month column k (1 to 12) shows; 0 when F is outside 1 to 12.
int column_month(int fiscal_year_end, int column);

} // namespace balances
