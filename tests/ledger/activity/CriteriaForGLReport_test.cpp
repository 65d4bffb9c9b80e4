// The general ledger criteria window driven headless: its checks, the e-mail switch, settings
// read back and saved, and the PDF mailed through the mail client only when the run wrote it.
#include "common/LibraryGlobals.h"
#include "common/ReportOutput.h"
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/ModuleVariables.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Window.h"
#include "tests/ledger/common/LedgerFixture.h"
#include "tests/support/KitTestSupport.h"

using namespace activity;

namespace {

// Sets up company 6 with the REPORTS\RPTINI and REPORTS\GL folders, puts a script named xdg-email
// that records its arguments into bin_, and fixes the clock at 9:00 on 12/14/2026. The fixed date
// makes the default post month 12 and makes PDF names start with MYGENLEDGER261214. The suite
// settings map drive K to the data folder and C to the CSV folder, and name xdg-email as the mail
// composer.
class GLCriteriaTest : public ledger::test::LedgerTest {
protected:
    GLCriteriaTest() {
        company(6);
        std::filesystem::create_directories(data_.path() / "REPORTS" / "RPTINI");
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        kov::test::write_script(bin_.path() / "xdg-email", kov::test::capture_script);
        kov::set_fixed_now(kov::date_of(12, 14, 2026), kov::time_of(9, 0));
    }
    // Restores the real clock and clears MOD.DATEFROM and MOD.DATETO, globals that the window's
    // date entries write into, so no test sees another's dates.
    ~GLCriteriaTest() override {
        kov::clear_fixed_now();
        MOD.DATEFROM = MOD.DATETO = 0;
    }
    // True once the recorded-arguments file exists, that is once a run has called the composer
    // script.
    bool mailed() const { return std::filesystem::exists(bin_.path() / "xdg-email.args"); }

    // Declared before path_, which is built from bin_.path(); members initialise in declaration
    // order.
    kov::test::TempFolder bin_{"bin"};
    kov::test::ScopedPathPrefix path_{bin_.path()};
    kov::test::ScopedSuiteSettings mail_settings_{
        "[Drives]\nK=" + data_.path().string() + "\nC=" + csv_.path().string() +
        "\n[Folders]\nIni=" + ini_.path().string() + "\n[Mail]\nCompose=xdg-email\n"};
};

// One control id and the text typed into it.
struct Typed {
    const char* control;
    const char* text;
};

} // namespace

// Each row types into the listed controls, clicks the run button and expects one message with the
// given text and caption, then the focus on the named control. A from-date alone, or one after the
// to-date, is refused with the focus on the from-date. A mask together with a last account is
// refused with the focus on the first account.
TEST_F(GLCriteriaTest, ChecksInTheirOrderWithMessageCaptionIconAndFocus) {
    struct Case {
        std::vector<Typed> typed;
        const char* button;
        const char* message;
        const char* caption;
        const char* focus;
    } cases[] = {
        {{{"?MOD:DATEFROM", "8/01/2025"}},
         "?Print",
         "Enter Valid Date Range",
         "Invalid Entry",
         "?MOD:DATEFROM"},
        {{{"?MOD:DATEFROM", "8/01/2025"}, {"?MOD:DATETO", "7/01/2025"}},
         "?Print",
         "Enter Valid Date Range",
         "Invalid Entry",
         "?MOD:DATEFROM"},
        {{{"?LOC:GLRPTACCT2", "0500"}},
         "?Print",
         "Cannot Have Both a Mask and a Range",
         "Invalid Entry",
         "?LOC:GLRPTACCT1"},
    };
    account("0500", "Petty cash", "0");
    for (const Case& c : cases) {
        // A fresh headless display per row, so messages, failures and queued steps from one row do
        // not reach the next.
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        kov::HeadlessSteps steps = screen.on("CriteriaForGLReport");
        for (const Typed& t : c.typed)
            steps.type(t.control, t.text);
        // Only the mask-and-range row also fills the mask, picked by its expected message, so that
        // it has both a mask and a range.
        if (std::string_view(c.message) == "Cannot Have Both a Mask and a Range")
            steps.type("?LOC:GLRPTMASK", "0??");
        // The inspect step runs after the refused click and before Cancel, so it captures where
        // the check put the focus.
        steps.click(c.button)
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .click("?Cancel");
        screen.expect_message(c.message).answer(1);
        CriteriaForGLReport();
        ASSERT_EQ(screen.messages().size(), 1u) << c.message;
        EXPECT_EQ(screen.messages()[0].request.caption, c.caption) << c.message;
        EXPECT_EQ(focus, c.focus) << c.message;
        EXPECT_TRUE(screen.failures().empty()) << c.message << ::testing::PrintToString(screen.failures());
        // Typed dates stay in the module globals after the window closes; clearing them keeps the
        // next row's dates blank.
        MOD.DATEFROM = MOD.DATETO = 0;
    }
}

