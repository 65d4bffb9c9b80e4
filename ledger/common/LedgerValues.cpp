/*
 * Turns post-month numbers into titles, places a post month within the fiscal year, and maps
 * Journal values to their source codes. The fiscal functions share first_fiscal_month. The journal
 * tests clip the source before comparing, so a code padded with blanks still matches.
 */
#include "ledger/common/LedgerValues.h"

#include "platform/runtime/Str.h"

namespace ledger {

namespace {
constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
} // namespace

std::string post_month_title(int post_month) {
    // Post month 1 is index 0, which is "January".
    if (post_month >= 1 && post_month <= 12) return std::string(MonthNames[post_month - 1]);
    // Every extra period takes "th": 13 gives "13th Month" and 18 gives "18th Month".
    if (post_month >= 13 && post_month <= LastPostMonth) return std::to_string(post_month) + "th Month";
    return {};
}

std::string month_subtotal_title(int post_month) {
    if (post_month >= 1 && post_month <= 12) return std::string(MonthNames[post_month - 1]) + " Subtotal";
    if (post_month >= 13 && post_month <= LastPostMonth)
        return "Month " + std::to_string(post_month) + " Subtotal";
    return {};
}

int first_fiscal_month(int fiscal_year_end) {
    const int first = fiscal_year_end + 1;
    // A December year end (12) gives 13, which wraps to January. fiscal_year_end is not
    // range-checked.
    return first >= 13 ? 1 : first;
}

int fiscal_position(int post_month, int fiscal_year_end) {
    // The extra periods keep their own number, so they sort after all twelve calendar months.
    if (post_month > 12) return post_month;
    const int first = first_fiscal_month(fiscal_year_end);
    // Example: the year ends in June (6), so the first month is 7. July gives (7-7+12)%12+1 = 1
    // and June gives (6-7+12)%12+1 = 12. Adding 12 keeps the left operand of % non-negative.
    return (post_month - first + 12) % 12 + 1;
}

std::string_view journal_code(Journal j) {
    switch (j) {
    case Journal::JE:
        return "JE";
    case Journal::CR:
        return "CR";
    case Journal::CD:
        return "CD";
    case Journal::JC:
        return "JC";
    case Journal::SJ:
        return "SJ";
    case Journal::PJ:
        return "PJ";
    case Journal::PY:
        return "PY";
    case Journal::IN:
        return "IN";
    case Journal::User:
        // User stands for J1 to J9, so its code is only their common letter, and is_journal tests
        // it with is_user_journal instead.
        return "J";
    }
    return {};
}

bool is_user_journal(std::string_view source) {
    source = kov::clip(source);
    // The clipped source must be exactly two characters: "J1" to "J9" pass, while "J0" and "J10"
    // do not.
    return source.size() == 2 && source[0] == 'J' && source[1] >= '1' && source[1] <= '9';
}

bool is_journal(std::string_view source, Journal j) {
    if (j == Journal::User) return is_user_journal(source);
    return kov::clip(source) == journal_code(j);
}

} // namespace ledger
