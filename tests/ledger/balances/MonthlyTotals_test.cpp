// The monthly totals on screen over the small ledger: the totals window of a month, the first
// fiscal month, month 13 and a month without lines, worked out by hand; lines of an account not
// in the chart count; post months outside 1-18 and read errors show no totals. The post-month
// window: its refusals, OK into the totals window and back, and "Check Beginning Balances",
// which leaves the beginning-balance report running on a thread of its own.
#include "ledger/balances/TrialBalances.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Window.h"
#include "tests/ledger/balances/TrialLedger.h"

namespace {

std::string shown(kov::Window& w, const char* control) {
    std::string s = w.control(control).text;
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : std::string(kov::clip(s.substr(first)));
}

class MonthlyTotalsTest : public balances::test::TrialLedgerTest {
protected:
    MonthlyTotalsTest() {
        account("7000", "Suspense", "10.00"); // no net-change record: starts from its beginning balance
        line("9999", 8, 12, "30.00", "JE");   // an account missing from the chart
    }
    // The caption and the four values the totals window shows, "caption: beg|debits|credits|ending".
    std::string totals(int pm) {
        std::string seen = "not shown";
        screen_.on("DisplayMonthlyTrialBalance")
            .inspect([&](kov::Window& w) {
                seen = w.caption() + ": " + shown(w, "?LOC:BEGBALANCE") + "|" + shown(w, "?LOC:DEBITTOTAL") +
                       "|" + shown(w, "?LOC:CREDITTOTAL") + "|" + shown(w, "?LOC:ENDINGBALANCE");
            })
            .click("?Cancel");
        DisplayMonthlyTrialBalance(static_cast<std::uint16_t>(pm));
        return seen;
    }
};

} // namespace

