// The balance at the start of a post month, both readings, over fiscal years, months and
// missing net-change records.
#include "ledger/common/StartOfMonthBalance.h"
#include "platform/global/data/FaultInjection.h"
#include "tests/ledger/common/LedgerFixture.h"

using namespace ledger;
using ledger::test::LedgerTest;

namespace {

class StartBalanceTest : public LedgerTest {
protected:
    std::string balance(const char* account, const char* beginning, int post_month, BalanceReading reading) {
        const StartBalance b = start_of_month_balance(kov::Str<15>(account), *kov::Num::parse(beginning),
                                                      post_month, fiscal_year_end_, reading);
        EXPECT_EQ(b.error, 0);
        return b.balance.num().to_string(2);
    }
};

} // namespace

TEST_F(StartBalanceTest, SumsTheMonthsBeforeThePostMonthInFiscalOrder) {
    fiscal_year_end_ = 6; // July to June
    // 1000: a record for every month, 10.00 a month, 100.00 in month 13.
    for (int pm = 1; pm <= 12; ++pm)
        net_change("1000", pm, "10.00");
    net_change("1000", 13, "100.00");
    // 2000: January (fiscal month 7) missing; 3000: no record at all.
    for (int pm : {7, 8, 9, 10, 11, 12, 2, 3, 4, 5, 6})
        net_change("2000", pm, "-5.00");
    struct Case {
        const char* account;
        int post_month;
        const char* fetching;
        const char* sequential;
        bool message;
    } cases[] = {
        {"1000", 7, "500.00", "500.00", false},  // the first fiscal month: the beginning balance
        {"1000", 12, "550.00", "550.00", false}, // July to November
        {"1000", 1, "560.00", "560.00", false},  // July to December: the year crosses
        {"1000", 6, "610.00", "610.00", false},
        {"1000", 13, "620.00", "620.00", false}, // the twelve months
        {"1000", 14, "720.00", "720.00", true},  // month 14 missing: its place (14) stands for it
        {"2000", 12, "475.00", "475.00", false},
        {"2000", 1, "470.00", "470.00", true}, // January missing: S is its place in the year
        {"2000", 3, "470.00", "465.00", true}, // the fetching reading stops at the gap
        {"3000", 1, "500.00", "500.00", true}, // no record at all: the beginning balance
    };
    for (const Case& c : cases) {
        const std::size_t before = screen_.messages().size();
        EXPECT_EQ(balance(c.account, "500.00", c.post_month, BalanceReading::Fetching), c.fetching)
            << c.account << " " << c.post_month;
        EXPECT_EQ(screen_.messages().size() - before, c.message ? 1u : 0u)
            << c.account << " " << c.post_month;
        EXPECT_EQ(balance(c.account, "500.00", c.post_month, BalanceReading::Sequential), c.sequential)
            << c.account << " " << c.post_month;
        EXPECT_EQ(screen_.messages().size() - before, c.message ? 1u : 0u)
            << "the sequential reading is silent";
    }
    ASSERT_FALSE(screen_.messages().empty());
    EXPECT_EQ(screen_.messages().back().request.text,
              "Net Change record missing for: 3000|| Run Net Change Verification.");
}

TEST_F(StartBalanceTest, NeverTakesAnotherAccountsRecords) {
    fiscal_year_end_ = 12;
    net_change("1000", 1, "7.00");
    net_change("1000", 2, "8.00");
    // 1001 has only March: January and February of 1000 must never count for it.
    net_change("1001", 3, "9.00");
    EXPECT_EQ(balance("1001", "0", 3, BalanceReading::Sequential), "0.00");
    EXPECT_EQ(balance("1001", "0", 4, BalanceReading::Sequential), "9.00");
    EXPECT_EQ(balance("1000", "0", 1, BalanceReading::Sequential), "0.00")
        << "January of a calendar year reads nothing";
    EXPECT_EQ(balance("0999", "1.00", 3, BalanceReading::Sequential), "1.00");
}

TEST_F(StartBalanceTest, AReadErrorIsReportedNotSummed) {
    fiscal_year_end_ = 12;
    net_change("1000", 1, "7.00");
    net_change("1000", 2, "8.00");
    kov::inject_fault("GL13", kov::FaultOperation::Next, 90);
    const StartBalance b = start_of_month_balance(kov::Str<15>("1000"), kov::Num(0), 3, fiscal_year_end_,
                                                  BalanceReading::Sequential);
    EXPECT_EQ(b.error, 90);
    kov::clear_faults();
}
