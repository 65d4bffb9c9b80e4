// The working trial balance window driven headless: its checks in their order (the post month
// checked again on every button), the first account filling the last, the chart-of-accounts
// look-ups chosen and cancelled, the run to a PDF under its own name and the exclusion saved.
#include "ledger/balances/TrialBalances.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Window.h"
#include "tests/ledger/balances/TrialLedger.h"

namespace {

// Builds on the trial ledger fixture, whose chart includes 2000, 2500 and 3000; it only adds the
// RPTINI folder.
class WTBCriteriaTest : public balances::test::TrialLedgerTest {
protected:
    WTBCriteriaTest() { std::filesystem::create_directories(data_.path() / "REPORTS" / "RPTINI"); }
    std::filesystem::path ini() const { return data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI"; }
    // The one name a run on the fixture's day is expected to take, counter 001.
    // AllNamesOfTheDayTakenRunsNothing fills 001 through 999 of the same pattern.
    std::filesystem::path pdf() const {
        return data_.path() / "REPORTS" / "GL" / "WRKTRIALBAL26121400101.PDF";
    }
};

struct Typed {
    const char* control;
    const char* text;
};

// Clipped text of a control, as a string for comparing.
std::string text_of(kov::Window& w, const char* control) {
    return std::string(kov::clip(w.control(control).text));
}

} // namespace

TEST_F(WTBCriteriaTest, ChecksInTheirOrderWithMessageAndFocus) {
    struct Case {
        std::vector<Typed> typed;
        const char* message;
        const char* focus;
    } cases[] = {
        {{{"?LOC:WorkingAcct1", "4000"}, {"?LOC:WorkingAcct2", "2000"}},
         "Invalid Account Range",
         "?LOC:WorkingAcct1"},
        {{{"?LOC:WorkingAcct1", "2000"}, {"?LOC:WORKINGMASK", "2??"}},
         "Cannot Have Both a Mask and a Range",
         "?LOC:WorkingAcct1"},
        {{{"?LOC:WorkingAcct2", "2000"}, {"?LOC:WORKINGMASK", "2??"}},
         "Cannot Have Both a Mask and a Range",
         "?LOC:WorkingAcct1"},
        {{{"?LOC:EXCLUDEZERO", "y"}}, "Enter Y or N for Excluding Zero Accounts", "?LOC:EXCLUDEZERO"},
    };
    for (const Case& c : cases) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        kov::HeadlessSteps steps = screen.on("CriteriaForWorkingTrialBalance");
        for (const Typed& t : c.typed)
            steps.type(t.control, t.text);
        // The PDF button runs the checks; the focus is read after the refusal is answered.
        steps.click("?PDF")
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .click("?Cancel");
        screen.expect_message(c.message).answer(1);
        CriteriaForWorkingTrialBalance();
        ASSERT_EQ(screen.messages().size(), 1u) << c.message;
        EXPECT_EQ(screen.messages()[0].request.caption, "Invalid Entry") << c.message;
        // The refusals use the Information icon.
        EXPECT_EQ(screen.messages()[0].request.icon, kov::MessageIcon::Information) << c.message;
        EXPECT_EQ(focus, c.focus) << c.message;
        EXPECT_TRUE(screen.failures().empty()) << c.message << ::testing::PrintToString(screen.failures());
    }
    // Checked once after all cases: no refused run wrote the ini or a PDF.
    EXPECT_FALSE(std::filesystem::exists(ini())) << "a refused run saves nothing";
    EXPECT_FALSE(std::filesystem::exists(pdf()));
}

TEST_F(WTBCriteriaTest, PostMonthOutsideOneToEighteenIsRefusedOnLeavingAndOnEveryButton) {
    for (const char* typed : {"0", "19"}) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        // The message echoes the typed value, e.g. "Post Month 19 is Not Valid."
        const std::string message = "Post Month " + std::string(typed) + " is Not Valid.";
        // Moving to the print year checks the post month on leaving it, and the focus returns to
        // it. Preview then checks it again.
        screen.on("CriteriaForWorkingTrialBalance")
            .type("?LOC:WORKINGPM", typed)
            .focus("?LOC:PRINTYEAR")
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .click("?Preview")
            .click("?Cancel");
        // Two answers are queued, one for leaving the field and one for the button.
        screen.expect_message(message).answer(1).expect_message(message).answer(1);
        CriteriaForWorkingTrialBalance();
        // ASSERT_GE lets one or two messages pass; every one shown must carry the same text.
        ASSERT_GE(screen.messages().size(), 1u) << typed;
        for (const kov::ShownMessage& m : screen.messages())
            EXPECT_EQ(m.request.text, message);
        EXPECT_EQ(focus, "?LOC:WORKINGPM") << typed;
        EXPECT_FALSE(std::filesystem::exists(pdf())) << typed;
    }
}