// With a post month refused, Cancel still closes the window and Help still opens: neither asks
// the post month's check again.
TEST_F(GLCriteriaTest, CancelAndHelpActWhileAPostMonthIsRefused) {
    // An empty post month that is tabbed out of is refused as month 0. In both passes the refusal
    // must appear once, showing that Cancel and Help do not rerun the check; with Help there is
    // one more message, its page or the reason there is none.
    for (bool help : {false, true}) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        kov::HeadlessSteps steps = screen.on("CriteriaForGLReport");
        steps.type("?LOC:GLRPTPM1", "").press(kov::TabKey);
        if (help) steps.click("?Help");
        steps.click("?Cancel");
        CriteriaForGLReport();
        int refusals = 0;
        for (const auto& m : screen.messages())
            refusals += m.request.text == "Post Month 0 is Not Valid.";
        EXPECT_EQ(refusals, 1) << (help ? "Help" : "Cancel");
        EXPECT_EQ(screen.messages().size(), help ? 2u : 1u) << "Help shows its page or says why not";
        // Compares the window's final focus number with the post month control's, both read after
        // CriteriaForGLReport returned.
        EXPECT_EQ(screen.window("CriteriaForGLReport")->focus,
                  screen.window("CriteriaForGLReport")->find("?LOC:GLRPTPM1")->state.number)
            << "the refused field kept the focus to the end";
    }
}

// Help between a refused post month and a run button lets nothing through: the run button asks
// the post month's check again and no report runs on month 19.
TEST_F(GLCriteriaTest, HelpLeavesARefusedPostMonthRefusedForTheRunButtons) {
    // For each run button, month 19 is refused on Tab, Help is clicked, then the button is
    // clicked. The button must refuse month 19 again, giving two refusals plus Help's message,
    // three in all, and leave the focus on the last post month.
    for (const char* button : {"?Print", "?Preview", "?PDF"}) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        screen.on("CriteriaForGLReport")
            .type("?LOC:GLRPTPM1", "1")
            .type("?LOC:GLRPTPM2", "19")
            .press(kov::TabKey)
            .click("?Help")
            .click(button)
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .click("?Cancel");
        CriteriaForGLReport();
        std::vector<std::string> texts;
        for (const auto& m : screen.messages())
            if (m.request.text.rfind("There is no help page", 0) != 0) texts.push_back(m.request.text);
        EXPECT_EQ(texts,
                  (std::vector<std::string>{"Post Month 19 is Not Valid.", "Post Month 19 is Not Valid."}))
            << button;
        EXPECT_EQ(screen.messages().size(), 3u) << button << ": Help shows its page or says why not";
        EXPECT_EQ(focus, "?LOC:GLRPTPM2") << button;
    }
}

