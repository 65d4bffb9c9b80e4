// The ledger's value sets and the account and journal selection every report shares.
#include "ledger/common/AccountSelection.h"
#include "ledger/common/LedgerValues.h"

#include <gtest/gtest.h>

using namespace ledger;

// Post months 1 to 12 take the month name and 13 to 18 the extra-period titles; 0 and 19 lie
// outside that range and give empty strings for both titles.
TEST(LedgerValues, PostMonthTitlesAndMonthSubtotalTitles) {
    struct Case {
        int month;
        const char* title;
        const char* subtotal;
    } cases[] = {{1, "January", "January Subtotal"},
                 {12, "December", "December Subtotal"},
                 {13, "13th Month", "Month 13 Subtotal"},
                 {18, "18th Month", "Month 18 Subtotal"},
                 {0, "", ""},
                 {19, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(post_month_title(c.month), c.title) << c.month;
        EXPECT_EQ(month_subtotal_title(c.month), c.subtotal) << c.month;
    }
}

// A post month is numbered from the first fiscal month: with a June year end, July is 1 and
// January is 7, after the six months July to December, while 13 to 18 keep their own number after
// the twelve.
TEST(LedgerValues, FiscalOrderFollowsTheYearEndAndPutsTheExtraPeriodsLast) {
    struct Case {
        int year_end, post_month, position;
    } cases[] = {
        {12, 1, 1}, {12, 12, 12}, {12, 13, 13},                                       // calendar year
        {6, 7, 1},  {6, 12, 6},   {6, 1, 7},    {6, 6, 12}, {6, 13, 13}, {6, 18, 18}, // July to June
        {3, 4, 1},  {3, 3, 12},                                                       // April to March
    };
    for (const Case& c : cases)
        EXPECT_EQ(fiscal_position(c.post_month, c.year_end), c.position) << c.year_end << "/" << c.post_month;
    // The first fiscal month is the one after the year end; a December year end wraps round to
    // January.
    EXPECT_EQ(first_fiscal_month(12), 1);
    EXPECT_EQ(first_fiscal_month(6), 7);
}

// Zero falls on opposite sides under the two rules: it is not a credit on the general ledger, and
// not a debit in the trial balances.
TEST(LedgerValues, SignRulesDifferForZero) {
    EXPECT_FALSE(general_ledger_credit(kov::Num(0))) << "a debit of 0 on the general ledger";
    EXPECT_FALSE(trial_balance_debit(kov::Num(0))) << "a credit of 0 in the trial balances";
    EXPECT_TRUE(general_ledger_credit(kov::Num(-1)));
    EXPECT_TRUE(trial_balance_debit(kov::Num(1)));
}

TEST(AccountSelection, MaskRangeAndNothing) {
    struct Case {
        const char* first;
        const char* last;
        const char* mask;
        const char* account;
        bool selected;
    } cases[] = {
        {"", "", "???????????????", "4000", true}, // nothing chosen: every account
        {"1000", "1999", "???????????????", "1500", true},
        {"1000", "1999", "???????????????", "2000", false},
        {"1000", "1000", "???????????????", "1000", true}, // one account
        {"", "1999", "???????????????", "9000", true},     // a last account alone selects no range
        {"", "", "1??????????????", "1500", true},
        {"", "", "1??????????????", "2500", false},
        {"", "", "1???           ", "1500", true}, // blanks count as characters
        {"", "", "1???           ", "1500-01", false},
        {"", "", "               ", "1500", false}, // a blank mask matches only a blank number
        {"", "", "               ", "", true},
    };
    for (const Case& c : cases) {
        // A fresh selection for each case, so no field of an earlier case carries over.
        AccountSelection s;
        s.first = c.first;
        s.last = c.last;
        s.mask = c.mask;
        EXPECT_EQ(s.selects(kov::Str<15>(c.account)), c.selected)
            << c.first << ".." << c.last << " mask '" << c.mask << "' " << c.account;
    }
}

// With no flag set any code is taken; the ninth flag alone takes J1 to J9 but not J0, JE, J or JC;
// flags two and three take "CR " and "CD" but not JE.
TEST(JournalSelection, NoFlagTakesEveryJournalAndUserTakesJ1ToJ9) {
    JournalSelection none;
    EXPECT_TRUE(none.selects("XX"));
    JournalSelection user = JournalSelection::from_flags("0", "0", "0", "0", "0", "0", "0", "0", "1");
    for (const char* s : {"J1", "J5", "J9"})
        EXPECT_TRUE(user.selects(s)) << s;
    for (const char* s : {"J0", "JE", "J", "JC"})
        EXPECT_FALSE(user.selects(s)) << s;
    JournalSelection cash = JournalSelection::from_flags("0", "1", "1", "0", "0", "0", "0", "0", "0");
    EXPECT_TRUE(cash.selects("CR "));
    EXPECT_TRUE(cash.selects("CD"));
    EXPECT_FALSE(cash.selects("JE"));
}
