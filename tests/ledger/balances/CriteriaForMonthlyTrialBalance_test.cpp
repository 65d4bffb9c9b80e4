// The monthly trial balance window driven headless: its checks in their order, the first account
// filling the last, the e-mail switch, the PDF mailed only when the run wrote it, the settings
// read back and saved, the CSV path handed to the report.
#include "common/LibraryGlobals.h"
#include "ledger/balances/TrialBalances.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Window.h"
#include "resources/ledger/CriteriaForMonthlyTrialBalance.h"
#include "tests/ledger/common/LedgerFixture.h"
#include "tests/support/KitTestSupport.h"

namespace {

// Drives the CriteriaForMonthlyTrialBalance window through a headless display: each test queues
// steps and message answers first, then calls the procedure, which plays them. The fixture puts a
// folder first on PATH holding an xdg-email script whose arguments end up in xdg-email.args, so
// mailed() tells whether a run mailed anything. Suite settings map drive K to data_ and drive C to
// csv_, name the ini folder and make xdg-email the mail command. The clock is fixed so the window
// opens on month 3 of 2026, and ini() names the file where report settings are read and saved.
class MTBCriteriaTest : public ledger::test::LedgerTest {
protected:
    MTBCriteriaTest() {
        // The company number is passed as the fixture API expects.
        company(6);
        std::filesystem::create_directories(data_.path() / "REPORTS" / "RPTINI");
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        kov::test::write_script(bin_.path() / "xdg-email", kov::test::capture_script);
        // The same PDF name is expected across tests, and the opening month check reads " 3".
        kov::set_fixed_now(kov::date_of(3, 14, 2026), kov::time_of(9, 0));
    }
    ~MTBCriteriaTest() override { kov::clear_fixed_now(); }
    bool mailed() const { return std::filesystem::exists(bin_.path() / "xdg-email.args"); }
    std::filesystem::path ini() const { return data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI"; }

    // Members initialize in declaration order, so bin_ exists before path_ puts it on PATH; data_,
    // csv_ and ini_ come from the base class and are ready when mail_settings_ is built.
    kov::test::TempFolder bin_{"bin"};
    kov::test::ScopedPathPrefix path_{bin_.path()};
    kov::test::ScopedSuiteSettings mail_settings_{
        "[Drives]\nK=" + data_.path().string() + "\nC=" + csv_.path().string() +
        "\n[Folders]\nIni=" + ini_.path().string() + "\n[Mail]\nCompose=xdg-email\n"};
};

// A control id and the text to type into it, applied in order.
struct Typed {
    const char* control;
    const char* text;
};

} // namespace

// Each case triggers one refusal: a first account above the last, a mask together with a range,
// and an exclusion answer other than Y or N.
TEST_F(MTBCriteriaTest, ChecksInTheirOrderWithMessageAndFocus) {
    account("0500", "Petty cash", "0");
    account("0600", "Float", "0");
    struct Case {
        std::vector<Typed> typed;
        const char* message;
        const char* focus;
    } cases[] = {
        {{{"?LOC:TrialAcct1", "0600"}, {"?LOC:TrialAcct2", "0500"}},
         "Invalid Account Number Range",
         "?LOC:TrialAcct1"},
        {{{"?LOC:TrialAcct1", "0500"}, {"?LOC:TRIALMASK", "0??"}},
         "Cannot Have Both a Mask and a Range",
         "?LOC:TrialAcct1"},
        {{{"?LOC:EXCLUDEZERO", "X"}}, "Enter Y or N for Excluding Zero Accounts", "?LOC:EXCLUDEZERO"},
    };
    for (const Case& c : cases) {
        // A fresh display per case keeps each case's messages apart.
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        kov::HeadlessSteps steps = screen.on("CriteriaForMonthlyTrialBalance");
        for (const Typed& t : c.typed)
            steps.type(t.control, t.text);
        // Focus is read after Preview is refused and before Cancel, so it shows where the refusal
        // put it.
        steps.click("?Preview")
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .click("?Cancel");
        screen.expect_message(c.message).answer(1);
        CriteriaForMonthlyTrialBalance();
        // A post month outside 1-18 is refused when the field is left as well.
        ASSERT_FALSE(screen.messages().empty()) << c.message;
        EXPECT_EQ(screen.messages().back().request.text, c.message);
        EXPECT_EQ(screen.messages().back().request.caption, "Invalid Entry") << c.message;
        EXPECT_EQ(focus, c.focus) << c.message;
        EXPECT_TRUE(screen.failures().empty()) << c.message << ::testing::PrintToString(screen.failures());
    }
    EXPECT_FALSE(std::filesystem::exists(ini())) << "a refused run saves nothing";
}

// Typing into PRINTYEAR leaves TRIALPM, which runs its check. The month is then retyped as 4, and
// only one message is allowed, so the valid value raises none.
TEST_F(MTBCriteriaTest, PostMonthOutsideOneToEighteenKeepsTheFocus) {
    for (const char* typed : {"0", "19"}) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        screen.on("CriteriaForMonthlyTrialBalance")
            .type("?LOC:TRIALPM", typed)
            .type("?LOC:PRINTYEAR", "2026")
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .type("?LOC:TRIALPM", "4")
            .type("?LOC:PRINTYEAR", "2026")
            .click("?Cancel");
        screen.expect_message("Post Month " + std::string(typed) + " is Not Valid.").answer(1);
        CriteriaForMonthlyTrialBalance();
        ASSERT_EQ(screen.messages().size(), 1u) << typed;
        EXPECT_EQ(screen.messages()[0].request.caption, "Invalid Entry");
        EXPECT_EQ(focus, "?LOC:TRIALPM") << typed;
        EXPECT_TRUE(screen.failures().empty()) << typed << ::testing::PrintToString(screen.failures());
    }
}

