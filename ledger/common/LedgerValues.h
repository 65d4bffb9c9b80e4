// The value sets every ledger report relies on: post-month titles, the fiscal order of the post
// months, the journal source codes and the two sign rules.
#pragma once

#include "platform/runtime/Decimal.h"

#include <array>
#include <string>
#include <string_view>

namespace ledger {

inline constexpr int LastPostMonth = 18;
// A post month a ledger has: 1-12 and the extra periods 13-18.
inline constexpr bool is_post_month(int post_month) {
    return post_month >= 1 && post_month <= LastPostMonth;
}

// Balances and totals: amounts of two places summed over a whole ledger.
using Money = kov::Decimal<18, 2>;

// "January" ... "December", "13th Month" ... "18th Month"; blank outside 1-18.
std::string post_month_title(int post_month);
// The general ledger report's month subtotal title: "January Subtotal" ... "December Subtotal",
// "Month 13 Subtotal" ... "Month 18 Subtotal".
std::string month_subtotal_title(int post_month);

// The first month of the fiscal year that ends in `fiscal_year_end` (1-12): the month after it,
// January after December.
int first_fiscal_month(int fiscal_year_end);
// Where a post month stands in the fiscal year: 1 for the first fiscal month, 12 for the year's
// last calendar month, 13-18 for the extra periods that follow it.
int fiscal_position(int post_month, int fiscal_year_end);

// The journal source codes a report can select, one flag each; User stands for "J1" to "J9".
enum class Journal { JE, CR, CD, JC, SJ, PJ, PY, IN, User };
inline constexpr std::array<Journal, 9> Journals{Journal::JE, Journal::CR, Journal::CD,
                                                 Journal::JC, Journal::SJ, Journal::PJ,
                                                 Journal::PY, Journal::IN, Journal::User};
std::string_view journal_code(Journal j); // "JE" ... "IN"; "J" for the user journals
bool is_user_journal(std::string_view source);
bool is_journal(std::string_view source, Journal j);

// The trial balances count a line above 0 as a debit, anything else as a credit.
inline bool trial_balance_debit(const kov::Num& amount) {
    return amount.sign() > 0;
}
// The general ledger report counts a line below 0 as a credit, anything else as a debit.
inline bool general_ledger_credit(const kov::Num& amount) {
    return amount.sign() < 0;
}

} // namespace ledger
