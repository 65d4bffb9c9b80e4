/*
 * Turns a balance kind's name into BalanceKind and picks that kind's amount or beginning balance
 * from a record. It then loads one account's twelve post-month amounts from GL13 and rotates them
 * into fiscal-year columns. load_month_amounts positions GL13 on its key for each account.
 * MonthAmountsWalk instead keeps one forward walk over accounts asked in ascending order, holding
 * the next unread record in held_, and falls back to the keyed read whenever a month is absent.
 * RotateMonthColumns places each month through column_month and can cumulate the columns.
 */
#include "ledger/balances/MonthColumns.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"

namespace balances {

BalanceKind kind_of(std::string_view kind) {
    kind = kov::clip(kind);
    if (kind == "Current") return BalanceKind::Current;
    if (kind == "Budget") return BalanceKind::Budget;
    if (kind == "Prior Year") return BalanceKind::PriorYear;
    if (kind == "Memo") return BalanceKind::Memo;
    return BalanceKind::None;
}

kov::Num kind_amount(BalanceKind kind, const GL13Record& r) {
    switch (kind) {
    case BalanceKind::Current:
        return r.CurrentAmount.num();
    case BalanceKind::Budget:
        return r.BudgetAmount.num();
    case BalanceKind::PriorYear:
        return r.PriorYearAmount.num();
    case BalanceKind::Memo:
        return r.MemoAmount.num();
    case BalanceKind::None:
        break;
    }
    return {};
}

kov::Num kind_beginning_balance(BalanceKind kind, const GL02Record& a) {
    switch (kind) {
    case BalanceKind::Current:
        return a.BeginningBalance.num();
    case BalanceKind::PriorYear:
        return a.PriorYearBeginningBalance.num();
    default:
        return {};
    }
}

LoadedMonths load_month_amounts(std::string_view account, BalanceKind kind) {
    LoadedMonths r;
    // A month whose flag stays false ends with amount 0 and sets missing.
    std::array<bool, 12> seen{};
    ACCESS.GL13.CLEAR();
    BAL.AccountNumber = account;
    BAL.PostMonth = 1;
    ACCESS.GL13.SETRANGE(GL13Record::BYACCOUNTNUMBERPOSTMONTH, 1);
    for (int read = 0; read < 12; ++read) {
        const int e = ACCESS.GL13.TRYNEXT();
        if (e != 0) {
            // Running out of records is the normal end of the account, not a failure.
            if (e != kov::ErrRecordNotAvailable) r.error = e;
            break;
        }
        // Only the account's own records of months 1 to 12 count; the thirteenth month is never
        // needed, so the walk stops before it.
        if (BAL.AccountNumber != account) break;
        const int m = BAL.PostMonth;
        if (m < 1 || m > 12) break;
        r.amounts[m - 1] = kind_amount(kind, BAL);
        seen[m - 1] = true;
        if (m == 12) break;
    }
    for (bool s : seen)
        r.missing = r.missing || !s;
    return r;
}

int MonthAmountsWalk::read() {
    const int e = ACCESS.GL13.TRYNEXT();
    have_ = e == 0;
    if (have_) held_ = {BAL.AccountNumber, BAL.PostMonth, kind_amount(kind_, BAL)};
    // At the end of the file this returns 0 with have_ false, so callers stop on have_ rather than
    // on the code.
    return e == kov::ErrRecordNotAvailable ? 0 : e;
}

int MonthAmountsWalk::position(std::string_view account, int post_month) {
    ACCESS.GL13.CLEAR();
    BAL.AccountNumber = account;
    BAL.PostMonth = post_month;
    ACCESS.GL13.SET(GL13Record::BYACCOUNTNUMBERPOSTMONTH, GL13Record::BYACCOUNTNUMBERPOSTMONTH);
    return read();
}

LoadedMonths MonthAmountsWalk::load(std::string_view account) {
    LoadedMonths r;
    std::array<bool, 12> seen{};
    // Only the first call positions, at post month 0 of the first account asked. Later calls
    // resume from the held record, which is correct only while accounts come in ascending order.
    int e = started_ ? 0 : position(account, 0);
    started_ = true;
    // Records of accounts that sort before this one, such as accounts not in the chart, are passed
    // over.
    while (e == 0 && have_ && held_.account < account)
        e = read();
    while (e == 0 && have_ && held_.account == account) {
        // Post months outside 1 to 12 are consumed but not stored.
        if (held_.post_month >= 1 && held_.post_month <= 12) {
            r.amounts[held_.post_month - 1] = held_.amount;
            seen[held_.post_month - 1] = true;
        }
        e = read();
    }
    if (e != 0) {
        r.error = e;
        return r;
    }
    bool complete = true;
    for (bool s : seen)
        complete = complete && s;
    if (complete) return r;
    // Months missing here: the keyed read decides, and the walk goes on after the account.
    r = load_month_amounts(account, kind_);
    if (r.error) return r;
    // The keyed read moved GL13, so positioning at post month 0xFFFF, past the account's months,
    // puts the walk back in place.
    if (int after = position(account, 0xFFFF)) r.error = after;
    return r;
}

int column_month(int fiscal_year_end, int column) {
    if (fiscal_year_end < 1 || fiscal_year_end > 12) return 0;
    // For example, F = 6 gives column 1 as (6 + 0) % 12 + 1 = 7 (July) and column 7 as 12 % 12 + 1
    // = 1 (January). F = 12 gives column 1 as January.
    return (fiscal_year_end + column - 1) % 12 + 1;
}

MonthColumns RotateMonthColumns(int fiscal_year_end, const MonthAmounts& amounts, const MonthAmounts& totals,
                                bool cumulative, bool titles) {
    MonthColumns c;
    if (fiscal_year_end < 1 || fiscal_year_end > 12) return c;
    for (int k = 1; k <= 12; ++k) {
        const int m = column_month(fiscal_year_end, k);
        if (titles) c.titles[k - 1] = ledger::post_month_title(m);
        c.amounts[k - 1] = amounts[m - 1];
        c.totals[k - 1] = totals[m - 1];
        if (cumulative && k > 1) {
            // Column k-2 already holds the sum of the earlier columns, so amounts 5, 3, 2 become
            // 5, 8, 10.
            c.amounts[k - 1] += c.amounts[k - 2].num();
            c.totals[k - 1] += c.totals[k - 2].num();
        }
    }
    return c;
}

} // namespace balances
