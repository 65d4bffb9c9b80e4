// The criteria windows leave only their five run buttons out of the Enter and arrow-key order:
// Enter in an entry moves on to the look-up, calendar or folder button beside it.
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/PostedJEDetail.h"
#include "ledger/balances/TrialBalances.h"
#include "platform/runtime/Window.h"
#include "tests/ledger/common/LedgerFixture.h"

namespace {

// The fixture creates the RPTINI folder under the data drive, where the criteria windows keep
// their settings, and adds one account so the windows have something to look up.
class CriteriaKeyNavigationTest : public ledger::test::LedgerTest {
protected:
    CriteriaKeyNavigationTest() {
        company(6);
        std::filesystem::create_directories(data_.path() / "REPORTS" / "RPTINI");
        account("1000", "Cash", "0");
    }
};

} // namespace

TEST_F(CriteriaKeyNavigationTest, EnterMovesOnToTheButtonBesideAnEntry) {
    const struct {
        void (*procedure)();
        const char* window;
        const char* entry;
        const char* next;
    } cases[] = {
        {&CriteriaForGLReport, "CriteriaForGLReport", "?LOC:GLRPTACCT1", "?LookupAcct1"},
        {&CriteriaForGLReport, "CriteriaForGLReport", "?LOC:GLRPTACCT2", "?LookupAcct2"},
        {&CriteriaForGLReport, "CriteriaForGLReport", "?MOD:DATETO", "?CalTo"},
        {&CriteriaForPostedJEDetail, "CriteriaForPostedJEDetail", "?LOC:PostedJEAcct1", "?LookupAcct1"},
        {&CriteriaForPostedJEDetail, "CriteriaForPostedJEDetail", "?LOC:ExclAcct2", "?LookupExcl2"},
        {&CriteriaForMonthlyTrialBalance, "CriteriaForMonthlyTrialBalance", "?LOC:TrialAcct1",
         "?LookupAcct1"},
        {&CriteriaForWorkingTrialBalance, "CriteriaForWorkingTrialBalance", "?LOC:WorkingAcct2",
         "?LookupAcct2"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh headless display, so scripted steps and recorded failures do not
        // carry over to the next case.
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string after_entry;
        // The script runs when the window opens: focus the entry, press Enter, record the id of
        // the control that then has focus, and click Cancel so the procedure returns.
        screen.on(c.window)
            .focus(c.entry)
            .press(kov::EnterKey)
            .inspect([&](kov::Window& w) { after_entry = w.control(w.focus()).id; })
            .click("?Cancel");
        c.procedure();
        EXPECT_EQ(after_entry, c.next) << c.window << " " << c.entry;
        EXPECT_TRUE(screen.failures().empty()) << c.entry << ::testing::PrintToString(screen.failures());
    }
}