TEST_F(MTBCriteriaTest, OpensOnTodayFillsTheLastAccountAndRunsToTheCsvFile) {
    account("1000", "Cash", "100.00");
    account("2000", "Payables", "-100.00");
    // The saved EXCL answer is read back into the exclusion field when the window opens.
    kov::test::write_file(ini(), "[MTBRPT]\nEXCL=N\n");
    screen_.on("CriteriaForMonthlyTrialBalance")
        .inspect([](kov::Window& w) {
            EXPECT_EQ(kov::clip(w.control("?LOC:TRIALPM").text), " 3") << "the month of today";
            EXPECT_EQ(kov::clip(w.control("?LOC:PRINTYEAR").text), "2026");
            EXPECT_EQ(kov::clip(w.control("?LOC:EXCLUDEZERO").text), "N");
            // The CSV folder field stays disabled until the CSVFILE box is checked.
            EXPECT_TRUE(w.control("?LOC:CSVFOLDER").disabled);
        })
        .type("?LOC:TrialAcct1", "1000")
        .focus("?LOC:TRIALMASK")
        .inspect([](kov::Window& w) { EXPECT_EQ(kov::clip(w.control("?LOC:TrialAcct2").text), "1000"); })
        .click("?LOC:CSVFILE")
        .inspect([](kov::Window& w) { EXPECT_FALSE(w.control("?LOC:CSVFOLDER").disabled); })
        .type("?LOC:CSVFOLDER", "C:")
        .type("?LOC:FILEFORCSV", "TB.CSV")
        .click("?PDF")
        .click("?Cancel");
    screen_.expect_message("PDF File Created in KOVT7DAT\\REPORTS\\GL Folder.").answer(1);
    CriteriaForMonthlyTrialBalance();
    // The range 1000 to 1000 leaves out Payables; with no activity, the debit and credit columns
    // are empty.
    EXPECT_EQ(
        read_file(csv_.path() / "TB.CSV"),
        "\"Account #\",\"Account Description\",\"Beginning Balance\",\"Current Debits\","
        "\"Current Credits\",\"Ending Balance\"\r\n\"1000\",\"Cash\",\"100.00\",\"\",\"\",\"100.00\"\r\n");
    EXPECT_TRUE(std::filesystem::exists(data_.path() / "REPORTS" / "GL" / "MONTRIALBAL26031400101.PDF"));
    // EMAILPDF was never clicked, so creating the PDF mails nothing.
    EXPECT_FALSE(mailed());
    kov::IniFile saved(ini());
    EXPECT_EQ(saved.read("MTBRPT", "EXCL", "?"), "N");
    // The tooltips give the 80-character folder limit that the last test enforces.
    for (const auto& c : balances::CriteriaForMonthlyTrialBalanceWindow().controls) {
        if (c.id == "?LOC:CSVFOLDER") {
            EXPECT_EQ(c.tip, "Folder for this CSV file.  Up to 80 characters.");
        }
        if (c.id == "?LOC:FILEFORCSV") {
            EXPECT_EQ(c.tip, "File name for this CSV file. Up to 20 characters.");
        }
    }
}

