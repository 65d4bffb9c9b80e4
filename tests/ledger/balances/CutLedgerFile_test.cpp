// The ledger reports against a company file cut short while they read it (a disk that stops
// giving pages back): each run ends on a record-retrieval warning in the driver's own words
// (error 90), never on a signal. Each run is a process of its own, started by the last test, so a
// signal fails that test instead of ending the test program.
#include "common/LibraryGlobals.h"
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/ModuleVariables.h"
#include "ledger/activity/PostedJEDetail.h"
#include "ledger/balances/NetChange.h"
#include "ledger/balances/TrialBalances.h"
#include "ledger/common/LedgerValues.h"
#include "platform/global/data/DataFolder.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "tests/ledger/common/LedgerFixture.h"
#include "tests/support/DamagedDatabase.h"

#include <functional>
#include <sys/wait.h>

namespace {

struct ReportRun {
    const char* name;
    const char* cut_file; // the file whose walk meets the cut
    std::function<void()> report;
};

const std::vector<ReportRun>& runs() {
    static const std::vector<ReportRun> all = {
        {"NetChange", "GL02",
         [] {
             PrintNetChgRpt("Current", "", "", "???????????????", "N", 0, "K:\\REPORTS\\GL\\NC.PDF", "Y", 1,
                            "C:\\NC.CSV");
         }},
        {"RunningBalance", "GL02",
         [] {
             PrintRunningBalanceRpt("Current", "", "", "???????????????", "N", 0, "K:\\REPORTS\\GL\\RB.PDF",
                                    "Y", 1, "C:\\RB.CSV");
         }},
        {"PostedDetail", "GL01",
         [] {
             ::module::GLO.PostedJEAmt = kov::Num(0);
             activity::MOD.CSVFILE = 1;
             activity::MOD.CSVPath = "C:\\PJE.CSV";
             PrintPostedJEDetailRpt("Account Number", "", "", "???????????????", 0, 0, 0, 0, "", "", "0", "0",
                                    "0", "0", "0", "0", "0", "0", "0", 0, "K:\\REPORTS\\GL\\PJE.PDF", "Y", "",
                                    "");
         }},
        {"MonthlyTotals", "GL01", [] { DisplayMonthlyTrialBalance(8); }},
        {"MonthlyTrialBalance", "GL02",
         [] {
             const std::string f = "0";
             PrintMonthlyTrialBalance(8, "N", "", "", "???????????????", f, f, f, f, f, f, f, f, f, 0, 2025,
                                      "K:\\REPORTS\\GL\\MTB.PDF", "Y", 1, "C:\\MTB.CSV");
         }},
        {"GeneralLedger", "GL01",
         [] {
             ::module::GLO.EMAILPDF = "N";
             PrintGeneralLedgerReport(7, 13, "N", "", "", "???????????????", "0", "0", "0", "0", "0", "0",
                                      "0", "0", "0", "N", "0", "K:\\REPORTS\\GL\\GL.PDF", "Y", 1,
                                      "C:\\GL.CSV");
         }},
    };
    return all;
}

class CutLedgerFileTest : public ledger::test::LedgerTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    // A ledger of some hundred pages, written in one transaction: 200 accounts, their net changes
    // of every month, and 6 lines each in August.
    CutLedgerFileTest() {
        company(6);
        STRAN::TRANSACTIONMANAGER t;
        for (FILEMANAGER* f : {&ACCESS.GL01, &ACCESS.GL02, &ACCESS.GL13})
            t.ADDFILE(*f);
        EXPECT_EQ(t.BEGINLOGOUT(), 0);
        for (int a = 0; a < 200; ++a) {
            const std::string number = std::to_string(1000 + a);
            account(number.c_str(), ("Account " + number).c_str(), "100.00");
            for (int pm = 1; pm <= 12; ++pm)
                net_change(number.c_str(), pm, pm == 8 ? "6.00" : "0");
            for (int l = 0; l < 6; ++l)
                line(number.c_str(), 8, 1 + l, l % 2 ? "-1.00" : "2.00", "JE", "B1",
                     "A line long enough to fill");
        }
        EXPECT_EQ(t.COMMIT(), 0);
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        // Every page goes into the file itself (the log is folded in when the last connection
        // closes), so the cut takes what the walk has not read yet.
        close_ledger();
        for (FILEMANAGER* f : {&ACCESS.GL01, &ACCESS.GL02, &ACCESS.GL04, &ACCESS.GL13})
            f->OPEN();
    }
};

} // namespace

TEST_P(CutLedgerFileTest, DISABLED_ARunOverACutFileEndsOnTheDriversError) {
    const ReportRun& run = runs()[GetParam()];
    kov::test::cut_database_at_next(kov::company_database().database, run.cut_file, 10);
    screen_.on("DisplayMonthlyTrialBalance").click("?Cancel"); // should the totals ever show
    run.report();
    EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled);
    ASSERT_FALSE(screen_.messages().empty());
    const std::string text = screen_.messages().back().request.text;
    EXPECT_EQ(screen_.messages().back().request.caption, "Record Retrieval Error") << text;
    EXPECT_NE(text.find("(database disk image is malformed (11))"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Reports, CutLedgerFileTest, ::testing::Range<std::size_t>(0, runs().size()),
                         [](const auto& info) { return std::string(runs()[info.param].name); });

TEST(CutLedgerFile, EveryReportEndsOnError90AndNeverOnASignal) {
    for (const ReportRun& run : runs()) {
        const int status = kov::test::run_test_in_child(
            std::string("Reports/CutLedgerFileTest.DISABLED_ARunOverACutFileEndsOnTheDriversError/") +
            run.name);
        EXPECT_TRUE(kov::test::passed(status))
            << run.name
            << (WIFSIGNALED(status) ? ": ended on signal " + std::to_string(WTERMSIG(status)) : ": failed");
    }
}
