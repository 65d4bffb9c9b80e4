// What the trial balances and the monthly totals share: the post month they accept, which
// accounts they take (a range and a mask both apply), the month's debits and credits of one
// account, whether an account is worth a line, and their title lines.
#pragma once

#include "ledger/common/AccountSelection.h"
#include "ledger/common/LedgerValues.h"

#include <string>
#include <string_view>

namespace balances {

using ledger::Money;

// A post month outside 1 to 18 (ledger::is_post_month) shows "Post Month <value> is Not Valid."
// (caption "Invalid Entry"): nothing may index the month titles with it.
void show_post_month_not_valid(int post_month);

// The range (when a first account is given) and the mask (when it is not fifteen "?") together.
bool selects_account(const ledger::AccountSelection& accounts, std::string_view account);

// One account's counted lines of one post month: a positive amount is a debit, anything else a
// negated credit (AddToDebitsOrCredits).
struct MonthActivity {
    Money debits, credits;
    int error = 0;         // a read failed with this code: the figures are not to be used
    std::string_view file; // the file of that read: "GL01" or "GL13"
};
// Reads the account's GL01 lines of `post_month` by account, post month and date; a line counts
// when the journal selection takes its source (no flag: every source), once.
MonthActivity sum_month_lines(std::string_view account, int post_month,
                              const ledger::JournalSelection& journals);
// The working trial balance with journals selected: the account's counted lines of every post
// month whose sort month is 1 to S (the account's GL13 records say which post months those are;
// S is the sort month of the post month, as the start balance found it), each post month once.
// Without a record of the post month itself (`post_month_found` false), post months 1 to P by
// number.
MonthActivity SumSelectedJournals(std::string_view account, int post_month, int sort_month,
                                  bool post_month_found, const ledger::JournalSelection& journals);
void AddToDebitsOrCredits(const kov::Num& amount, Money& debits, Money& credits);

// "Y": only accounts with a start balance or activity; "N": every account; anything else: none.
bool worth_a_line(std::string_view exclude_zero, const Money& start, const Money& debits,
                  const Money& credits);

// The title lines (each cut to 40 characters).
struct TrialTitles {
    std::string selection; // TITLE1
    std::string zero1;     // TITLE2
    std::string zero2;     // TITLE3
    std::string month;     // TITLE4
    std::string journals;  // TITLE5
};
TrialTitles make_titles(const ledger::AccountSelection& accounts, bool exclude_zero, int post_month, int year,
                        const ledger::JournalSelection& journals);

} // namespace balances