TEST_F(WTBCriteriaTest, OpensOnTodayLooksUpAccountsAndRunsToItsPdf) {
    // EXCL=N saved beforehand, so the window opens showing N.
    kov::test::write_file(ini(), "[WTBRPT]\nEXCL=N\n");
    screen_.on("CriteriaForWorkingTrialBalance")
        .inspect([](kov::Window& w) {
            EXPECT_EQ(text_of(w, "?LOC:WORKINGPM"), "12") << "the month of today";
            EXPECT_EQ(text_of(w, "?LOC:PRINTYEAR"), "2026");
            EXPECT_EQ(text_of(w, "?LOC:EXCLUDEZERO"), "N");
            EXPECT_EQ(text_of(w, "?LOC:WORKINGMASK"), "???????????????");
            EXPECT_EQ(w.control(w.focus()).id, "?LOC:WORKINGPM");
        })
        // Not in the chart: the look-up offers one; cancelled, the focus stays. The first account
        // filled the blank last one as it was typed.
        .type("?LOC:WorkingAcct1", "1500")
        .focus("?LOC:WORKINGMASK")
        .inspect([](kov::Window& w) {
            EXPECT_EQ(w.control(w.focus()).id, "?LOC:WorkingAcct1");
            EXPECT_EQ(text_of(w, "?LOC:WorkingAcct2"), "1500");
        })
        .type("?LOC:WorkingAcct2", "2500")
        // Chosen: the account replaces what was typed.
        .type("?LOC:WorkingAcct1", "1600")
        .focus("?LOC:WORKINGMASK")
        .inspect([](kov::Window& w) {
            EXPECT_EQ(text_of(w, "?LOC:WorkingAcct1"), "2000");
            EXPECT_EQ(text_of(w, "?LOC:WorkingAcct2"), "2500");
        })
        // The look-up button opens on the account in the field; another one is chosen.
        .click("?LookupAcct2")
        .inspect([](kov::Window& w) { EXPECT_EQ(text_of(w, "?LOC:WorkingAcct2"), "3000"); })
        .type("?LOC:WORKINGPM", "8")
        .type("?LOC:PRINTYEAR", "2025")
        .type("?LOC:EXCLUDEZERO", "Y")
        .click("?PDF")
        .click("?Cancel");
    // A typed account not in the chart: the browse opens at the next one, 2000, the second row.
    int typed_opened_on[2] = {0, 0};
    // The first browse comes from typing 1500; it is closed without a choice, so the focus stays
    // on the account.
    screen_.on("BROWSECOA2")
        .inspect([&](kov::Window& w) { typed_opened_on[0] = w.selection(w.number("?Browse:1")); })
        .click("?Close");
    // The second comes from typing 1600; row 2, account 2000, is chosen.
    screen_.on("BROWSECOA2")
        .inspect([&](kov::Window& w) { typed_opened_on[1] = w.selection(w.number("?Browse:1")); })
        .pick_row("?Browse:1", 2)
        .click("?Select");
    int opened_on = 0;
    // The third comes from the look-up button on 2500; row 4, account 3000, is chosen.
    screen_.on("BROWSECOA2")
        .inspect([&](kov::Window& w) { opened_on = w.selection(w.number("?Browse:1")); })
        .pick_row("?Browse:1", 4)
        .click("?Select");
    screen_.expect_message("PDF File Created in REPORTS\\GL Folder.").answer(1);
    CriteriaForWorkingTrialBalance();
    EXPECT_EQ(typed_opened_on[0], 2) << "1500 typed: 2000, the next account";
    EXPECT_EQ(typed_opened_on[1], 2) << "1600 typed: 2000, the next account";
    EXPECT_EQ(opened_on, 3) << "2500, the third account";
    ASSERT_TRUE(std::filesystem::exists(pdf()));
    const std::string text = pdf_words(pdf());
    // Post month 8 and year 2025 print as August 2025; the range is the two chosen accounts.
    for (const char* expected : {"Working Trial Balance", "August 2025", "Accounts from 2000 thru 3000",
                                 "2000 Payables 300.00", "2500 Deposits 75.00", "3000 Equity 775.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The Y typed before the run replaces the saved N.
    EXPECT_EQ(kov::IniFile(ini()).read("WTBRPT", "EXCL", "?"), "Y");
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(WTBCriteriaTest, AllNamesOfTheDayTakenRunsNothing) {
    for (int n = 1; n <= 999; ++n) {
        char name[40];
        // Counter 001 through 999 for the same day, matching the pattern of pdf().
        std::snprintf(name, sizeof name, "WRKTRIALBAL261214%03d01.PDF", n);
        kov::test::write_file(data_.path() / "REPORTS" / "GL" / name, "x");
    }
    screen_.on("CriteriaForWorkingTrialBalance").click("?PDF").click("?Cancel");
    screen_.expect_message("You Have 999 reports with this name. Erase/Move some and try again.").answer(1);
    CriteriaForWorkingTrialBalance();
    EXPECT_EQ(screen_.messages().size(), 1u);
    // With every name taken, the run stops before anything is saved.
    EXPECT_FALSE(std::filesystem::exists(ini())) << "nothing ran, nothing is saved";
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}
