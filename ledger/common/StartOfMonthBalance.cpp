/*
 * Computes an account's balance at the start of a post month from its GL13 net-change records,
 * read through the shared BAL buffer. find_sort_month first finds the month's sort month S.
 * start_of_month_balance then reads the account's records from sort month 1 and adds the current
 * amount of each one below S to the beginning balance. Both calls overwrite the buffer and range,
 * so a caller's own GL13 position is lost. A read error other than end-of-records stops the work
 * and is returned rather than shown.
 */
#include "ledger/common/StartOfMonthBalance.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Message.h"

namespace ledger {

SortMonthOf find_sort_month(std::string_view account, int post_month, int fiscal_year_end) {
    SortMonthOf r;
    ACCESS.GL13.CLEAR();
    BAL.AccountNumber = account;
    BAL.PostMonth = post_month;
    ACCESS.GL13.SETRANGE(GL13Record::BYACCOUNTNUMBERPOSTMONTH, 2);
    const int e = ACCESS.GL13.TRYNEXT();
    // Both key fields are compared as well as the result, so a record of another account or month
    // is never taken.
    if (e == 0 && BAL.AccountNumber == account && BAL.PostMonth == post_month) {
        r.sort_month = BAL.SortMonth;
        r.found = true;
        return r;
    }
    // End of records only means the month has no record. The fiscal position then stands in: post
    // month 7 with year end 6 gives sort month 1.
    if (e != 0 && e != kov::ErrRecordNotAvailable) r.error = e;
    // On a read error a sort month is still derived, but start_of_month_balance returns at once
    // with the error.
    r.sort_month = fiscal_position(post_month, fiscal_year_end);
    return r;
}

StartBalance start_of_month_balance(std::string_view account, const kov::Num& beginning_balance,
                                    int post_month, int fiscal_year_end, BalanceReading reading) {
    StartBalance r;
    r.balance = beginning_balance;
    const SortMonthOf s = find_sort_month(account, post_month, fiscal_year_end);
    r.sort_month = s.sort_month;
    if (s.error) {
        r.error = s.error;
        return r;
    }
    const bool fetching = reading == BalanceReading::Fetching;
    r.missing = !s.found;
    // The account's records in sort-month order, from its first.
    ACCESS.GL13.CLEAR();
    BAL.AccountNumber = account;
    BAL.SortMonth = 1;
    ACCESS.GL13.SETRANGE(GL13Record::BYACCOUNTNUMBERSORTMONTH, 1);
    int expected = 1;
    // Sort months 1 to S-1 are summed. With S = 1 nothing is read and the beginning balance
    // stands.
    while (expected < r.sort_month) {
        const int e = ACCESS.GL13.TRYNEXT();
        if (e != 0 && e != kov::ErrRecordNotAvailable) {
            r.error = e;
            return r;
        }
        // A record counts only while the read succeeded, the account matches and its sort month is
        // below S. The first record that fails this ends the sum.
        const bool ours = e == 0 && BAL.AccountNumber == account && BAL.SortMonth < r.sort_month;
        // The fetching reading needs consecutive sort months. If it expects 3 and reads 4, month 3
        // is absent, so it stops before adding month 4 and flags the balance as missing.
        if (fetching && (!ours || BAL.SortMonth != expected)) {
            // The fetching reading stops at the first month it cannot find.
            r.missing = true;
            break;
        }
        if (!ours) break;
        r.balance += BAL.CurrentAmount.num();
        // The sequential reading steps over gaps: the next expected month follows whatever sort
        // month was just read.
        expected = BAL.SortMonth + 1;
    }
    // The fetching reading also shows the message when only the post month's own record was
    // absent, since missing was first set from find_sort_month.
    if (fetching && r.missing) show_net_change_missing(account);
    return r;
}

void show_net_change_missing(std::string_view account) {
    kov::MESSAGE("Net Change record missing for: " + std::string(kov::clip(account)) +
                 "|| Run Net Change Verification.");
}

void show_net_change_missing(const std::vector<std::string>& accounts) {
    if (accounts.empty()) return;
    std::string named;
    for (std::size_t i = 0; i < accounts.size() && i < MissingAccountsNamed; ++i)
        named += (i ? ", " : "") + std::string(kov::clip(accounts[i]));
    // Example: 25 accounts name the first 20 and then add " and 5 more".
    if (accounts.size() > MissingAccountsNamed)
        named += " and " + std::to_string(accounts.size() - MissingAccountsNamed) + " more";
    show_net_change_missing(named);
}

} // namespace ledger