TEST_F(MTBCriteriaTest, EmailSwitchDisablesPrintAndOnlyAWrittenPdfIsMailed) {
    // The mail address comes from the saved settings, not from typing.
    kov::test::write_file(ini(), "[MTBRPT]\nEMAIL=accountant@kov.example\n");
    // No account: the run writes no PDF, so nothing is mailed.
    screen_.on("CriteriaForMonthlyTrialBalance")
        .inspect([](kov::Window& w) { EXPECT_TRUE(w.control("?GLO:EMAILADDRESS").disabled); })
        .click("?GLO:EMAILPDF")
        .inspect([](kov::Window& w) {
            EXPECT_TRUE(w.control("?Print").disabled);
            EXPECT_FALSE(w.control("?GLO:EMAILADDRESS").disabled);
        })
        .click("?PDF")
        .click("?Cancel");
    // With no account the run writes no PDF, so mailed() stays false.
    screen_.expect_message("Nothing to Print.").answer(1);
    CriteriaForMonthlyTrialBalance();
    EXPECT_FALSE(mailed());

    account("1000", "Cash", "100.00");
    // The second run follows the same steps after an account exists and now mails the written PDF.
    screen_.on("CriteriaForMonthlyTrialBalance").click("?GLO:EMAILPDF").click("?PDF").click("?Cancel");
    CriteriaForMonthlyTrialBalance();
    ASSERT_TRUE(mailed());
    // The script's arguments are stored separated by NUL bytes.
    const std::vector<std::string> args = kov::test::split_nul(read_file(bin_.path() / "xdg-email.args"));
    for (const std::string& expected :
         {std::string("accountant@kov.example"), std::string("Trial Balance Report"),
          (data_.path() / "REPORTS" / "GL" / "MONTRIALBAL26031400101.PDF").string()})
        EXPECT_NE(std::find(args.begin(), args.end(), expected), args.end())
            << expected << ::testing::PrintToString(args);
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(MTBCriteriaTest, PreviewMailsOnlyWhatCreatePdfOnExitWroteAndTheSettingsAreKept) {
    account("1000", "Cash", "100.00");
    kov::test::write_file(ini(), "[MTBRPT]\nEMAIL=accountant@kov.example\nEXCL=N\n");
    screen_.on("CriteriaForMonthlyTrialBalance")
        .click("?GLO:EMAILPDF")
        .click("?LOC:CSVFILE")
        .type("?LOC:CSVFOLDER", "C:")
        .type("?LOC:FILEFORCSV", "TB.CSV")
        .type("?LOC:EXCLUDEZERO", "Y")
        .click("?Preview")
        .inspect([&](kov::Window&) { EXPECT_FALSE(mailed()) << "a preview without a PDF mails nothing"; })
        .click("?Preview")
        .click("?Cancel");
    // One handler is queued per preview, used in order: the first exits without a PDF, the second
    // creates one and exits.
    screen_.on("PRINTPREVIEW").click("?Exit");
    screen_.on("PRINTPREVIEW").click("?CreatePdf").click("?Exit");
    CriteriaForMonthlyTrialBalance();
    ASSERT_TRUE(mailed());
    const std::vector<std::string> args = kov::test::split_nul(read_file(bin_.path() / "xdg-email.args"));
    const std::string pdf = (data_.path() / "REPORTS" / "GL" / "MONTRIALBAL26031400101.PDF").string();
    EXPECT_NE(std::find(args.begin(), args.end(), pdf), args.end()) << ::testing::PrintToString(args);
    // The mailed PDF must actually hold content.
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    kov::IniFile saved(ini());
    // The typed Y replaces the saved N, and the saved address is kept.
    EXPECT_EQ(saved.read("MTBRPT", "EXCL", "?"), "Y");
    EXPECT_EQ(saved.read("MTBRPT", "EMAIL", "?"), "accountant@kov.example");
    // The CSV folder and file name are saved in CSVGL.INI in the ini folder, not in the report's
    // own file.
    kov::IniFile csv(ini_.path() / "CSVGL.INI");
    EXPECT_EQ(csv.read("GLCSV", "MTHTRIALFOLDER01", "?"), "C:");
    EXPECT_EQ(csv.read("GLCSV", "MTHTRIALFILE01", "?"), "TB.CSV");
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(MTBCriteriaTest, AFolderLongerThanItsFieldIsRefusedWhole) {
    // "C:\" plus 90 letters makes 93 characters, past the 80 the field takes.
    const std::string long_folder = "C:\\" + std::string(90, 'F');
    std::string shown;
    screen_.on("CriteriaForMonthlyTrialBalance")
        .click("?LOC:CSVFILE")
        .type("?LOC:CSVFOLDER", "C:\\KOVCSV")
        .click("?FolderButton")
        .inspect([&](kov::Window& w) { shown = std::string(kov::clip(w.control("?LOC:CSVFOLDER").text)); })
        .click("?Cancel");
    // The answer for the folder dialog that FolderButton opens.
    screen_.choose_folder(long_folder);
    screen_.expect_message("The folder name is longer than 80 characters.").answer(1);
    CriteriaForMonthlyTrialBalance();
    // The refused folder is not cut down to fit; the field keeps the folder typed before.
    EXPECT_EQ(shown, "C:\\KOVCSV");
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}