TEST_F(MonthlyTotalsTest, TotalsOfTheWholeLedger) {
    struct Case {
        int pm;
        const char* expected;
    } cases[] = {
        // 7000's 10.00 is the whole beginning balance (the chart balances otherwise); the 30.00 line
        // of 9999 is a debit without its credit; the zero line of 5000 is a credit of 0.
        {8, "Monthly Trial Balance Totals for August: 10.00|260.00|230.00|40.00"},
        {7, "Monthly Trial Balance Totals for July: 10.00|200.00|200.00|10.00"},
        {13, "Monthly Trial Balance Totals for 13th Month: 10.00|50.00|50.00|10.00"},
        {9, "Monthly Trial Balance Totals for September: 10.00|0.00|0.00|10.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(totals(c.pm), c.expected) << c.pm;
    EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled);
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(MonthlyTotalsTest, TotalsOfAStartBalanceThatIsNotZero) {
    // Without 7000 and 9999 the ledger balances; a net change of 1000 in July moves August's start.
    ACCESS.GL13.CLEAR();
    BAL.AccountNumber = "1000";
    BAL.PostMonth = 7;
    ASSERT_EQ(ACCESS.GL13.TRYFETCH(GL13Record::BYACCOUNTNUMBERPOSTMONTH), 0);
    BAL.CurrentAmount = *kov::Num::parse("212.50");
    ASSERT_EQ(ACCESS.GL13.UPDATE(), 0);
    EXPECT_EQ(totals(8), "Monthly Trial Balance Totals for August: 22.50|260.00|230.00|52.50");
}

TEST_F(MonthlyTotalsTest, PostMonthOutsideOneToEighteenAndReadErrorsShowNoTotals) {
    for (int pm : {0, 19}) {
        screen_.expect_message("Post Month " + std::to_string(pm) + " is Not Valid.").answer(1);
        DisplayMonthlyTrialBalance(static_cast<std::uint16_t>(pm));
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled);
        EXPECT_EQ(screen_.messages().back().request.caption, "Invalid Entry");
    }
    for (const char* file : {"GL02", "GL13", "GL01"}) {
        kov::inject_fault(file, kov::FaultOperation::Next, 90);
        bool opened = false;
        screen_.on("DisplayMonthlyTrialBalance")
            .inspect([&](kov::Window&) { opened = true; })
            .click("?Cancel");
        DisplayMonthlyTrialBalance(8);
        kov::clear_faults();
        EXPECT_FALSE(opened) << file;
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << file;
        ASSERT_FALSE(screen_.messages().empty());
        EXPECT_NE(screen_.messages().back().request.text.find(file), std::string::npos)
            << file << ": " << screen_.messages().back().request.text;
    }
}

TEST_F(MonthlyTotalsTest, PostMonthWindowRefusesShowsTotalsAndComesBack) {
    std::string focus, caption;
    screen_.on("CriteriaForDisplayMonthlyTrialBalance")
        .inspect([](kov::Window& w) { EXPECT_EQ(shown(w, "?LOC:POSTMONTH"), "12") << "the month of today"; })
        .type("?LOC:POSTMONTH", "19")
        .focus("?OK")
        .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
        // OK checks again: still refused, no totals.
        .click("?OK")
        .type("?LOC:POSTMONTH", "13")
        .click("?OK")
        .inspect([](kov::Window& w) { EXPECT_EQ(w.control(w.focus()).id, "?OK"); })
        .click("?Cancel");
    screen_.on("DisplayMonthlyTrialBalance")
        .inspect([&](kov::Window& w) { caption = w.caption(); })
        .click("?Cancel");
    screen_.expect_message("Post Month 19 is Not Valid.").answer(1);
    screen_.expect_message("Post Month 19 is Not Valid.").answer(1);
    CriteriaForDisplayMonthlyTrialBalance();
    EXPECT_EQ(screen_.messages().size(), 2u);
    EXPECT_EQ(focus, "?LOC:POSTMONTH");
    EXPECT_EQ(caption, "Monthly Trial Balance Totals for 13th Month");
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(MonthlyTotalsTest, CheckBeginningBalancesRunsOnItsOwnThreadAndTheWindowGoesOn) {
    int report_thread = 0;
    std::string caption;
    // The report's previewer, on the report's thread: "Create PDF on Exit", then Exit.
    screen_.on("PRINTPREVIEW")
        .inspect([&](kov::Window&) { report_thread = kov::THREAD(); })
        .click("?CreatePdf")
        .click("?Exit");
    // The window is usable at once: the totals of August are shown while the report is under way.
    screen_.on("CriteriaForDisplayMonthlyTrialBalance")
        .click("?CheckBegBal")
        .type("?LOC:POSTMONTH", "8")
        .click("?OK")
        .click("?Cancel");
    screen_.on("DisplayMonthlyTrialBalance")
        .inspect([&](kov::Window& w) { caption = w.caption(); })
        .click("?Cancel");
    screen_.expect_message("PDF File Created: K:\\REPORTS\\GL\\BEGBALANCES26121400101.PDF").answer(1);
    CriteriaForDisplayMonthlyTrialBalance();
    kov::wait_for_started_threads();
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
    EXPECT_EQ(caption, "Monthly Trial Balance Totals for August");
    EXPECT_NE(report_thread, 0);
    EXPECT_NE(report_thread, kov::THREAD());
    const std::filesystem::path pdf = data_.path() / "REPORTS" / "GL" / "BEGBALANCES26121400101.PDF";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // 7000's 10.00 has no credit to match.
    ExpectGolden(pdf, "BeginningBalance.golden.txt");
}

namespace {

// A page of one file damaged as a failing disk leaves it: the warning says what the driver said.
class MonthlyTotalsDamagedTest : public MonthlyTotalsTest,
                                 public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(MonthlyTotalsDamagedTest, ADamagedPageShowsTheDriversWordsAndCode) {
    const std::string table = GetParam();
    damage_table(table);
    DisplayMonthlyTrialBalance(8);
    EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled);
    ASSERT_FALSE(screen_.messages().empty());
    EXPECT_EQ(screen_.messages().back().request.text,
              "Error: (database disk image is malformed (11)) attempting to access a record from the " +
                  table + " file.  Returning to previous window.");
}

INSTANTIATE_TEST_SUITE_P(Tables, MonthlyTotalsDamagedTest, ::testing::Values("GL02", "GL13", "GL01"));