// Fiscal order starts after the year-end month. With a year ending in 12 it runs 1 to 12 then 13
// to 18, so 12 through 1 and 13 through 12 are refused and 1 through 13 passes. With a year ending
// in 6 it runs 7 to 12, 1 to 6, then 13 to 18, so 1 through 12 and 18 through 13 are refused while
// 12 through 1 and 6 through 6 pass.
TEST_F(GLCriteriaTest, AFirstPostMonthAfterTheLastInFiscalOrderIsRefused) {
    // Months 13-18 follow the year's last month; a run that passes goes on to the report (which
    // finds no account here).
    struct Case {
        int fiscal_end;
        const char *first, *last, *button;
        // Picks which single message is expected; only refused rows go on to check caption, icon
        // and focus.
        bool refused;
        const char* caption;
    } cases[] = {
        {12, "12", "1", "?Print", true, "Invalid Entry"},
        {12, "12", "1", "?Preview", true, ""},
        {12, "13", "12", "?PDF", true, ""},
        {12, "1", "13", "?Print", false, ""},
        {6, "1", "12", "?Print", true, "Invalid Entry"},
        {6, "12", "1", "?Print", false, ""},
        {6, "6", "6", "?Print", false, ""},
        {6, "18", "13", "?Print", true, "Invalid Entry"},
    };
    for (const Case& c : cases) {
        // The year-end month is read from the GL04 record, so each row fetches it, sets
        // COM.FiscalYearEndMonth and writes it back; both calls must return 0.
        ASSERT_EQ(ACCESS.GL04.TRYFETCHFIRST(), 0);
        COM.FiscalYearEndMonth = c.fiscal_end;
        ASSERT_EQ(ACCESS.GL04.UPDATE(), 0);
        const std::string what = std::to_string(c.fiscal_end) + ": " + c.first + " through " + c.last;
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        screen.on("CriteriaForGLReport")
            .type("?LOC:GLRPTPM1", c.first)
            .type("?LOC:GLRPTPM2", c.last)
            .click(c.button)
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .click("?Cancel");
        screen
            .expect_message(c.refused ? "Beginning Post Month Comes After Ending Post Month"
                                      : "Nothing to Print.")
            .answer(1);
        CriteriaForGLReport();
        ASSERT_EQ(screen.messages().size(), 1u) << what;
        EXPECT_TRUE(screen.failures().empty()) << what << ::testing::PrintToString(screen.failures());
        if (!c.refused) continue;
        EXPECT_EQ(screen.messages()[0].request.caption, c.caption) << what;
        // Print's refusal carries the Invalid Entry caption with the information icon; the Preview
        // and PDF rows expect an empty caption and no icon.
        EXPECT_EQ(screen.messages()[0].request.icon,
                  *c.caption ? kov::MessageIcon::Information : kov::MessageIcon::None)
            << what;
        EXPECT_EQ(focus, "?LOC:GLRPTPM1") << what;
    }
}

// The printer line names the PDF file without its folder whenever [Print] ToPdf is set, even when
// a system printer exists, and otherwise names the system printer. A long file name shows only its
// first 17 characters, a-print-file-with.
TEST_F(GLCriteriaTest, SelectedPrinterNamesWherePrintGoes) {
    struct Case {
        const char* print_to_pdf; // the settings' "[Print] ToPdf"
        const char* printer;      // the system's printer
        const char* line;
    } cases[] = {
        {"", "Office Laser", "Selected Printer: Office Laser"},
        {"out/print.pdf", "", "Selected Printer: PDF: print.pdf"},
        {"out/print.pdf", "Office Laser", "Selected Printer: PDF: print.pdf"},
        {"out/a-print-file-with-a-long-name.pdf", "", "Selected Printer: PDF: a-print-file-with"},
    };
    for (const Case& c : cases) {
        // Replaces the fixture's settings for this row only; this text has no [Mail] section.
        kov::test::ScopedSuiteSettings settings("[Drives]\nK=" + data_.path().string() +
                                                "\nC=" + csv_.path().string() +
                                                "\n[Print]\nToPdf=" + c.print_to_pdf + "\n");
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        screen.set_printer_name(c.printer);
        std::string line;
        screen.on("CriteriaForGLReport")
            .inspect([&](kov::Window& w) { line = kov::clip(w.control("?LOC:PRINTERNAME").text); })
            .click("?Cancel");
        CriteriaForGLReport();
        EXPECT_EQ(line, c.line) << c.print_to_pdf << " " << c.printer;
        EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    }
}

