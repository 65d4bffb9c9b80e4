/*
 * Implements the shared trial balance rules: account selection, the debit-or-credit split, summing
 * one account's GL01 lines for one month or several, the line filter and the title lines.
 * sum_month_lines reads GL01 by account and post month and splits each counted line with
 * AddToDebitsOrCredits. SumSelectedJournals first decides which post months to take, from the
 * account's GL13 records or by number, then calls sum_month_lines once for each of them. A read
 * error is not shown here; it comes back in MonthActivity with the name of its file.
 */
#include "ledger/balances/TrialBalanceRules.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Message.h"

#include <array>
#include <utility>

namespace balances {

using ledger::Journal;

namespace {
std::string cut(std::string s) {
    if (s.size() > 40) s.resize(40);
    return s;
}
} // namespace

void show_post_month_not_valid(int post_month) {
    kov::MESSAGE("Post Month " + std::to_string(post_month) + " is Not Valid.", "Invalid Entry",
                 kov::MessageIcon::Information);
}

bool selects_account(const ledger::AccountSelection& a, std::string_view account) {
    // Both ends of the range are inclusive: an account equal to first or to last is taken.
    if (a.has_range() && !(a.first <= account && a.last >= account)) return false;
    if (a.has_mask() && !ledger::MatchAccountMask(a.mask, account)) return false;
    return true;
}

// Credits are kept positive: when trial_balance_debit rejects an amount such as -250.00, credits
// grows by 250.00.
void AddToDebitsOrCredits(const kov::Num& amount, Money& debits, Money& credits) {
    if (ledger::trial_balance_debit(amount))
        debits += amount;
    else
        credits += -amount;
}

MonthActivity sum_month_lines(std::string_view account, int post_month,
                              const ledger::JournalSelection& journals) {
    MonthActivity m;
    ACCESS.GL01.CLEAR();
    DTL.AccountNumber = account;
    DTL.PostMonth = post_month;
    DTL.TransactionDate = 0;
    ACCESS.GL01.SETRANGE(GL01Record::BYACCTPOSTDATE, 2); // the account's month, from date 0
    for (;;) {
        const int e = ACCESS.GL01.TRYNEXT();
        if (e == kov::ErrRecordNotAvailable) break;
        if (e != 0) {
            m.error = e;
            m.file = "GL01";
            break;
        }
        // The range only fixes the key's leading parts, so leaving the account or the month ends
        // the loop.
        if (DTL.AccountNumber != account || DTL.PostMonth != post_month) break;
        if (journals.selects(DTL.JESource)) AddToDebitsOrCredits(DTL.TransAmount.num(), m.debits, m.credits);
    }
    return m;
}

MonthActivity SumSelectedJournals(std::string_view account, int post_month, int sort_month,
                                  bool post_month_found, const ledger::JournalSelection& journals) {
    MonthActivity sum;
    // Indexed by post month; slot 0 is never set.
    std::array<bool, ledger::LastPostMonth + 1> take{};
    if (!post_month_found) {
        // With no record of the post month itself, the months are taken by number: a post month of
        // 3 takes 1, 2 and 3.
        for (int pm = 1; pm <= post_month && pm <= ledger::LastPostMonth; ++pm)
            take[pm] = true;
    } else {
        ACCESS.GL13.CLEAR();
        BAL.AccountNumber = account;
        BAL.SortMonth = 1;
        ACCESS.GL13.SETRANGE(GL13Record::BYACCOUNTNUMBERSORTMONTH, 1);
        for (;;) {
            const int e = ACCESS.GL13.TRYNEXT();
            if (e == kov::ErrRecordNotAvailable) break;
            if (e != 0) {
                sum.error = e;
                sum.file = "GL13";
                return sum;
            }
            // Records are in sort-month order, so every post month whose record sorts at or before
            // the post month's own sort month is marked.
            if (BAL.AccountNumber != account || BAL.SortMonth > sort_month) break;
            const int pm = BAL.PostMonth;
            if (pm >= 1 && pm <= ledger::LastPostMonth) take[pm] = true;
        }
    }
    // Walking by post month number sums each marked month once, even when several GL13 records
    // name the same post month.
    for (int pm = 1; pm <= ledger::LastPostMonth; ++pm) {
        if (!take[pm]) continue;
        const MonthActivity m = sum_month_lines(account, pm, journals);
        // The first failing month's result is returned as it is; the sums of the earlier months
        // are dropped.
        if (m.error) return m;
        sum.debits += m.debits.num();
        sum.credits += m.credits.num();
    }
    return sum;
}

bool worth_a_line(std::string_view exclude_zero, const Money& start, const Money& debits,
                  const Money& credits) {
    const std::string_view flag = kov::clip(exclude_zero);
    if (flag == "N") return true;
    // Any flag other than "Y" or "N", including an empty one, prints no account.
    if (flag != "Y") return false;
    return !start.is_zero() || !debits.is_zero() || !credits.is_zero();
}

TrialTitles make_titles(const ledger::AccountSelection& accounts, bool exclude_zero, int post_month, int year,
                        const ledger::JournalSelection& journals) {
    TrialTitles t;
    t.month = cut(ledger::post_month_title(post_month) + " " + std::to_string(year));
    if (accounts.has_range())
        t.selection = cut("Accounts from " + accounts.first.clip() + " thru " + accounts.last.clip());
    // When both a range and a mask are given, the mask's title replaces the range's.
    if (accounts.has_mask())
        t.selection = cut("Accounts selected using mask: " + std::string(accounts.mask.view()));
    if (exclude_zero) {
        t.zero1 = "Zero-balance accounts with";
        t.zero2 = "no activity are excluded";
    }
    if (journals.any()) {
        // The order of the printed list, not the order of the flags.
        constexpr std::array<std::pair<Journal, std::string_view>, 9> order{{{Journal::JE, " JE"},
                                                                             {Journal::CR, " CR"},
                                                                             {Journal::CD, " CD"},
                                                                             {Journal::IN, " IN"},
                                                                             {Journal::PY, " PY"},
                                                                             {Journal::SJ, " SJ"},
                                                                             {Journal::PJ, " PJ"},
                                                                             {Journal::JC, " JC"},
                                                                             {Journal::User, " User"}}};
        std::string s = "Source Journals:";
        for (const auto& [j, text] : order)
            if (journals[j]) s += text;
        t.journals = cut(s);
    }
    return t;
}

} // namespace balances