// VORNEX.INI supplies the saved e-mail address and EXCL=N. The first visit runs with no account,
// so the PDF run writes no file and the composer is never called. The second visit, after account
// 1000 is added, must call it with the address, the subject and the PDF's path, and the run's save
// must leave EXCL at N.
TEST_F(GLCriteriaTest, EmailSwitchDisablesPrintAndAPdfRunMailsOnlyAWrittenPdf) {
    kov::test::write_file(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI",
                          "[GLRPT]\nEXCL=N\nEMAIL=accountant@kov.example\n");
    // No account: nothing is written, so nothing is mailed.
    screen_.on("CriteriaForGLReport")
        .inspect([](kov::Window& w) {
            // The saved address is shown but stays disabled until the e-mail switch is on; the
            // first post month defaults to 12 from the fixed clock.
            EXPECT_EQ(kov::clip(w.control("?GLO:EMAILADDRESS").text), "accountant@kov.example");
            EXPECT_TRUE(w.control("?GLO:EMAILADDRESS").disabled);
            EXPECT_EQ(kov::clip(w.control("?LOC:GLRPTPM1").text), "12") << "the month of today";
        })
        .click("?GLO:EMAILPDF")
        .inspect([](kov::Window& w) {
            // Turning e-mail on disables Print and lets the address be edited.
            EXPECT_TRUE(w.control("?Print").disabled);
            EXPECT_FALSE(w.control("?GLO:EMAILADDRESS").disabled);
        })
        .click("?PDF")
        .click("?Cancel");
    CriteriaForGLReport();
    EXPECT_FALSE(mailed());

    account("1000", "Cash", "100.00");
    // screen_ is the fixture's display; this queues a second visit to the window, played by the
    // next CriteriaForGLReport call.
    screen_.on("CriteriaForGLReport").click("?GLO:EMAILPDF").click("?PDF").click("?Cancel");
    CriteriaForGLReport();
    ASSERT_TRUE(mailed());
    // The script's record is split at NUL bytes, one entry per argument.
    const std::vector<std::string> args = kov::test::split_nul(read_file(bin_.path() / "xdg-email.args"));
    EXPECT_NE(std::find(args.begin(), args.end(), "accountant@kov.example"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(), "General Ledger Report"), args.end());
    // The name is MYGENLEDGER, the fixed date as 261214, then 001, the first number of the day not
    // yet taken by a file, then 01.
    EXPECT_NE(std::find(args.begin(), args.end(),
                        (data_.path() / "REPORTS" / "GL" / "MYGENLEDGER26121400101.PDF").string()),
              args.end())
        << ::testing::PrintToString(args);
    EXPECT_EQ(kov::IniFile(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI").read("GLRPT", "EXCL", "?"),
              "N");
}

namespace {
// The control's text without the blanks around it.
std::string text_of(kov::Window& w, const char* control) {
    // clip drops trailing blanks and remove_prefix the leading ones; for an all-blank text
    // find_first_not_of gives npos, which min caps at the size, leaving an empty string.
    std::string_view t = kov::clip(w.control(control).text);
    t.remove_prefix(std::min(t.find_first_not_of(' '), t.size()));
    return std::string(t);
}
std::string focus_of(kov::Window& w) {
    return w.control(w.focus()).id;
}
} // namespace

// One pass through the window's fill rules, a cancelled and an accepted account look-up, the
// calendar, and a PDF run that also writes C:\LEDGER.CSV. The windows below are queued in the
// order the steps open them.
TEST_F(GLCriteriaTest, FillRulesLookupsCalendarAndTheCsvFileOfARun) {
    account("1000", "Cash", "100.00");
    account("2000", "Payables", "-100.00");
    account("3000", "Equity", "0");
    for (const char* a : {"1000", "2000", "3000"})
        for (int pm = 1; pm <= 13; ++pm)
            net_change(a, pm, "0");
    // A -5.00 JE line on account 2000 on 7/03, whose description holds a comma and quotes, to
    // check the CSV's quoting.
    line("2000", 7, 3, "-5.00", "JE", "B1", "Entry, \"one\"");
    screen_.on("CriteriaForGLReport")
        .inspect([](kov::Window& w) {
            EXPECT_TRUE(w.control("?LOC:CSVFOLDER").disabled);
            EXPECT_TRUE(w.control("?FolderButton").disabled);
            EXPECT_EQ(text_of(w, "?LOC:CSVFOLDER"), "K:\\");
            EXPECT_EQ(text_of(w, "?LOC:FILEFORCSV"), "GLGL01.CSV");
        })
        .type("?LOC:GLRPTPM1", "7")
        // The first account fills a blank last one.
        .type("?LOC:GLRPTACCT1", "1000")
        .focus("?LOC:GLRPTMASK")
        .inspect([](kov::Window& w) { EXPECT_EQ(text_of(w, "?LOC:GLRPTACCT2"), "1000"); })
        // Not in the chart: the look-up offers one; cancelled, the focus goes back to the entry.
        .type("?LOC:GLRPTACCT2", "1500")
        .focus("?LOC:GLRPTMASK")
        .inspect([](kov::Window& w) { EXPECT_EQ(focus_of(w), "?LOC:GLRPTACCT2"); })
        // The look-up button opens on the typed account (2000, the second row); 3000 is chosen.
        .click("?LookupAcct2")
        .inspect([](kov::Window& w) { EXPECT_EQ(text_of(w, "?LOC:GLRPTACCT2"), "3000"); })
        // Entering an empty to-date fills it with the from-date; the calendar moves it on a week.
        .type("?MOD:DATEFROM", "7/01/2025")
        .focus("?MOD:DATETO")
        .inspect([](kov::Window& w) { EXPECT_EQ(text_of(w, "?MOD:DATETO"), "7/01/2025"); })
        .click("?CalTo")
        .inspect([](kov::Window& w) { EXPECT_EQ(text_of(w, "?MOD:DATETO"), "7/08/2025"); })
        .click("?LOC:CSVFILE")
        .inspect([](kov::Window& w) {
            EXPECT_FALSE(w.control("?LOC:CSVFOLDER").disabled);
            EXPECT_FALSE(w.control("?LOC:FILEFORCSV").disabled);
            EXPECT_FALSE(w.control("?FolderButton").disabled);
        })
        .type("?LOC:CSVFOLDER", "C:")
        .type("?LOC:FILEFORCSV", "LEDGER.CSV")
        .click("?PDF")
        .click("?Cancel");
    screen_.expect_message("PDF File Created in REPORTS\\GL Folder.").answer(1);
    // First browse, raised by typing 1500: closing it cancels the look-up.
    screen_.on("BROWSECOA2").click("?Close");
    int opened_on = 0;
    // Second browse, from the look-up button: records the row selected on opening, then picks row
    // 3, account 3000.
    screen_.on("BROWSECOA2")
        .inspect([&](kov::Window& w) { opened_on = w.selection(w.number("?Browse:1")); })
        .pick_row("?Browse:1", 3)
        .click("?Select");
    // Captures the calendar's caption; Down then OK gives the to-date checked below.
    std::string calendar_title;
    screen_.on("Select a Date")
        .inspect([&](kov::Window& w) { calendar_title = w.caption(); })
        .press(kov::DownKey)
        .click("?OK");
    CriteriaForGLReport();
    EXPECT_EQ(opened_on, 2);
    EXPECT_EQ(calendar_title, "Select a Date");
    EXPECT_EQ(MOD.DATEFROM, kov::date_of(7, 1, 2025));
    EXPECT_EQ(MOD.DATETO, kov::date_of(7, 8, 2025));
    // Only 1000 and 2000 get a balance-forward row. The -5.00 line shows as 5.00, and 2000 ends at
    // -105.00, its -100.00 forward less 5.00. Quotes inside a field are doubled and each row ends
    // in CRLF.
    EXPECT_EQ(read_file(csv_.path() / "LEDGER.CSV"),
              "\"BalanceForward\",\"1000\",\"Cash\",\"100.00\"\r\n"
              "\"BalanceForward\",\"2000\",\"Payables\",\"-100.00\"\r\n"
              "\"Detail\",\"2000\",\"7/03/25\",\"Entry, \"\"one\"\"\",\"\",\"B1\",\"JE\",\"\",\"5.00\"\r\n"
              "\"JournalTotal\",\"2000\",\"0.00\",\"5.00\",\"-105.00\"\r\n")
        << "3000 has no balance and no activity: excluded";
    // The run saves the CSV folder and file under GLCSV in CSVGL.INI with the suffix 01, and saves
    // PMSUB=N in VORNEX.INI because the month-subtotal box was left off.
    kov::IniFile csv(ini_.path() / "CSVGL.INI");
    EXPECT_EQ(csv.read("GLCSV", "GLRPTFOLDER01", "?"), "C:");
    EXPECT_EQ(csv.read("GLCSV", "GLRPTFILE01", "?"), "LEDGER.CSV");
    EXPECT_EQ(kov::IniFile(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI").read("GLRPT", "PMSUB", "?"),
              "N");
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

// What the window's boxes and entries say reaches the report whole: the run from the window
// writes the CSV the exported report writes for the same criteria.
TEST_F(GLCriteriaTest, TheWindowsRunIsTheReportsOnTheSameCriteria) {
    // The window's CSV must lack JE lines, keep the CD ones and list 3000 despite its zero
    // balance. The direct call with matching criteria writes C:\EXPORT.CSV into the same CSV
    // folder, and the two files must be equal.
    account("1000", "Cash", "100.00");
    account("2000", "Payables", "-100.00");
    account("3000", "Equity", "0");
    for (const char* a : {"1000", "2000", "3000"})
        for (int pm = 1; pm <= 13; ++pm)
            net_change(a, pm, "0");
    line("1000", 7, 3, "200.00", "JE", "B1", "Cash sale");
    line("1000", 7, 5, "-50.00", "CD", "B2", "Rent");
    line("2000", 7, 3, "-200.00", "JE", "B1", "Cash sale");
    line("2000", 7, 5, "50.00", "CD", "B2", "Rent");
    screen_.on("CriteriaForGLReport")
        .type("?LOC:GLRPTPM1", "7")
        .type("?LOC:GLRPTPM2", "7")
        .click("?LOC:GLRPTEXCL")   // zero balances listed
        .click("?LOC:PMSUBTOTALS") // with month subtotals
        .click("?LOC:GLRPTCD")     // the cash disbursements only
        .click("?LOC:CSVFILE")
        .type("?LOC:CSVFOLDER", "C:")
        .type("?LOC:FILEFORCSV", "WINDOW.CSV")
        .click("?PDF")
        .click("?Cancel");
    screen_.expect_message("PDF File Created in REPORTS\\GL Folder.").answer(1);
    CriteriaForGLReport();
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
    const std::string from_window = read_file(csv_.path() / "WINDOW.CSV");
    EXPECT_EQ(from_window.find("\"JE\""), std::string::npos) << from_window;
    EXPECT_NE(from_window.find("\"CD\""), std::string::npos) << from_window;
    EXPECT_NE(from_window.find("\"3000\""), std::string::npos) << from_window;
    PrintGeneralLedgerReport(7, 7, "N", "", "", "???????????????", "0", "0", "1", "0", "0", "0", "0", "0",
                             "0", "Y", "0", "K:\\REPORTS\\GL\\GL.PDF", "Y", 1, "C:\\EXPORT.CSV");
    EXPECT_EQ(read_file(csv_.path() / "EXPORT.CSV"), from_window);
}

// The first preview is left without a PDF and mails nothing. The second creates its PDF on exit;
// that PDF is mailed with the address, subject and body text, and ::module::PreviewPdfRequested is
// back at 0 afterwards. The two PRINTPREVIEW visits are queued in the order the previews open
// them.
TEST_F(GLCriteriaTest, PreviewMailsOnlyWhatCreatePdfOnExitWrote) {
    account("1000", "Cash", "100.00");
    for (int pm = 1; pm <= 13; ++pm)
        net_change("1000", pm, "0");
    kov::test::write_file(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI",
                          "[GLRPT]\nEMAIL=accountant@kov.example\n");
    // The fixed clock fixes the PDF's name, so its path can be built before the run.
    const std::string pdf = (data_.path() / "REPORTS" / "GL" / "MYGENLEDGER26121400101.PDF").string();
    screen_.on("CriteriaForGLReport")
        .click("?GLO:EMAILPDF")
        .click("?Preview")
        .inspect([&](kov::Window&) { EXPECT_FALSE(mailed()) << "a preview without a PDF mails nothing"; })
        .click("?Preview")
        .inspect([&](kov::Window&) { EXPECT_EQ(::module::PreviewPdfRequested, 0); })
        .click("?Cancel");
    screen_.on("PRINTPREVIEW").click("?Exit");
    screen_.on("PRINTPREVIEW").click("?CreatePdf").click("?Exit");
    CriteriaForGLReport();
    ASSERT_TRUE(mailed());
    const std::vector<std::string> args = kov::test::split_nul(read_file(bin_.path() / "xdg-email.args"));
    for (const std::string& expected :
         {std::string("accountant@kov.example"), std::string("General Ledger Report"),
          std::string("General Ledger Report Attached"), pdf})
        EXPECT_NE(std::find(args.begin(), args.end(), expected), args.end())
            << expected << ::testing::PrintToString(args);
    // The mailed path must be a real, non-empty file.
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

// With numbers 001 through 999 of the day's names already on disk, Preview and PDF each stop at
// one message before any other window opens. Nothing is mailed and VORNEX.INI is never created, so
// settings are saved only for a run that goes ahead.
TEST_F(GLCriteriaTest, AllNamesOfTheDayTakenRunsNothing) {
    account("1000", "Cash", "100.00");
    for (int n = 1; n <= 999; ++n) {
        char name[40];
        // %03d zero-pads n, giving MYGENLEDGER26121400101.PDF through MYGENLEDGER26121499901.PDF.
        std::snprintf(name, sizeof name, "MYGENLEDGER261214%03d01.PDF", n);
        kov::test::write_file(data_.path() / "REPORTS" / "GL" / name, "x");
    }
    for (const char* button : {"?Preview", "?PDF"}) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        screen.on("CriteriaForGLReport").click("?GLO:EMAILPDF").click(button).click("?Cancel");
        screen.expect_message("You Have 999 reports with this name. Erase/Move some and try again.")
            .answer(1);
        CriteriaForGLReport();
        EXPECT_EQ(screen.messages().size(), 1u) << button;
        // Only the criteria window in the list of windows shown means no preview or report window
        // came up.
        EXPECT_EQ(screen.windows_shown(), std::vector<std::string>{"CriteriaForGLReport"}) << button;
        EXPECT_TRUE(screen.failures().empty()) << button << ::testing::PrintToString(screen.failures());
    }
    EXPECT_FALSE(mailed());
    EXPECT_FALSE(std::filesystem::exists(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI"))
        << "nothing ran, nothing is saved";
}
