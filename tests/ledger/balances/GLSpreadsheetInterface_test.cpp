// The spreadsheet interface: both export formats read back over a year running April to March,
// the window's checks, its failures (a write refused, a read of GL13 failing) and its settings.
#include "ledger/balances/NetChange.h"
#include "ledger/balances/SpreadsheetExport.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Window.h"
#include "tests/ledger/common/LedgerFixture.h"
#include "tests/support/FolderNames.h"

namespace {

using balances::BalanceKind;

// Fixture ledger shared by every test here: account 1000 with a record for each of the twelve
// months, 2000 with April and May only, and 3000 with one record whose sort month is 19. Tests
// that need more accounts add them in their own body.
class SpreadsheetTest : public ledger::test::LedgerTest {
protected:
    SpreadsheetTest() {
        company(3); // April to March: post month 4 is sort month 1
        // The folder report_ini() points into. The export test reads the saved format from its INI
        // file, and the refusal tests check that this file is still absent.
        std::filesystem::create_directories(data_.path() / "REPORTS" / "RPTINI");
        account("1000", "Cash", "1000.00");
        // 1000's prior-year beginning balance is 800 while its current one is 1000, so the
        // PriorYear cases start from 800: 803.00 in format A, 800.00 in format B.
        prior_year("1000", "800.00");
        // Current: April 10, May 20, ... March 120; budget April 5, memo May 7, prior year June 3.
        for (int pm = 1; pm <= 12; ++pm) {
            // sort is the month's place in the April-to-March year and also sets the amount. Post
            // month 4 gives sort 1 and "10"; post month 3 gives sort 12 and "120". The twelve
            // amounts add to 780.
            const int sort = ledger::fiscal_position(pm, 3);
            record("1000", pm, sort, std::to_string(10 * sort), pm == 4 ? "5" : "0", pm == 5 ? "7" : "0",
                   pm == 6 ? "3" : "0");
        }
        // 30 characters with a quote; records for April and May only, none for month 13.
        account("2000", "Deposits \"held\" for customers", "-50.00");
        // April and May of 2000 are sort months 1 and 2. With the -50.00 beginning balance they
        // total -50 - 1.50 - 1234.50 = -1286.00, and the missing June is what names 2000 in the
        // format A message.
        record("2000", 4, 1, "-1.50");
        record("2000", 5, 2, "-1234.50");
        // A record whose sort month lies outside 1-18.
        account("3000", "Odd", "0");
        // Format A still adds this record, giving 99.00 at any period, while format B fills no
        // column with it.
        record("3000", 13, 19, "99.00");
    }
    // Sets the prior-year beginning balance of an account that account() has already put in GL02;
    // the fetch by account number fails the test if the account is not there.
    void prior_year(const char* account, const char* amount) {
        COA.AccountNumber = account;
        ASSERT_EQ(ACCESS.GL02.TRYFETCH(GL02Record::BYACCOUNTNUMBER), 0);
        COA.PriorYearBeginningBalance = *kov::Num::parse(amount);
        ASSERT_EQ(ACCESS.GL02.UPDATE(), 0);
    }
    // Inserts one GL13 row. Post month and sort month are given separately, so a test can set a
    // sort month that follows no calendar month, as 3000's 19 does.
    void record(const char* account, int pm, int sort, const std::string& current, const char* budget = "0",
                const char* memo = "0", const char* prior = "0") {
        // Clears the record buffer first, so no field of the previous insert is carried into this
        // one.
        ACCESS.GL13.CLEAR();
        BAL.AccountNumber = account;
        BAL.PostMonth = pm;
        BAL.SortMonth = sort;
        BAL.CurrentAmount = *kov::Num::parse(current);
        BAL.BudgetAmount = *kov::Num::parse(budget);
        BAL.MemoAmount = *kov::Num::parse(memo);
        BAL.PriorYearAmount = *kov::Num::parse(prior);
        ASSERT_EQ(ACCESS.GL13.INSERT(), 0);
    }
    // The file the tests type as C:\SS.CSV, as found in the test's CSV folder.
    std::filesystem::path out() const { return csv_.path() / "SS.CSV"; }
    std::filesystem::path report_ini() const { return data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI"; }
    // The window filled in and OK pressed.
    kov::HeadlessSteps fill(kov::HeadlessDisplay& screen, const char* format, const char* period = "") {
        // The range 1000-3000 takes in all three fixture accounts. The steps are returned
        // unfinished, so the caller adds OK or more typing.
        kov::HeadlessSteps s = screen.on("GLSpreadsheetInterface");
        s.type("?LOC:ACCOUNTFROM", "1000").type("?LOC:ACCOUNTTO", "3000").type("?LOC:CSVNAME", "C:\\SS.CSV");
        s.click(std::string(format) == "A" ? "?FormatA" : "?FormatB");
        // An empty period leaves the end month as the window opens it; the format B cases here
        // need no period.
        if (*period) s.type("?LOC:ENDMONTH", period);
        return s;
    }
};

// Format B's line: account, description, beginning balance, then 18 periods.
std::string b_line(const char* account, const char* name, const char* begin,
                   std::vector<const char*> periods) {
    // The name goes into the line as the file holds it, so the caller must already double any
    // quote, as in "Deposits ""held"" for".
    std::string l = std::string("\"") + account + "\",\"" + name + "\",\"" + begin + "\"";
    // There are always 18 period cells, and those past the given list are "0.00". For example,
    // b_line("3000", "Odd", "0.00", {}) yields three fields and eighteen zeros.
    for (std::size_t k = 0; k < 18; ++k)
        l += std::string(",\"") + (k < periods.size() ? periods[k] : "0.00") + "\"";
    return l + "\r\n";
}

} // namespace

// Calls the two exports directly, without the window. Format A writes one balance per account up
// to the end month, with no header row. Format B writes the beginning balance and then each sort
// month in its own column.
TEST_F(SpreadsheetTest, BothFormatsReadBack) {
    const std::vector<const char*> twelve{"10.00", "20.00", "30.00", "40.00",  "50.00",  "60.00",
                                          "70.00", "80.00", "90.00", "100.00", "110.00", "120.00"};
    struct Case {
        const char* what;
        bool format_a;
        BalanceKind kind;
        int period;
        std::vector<const char*> missing; // accounts said to miss the chosen month
        std::string lines;
    } cases[] = {
        // 1,000 + April, May, June; 2000 has no June: all its records; 3000 its odd one.
        {"A, period 6 (June)",
         true,
         BalanceKind::Current,
         6,
         {"2000", "3000"},
         "\"1000\",\"Cash\",\"1060.00\"\r\n\"2000\",\"Deposits \"\"held\"\" for customers\",\"-1286.00\"\r\n"
         "\"3000\",\"Odd\",\"99.00\"\r\n"},
        // No record for month 13: every record is added; 2000 and 3000 miss months of 1-12.
        {"A, period 13",
         true,
         BalanceKind::Current,
         13,
         {"2000", "3000"},
         "\"1000\",\"Cash\",\"1780.00\"\r\n\"2000\",\"Deposits \"\"held\"\" for customers\",\"-1286.00\"\r\n"
         "\"3000\",\"Odd\",\"99.00\"\r\n"},
        {"A, budget from 0",
         true,
         BalanceKind::Budget,
         6,
         {"2000", "3000"},
         "\"1000\",\"Cash\",\"5.00\"\r\n\"2000\",\"Deposits \"\"held\"\" for customers\",\"0.00\"\r\n"
         "\"3000\",\"Odd\",\"0.00\"\r\n"},
        {"A, prior year from its own beginning balance",
         true,
         BalanceKind::PriorYear,
         6,
         {"2000", "3000"},
         "\"1000\",\"Cash\",\"803.00\"\r\n\"2000\",\"Deposits \"\"held\"\" for customers\",\"0.00\"\r\n"
         "\"3000\",\"Odd\",\"0.00\"\r\n"},
        // Gaps are 0, the name is cut to 20, a sort month of 19 places nothing; no period needed.
        {"B, current",
         false,
         BalanceKind::Current,
         0,
         {},
         b_line("1000", "Cash", "1000.00", twelve) +
             b_line("2000", "Deposits \"\"held\"\" for", "-50.00", {"-1.50", "-1234.50"}) +
             b_line("3000", "Odd", "0.00", {})},
        {"B, memo from 0",
         false,
         BalanceKind::Memo,
         0,
         {},
         b_line("1000", "Cash", "0.00", {"0.00", "7.00"}) +
             b_line("2000", "Deposits \"\"held\"\" for", "0.00", {}) + b_line("3000", "Odd", "0.00", {})},
        {"B, prior year",
         false,
         BalanceKind::PriorYear,
         0,
         {},
         b_line("1000", "Cash", "800.00", {"0.00", "0.00", "3.00"}) +
             b_line("2000", "Deposits \"\"held\"\" for", "0.00", {}) + b_line("3000", "Odd", "0.00", {})},
    };
    // Each case gets its own headless display, so expected messages and recorded failures do not
    // carry across cases.
    for (const Case& c : cases) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string named; // every account that misses a month, in one message
        for (const char* a : c.missing)
            named += (named.empty() ? "" : ", ") + std::string(a);
        // A message is expected only when some account misses a month; after answer 1 the export
        // still ends Done.
        if (!named.empty())
            screen
                .expect_message("Net Change record missing for: " + named + "|| Run Net Change Verification.")
                .answer(1);
        balances::SpreadsheetRequest r;
        r.kind = c.kind;
        r.first = "1000";
        r.last = "3000";
        r.end_month = c.period;
        r.file = "C:\\SS.CSV";
        // At period 13 no account has a month-13 record, so every record counts: 1000 gives 1000 +
        // 780 = 1780.00, and 2000 gives -1286.00 as at June.
        const balances::ExportEnd end =
            c.format_a ? balances::period_ending_export(r) : balances::periods_export(r);
        EXPECT_EQ(end, balances::ExportEnd::Done) << c.what;
        EXPECT_EQ(read_file(out()), c.lines) << c.what;
        // After each export the global CSV name is back at the temporary name, whatever file was
        // chosen; only format B also sets the second name.
        EXPECT_EQ(GLO.CSVNAME.clip(), "K:\\TMPFILE.CSV") << c.what;
        EXPECT_EQ(GLO.CSV2NAME.clip(), c.format_a ? "" : "K:\\TMP2FILE.CSV") << c.what;
        EXPECT_EQ(screen.messages().size(), named.empty() ? 0u : 1u) << c.what;
        EXPECT_TRUE(screen.failures().empty()) << c.what << ::testing::PrintToString(screen.failures());
        // Cleared so each format B case has to set the second name itself rather than pass on the
        // one left by the case before.
        GLO.CSV2NAME = "";
    }
    // "Regular", the kind the window opens with, maps to Current.
    EXPECT_EQ(balances::spreadsheet_kind("Regular"), BalanceKind::Current);
}

// Five refusals, each with OK pressed once. Case one has no To account yet is refused for its post
// month, so format A's month check comes before the range check. Case five, with only From typed,
// passes the range check, while case three, which blanks To, is refused at To.
TEST_F(SpreadsheetTest, ChecksInTheirOrderWithMessageAndFocus) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        const char* format;
        const char *message, *focus;
    } cases[] = {
        {{{"?LOC:ACCOUNTFROM", "1000"}}, "A", "Invalid Post Month (1-18)", "?LOC:ENDMONTH"},
        {{}, "B", "Account Range Must be Entered", "?LOC:ACCOUNTFROM"},
        {{{"?LOC:ACCOUNTFROM", "1000"}, {"?LOC:ACCOUNTTO", ""}},
         "B",
         "Account Range Must be Entered",
         "?LOC:ACCOUNTTO"},
        {{{"?LOC:ACCOUNTFROM", "2000"}, {"?LOC:ACCOUNTTO", "1000"}},
         "B",
         "Invalid Account Range",
         "?LOC:ACCOUNTFROM"},
        {{{"?LOC:ACCOUNTFROM", "1000"}, {"?LOC:CSVNAME", ""}},
         "B",
         "File Name Must be Entered",
         "?LOC:CSVNAME"},
    };
    for (const Case& c : cases) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        // Type, choose the format, press OK to be refused, note the focused field, then Cancel.
        // These steps play out when the window procedure runs below.
        kov::HeadlessSteps s = screen.on("GLSpreadsheetInterface");
        for (const auto& [control, text] : c.typed)
            s.type(control, text);
        s.click(std::string(c.format) == "A" ? "?FormatA" : "?FormatB")
            .click("?OK")
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .click("?Cancel");
        screen.expect_message(c.message).answer(1);
        GLSpreadsheetInterface();
        ASSERT_EQ(screen.messages().size(), 1u) << c.message;
        EXPECT_EQ(screen.messages()[0].request.caption, "Invalid Entry") << c.message;
        EXPECT_EQ(focus, c.focus) << c.message;
        EXPECT_TRUE(screen.failures().empty()) << c.message << ::testing::PrintToString(screen.failures());
    }
    // K:\GLSSFILE.CSV, the window's default file name, would be in the data folder; opening and
    // cancelling must not create it.
    EXPECT_FALSE(std::filesystem::exists(data_.path() / "GLSSFILE.CSV"))
        << "opening and cancelling creates nothing";
    EXPECT_FALSE(std::filesystem::exists(report_ini())) << "nothing exported, nothing saved";
}

// The export runs to June. 2000 lacks June and 3000 has none of the months up to June, hence one
// message naming both.
TEST_F(SpreadsheetTest, AnExportClosesTheWindowAndSavesTheFormat) {
    fill(screen_, "A", "6").click("?OK");
    screen_.expect_message("Net Change record missing for: 2000, 3000|| Run Net Change Verification.")
        .answer(1);
    GLSpreadsheetInterface();
    EXPECT_EQ(GLOBALRESPONSE, kov::RequestCompleted);
    // The first 27 characters are 1000's line, with 1060.00 as 1000 + 10 + 20 + 30, followed by
    // the quote that opens 2000's line.
    EXPECT_EQ(read_file(out()).substr(0, 27), "\"1000\",\"Cash\",\"1060.00\"\r\n\"2");
    // The chosen format is saved under section SIRPT, key OPTION1; a missing key would read back
    // as the "?" default.
    EXPECT_EQ(kov::IniFile(report_ini()).read("SIRPT", "OPTION1", "?"), "A");
    // The next opening starts on format A, the data folder's file name and "Regular".
    screen_.on("GLSpreadsheetInterface")
        .inspect([](kov::Window& w) {
            // The typed C:\SS.CSV is not kept for the next opening, but the format is.
            EXPECT_EQ(kov::clip(w.control("?LOC:CSVNAME").text), "K:\\GLSSFILE.CSV");
            EXPECT_EQ(kov::clip(w.control("?LOC:ACCOUNTTYPE").text), "Regular");
            EXPECT_TRUE(w.control("?FormatA").checked);
        })
        .click("?Cancel");
    GLSpreadsheetInterface();
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

// The failure comes after the first account's line: a record that cannot be added leaves the
// lines before it in the chosen file; a read that fails leaves the chosen file as it was.
TEST_F(SpreadsheetTest, FailedWriteOrReadStopsTheExportAndPutsTheNameBack) {
    // The fault fires only once the first line has been added. In the GLCSV2 case an insert after
    // that first one fails; in the read cases the failure is a GL13 or GL02 read made after it.
    struct Case {
        const char* file;
        kov::FaultOperation operation;
        const char* format;
        const char* message;
        std::string kept; // what the file holds afterwards
    } cases[] = {
        {"GLCSV2", kov::FaultOperation::Insert, "B",
         "Unable to Write to File. It May Already Be Open. Error Code = 90",
         b_line("1000", "Cash", "1000.00",
                {"10.00", "20.00", "30.00", "40.00", "50.00", "60.00", "70.00", "80.00", "90.00", "100.00",
                 "110.00", "120.00"})},
        {"GL13", kov::FaultOperation::Next, "A",
         "Error: (File System Error (90)) attempting to access a record from the GL13 file.  Returning to "
         "previous window.",
         "an earlier export\r\n"},
        {"GL02", kov::FaultOperation::Next, "B",
         "Error: (File System Error (90)) attempting to access a record from the GL02 file.  Returning to "
         "previous window.",
         "an earlier export\r\n"},
    };
    for (const Case& c : cases) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        // Both names are emptied, so the check after the run shows that the failing export itself
        // put the temporary name back.
        GLO.CSVNAME = GLO.CSV2NAME = "";
        // Earlier content in the chosen file shows whether a failure leaves the file untouched or
        // replaced.
        kov::test::write_file(out(), "an earlier export\r\n");
        int lines = 0; // added so far
        // Watches every file operation. It counts inserts into any GLCSV file, and once one has
        // been counted it injects code 90, the code the expected messages carry, on the case's
        // file and operation.
        kov::set_fault_probe([&](std::string_view file, kov::FaultOperation operation) {
            if (file == c.file && operation == c.operation && lines > 0)
                kov::inject_fault(c.file, c.operation, 90);
            if (file.starts_with("GLCSV") && operation == kov::FaultOperation::Insert) ++lines;
        });
        fill(screen, c.format, "12").click("?OK");
        screen.expect_message(c.message).answer(1);
        GLSpreadsheetInterface();
        // Probe and faults are removed before the ASSERT below, so a failing case cannot leave
        // them set for the next case or test.
        kov::set_fault_probe(nullptr);
        kov::clear_faults();
        ASSERT_EQ(screen.messages().size(), 1u) << c.file;
        EXPECT_EQ(read_file(out()), c.kept) << c.file;
        EXPECT_EQ(kov::test::names_in(csv_.path()), std::vector<std::string>{"SS.CSV"})
            << c.file << ": no temporary file is left beside it";
        // Format A's temporary name is CSVNAME and format B's is CSV2NAME; the failing export
        // still restores its own.
        if (std::string(c.format) == "A")
            EXPECT_EQ(GLO.CSVNAME.clip(), "K:\\TMPFILE.CSV") << c.file;
        else
            EXPECT_EQ(GLO.CSV2NAME.clip(), "K:\\TMP2FILE.CSV") << c.file;
        EXPECT_TRUE(screen.failures().empty()) << c.file << ::testing::PrintToString(screen.failures());
        EXPECT_TRUE(screen.window("GLSpreadsheetInterface")) << "the window closed itself";
    }
}

// For a file that cannot be created, the message gives the path and the system's reason under
// "File Creation Error!". The window stays open, with focus on the file name and every field as
// typed, and Cancel then ends the request cancelled.
TEST_F(SpreadsheetTest, AFileThatCannotBeMadeKeepsTheWindowOpenAsTyped) {
    struct Case {
        const char *file, *reason;
    } cases[] = {
        {"C:\\NOWHERE\\SS.CSV", "No such file or directory"},
        {"C:\\", "Is a directory"},
    };
    for (const Case& c : cases) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus, file, from;
        bool open = false;
        fill(screen, "B")
            .type("?LOC:CSVNAME", c.file)
            .click("?OK")
            .inspect([&](kov::Window& w) {
                open = w.is_open();
                focus = w.control(w.focus()).id;
                file = kov::clip(w.control("?LOC:CSVNAME").text);
                from = kov::clip(w.control("?LOC:ACCOUNTFROM").text);
            })
            .click("?Cancel");
        screen.expect_message("Unable to create: " + std::string(c.file) + "||" + c.reason).answer(1);
        GLSpreadsheetInterface();
        ASSERT_EQ(screen.messages().size(), 1u) << c.file;
        EXPECT_EQ(screen.messages()[0].request.caption, "File Creation Error!") << c.file;
        EXPECT_TRUE(open) << c.file;
        EXPECT_EQ(focus, "?LOC:CSVNAME") << c.file;
        EXPECT_EQ(file, c.file);
        EXPECT_EQ(from, "1000") << c.file;
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << c.file;
        // No file was made, yet format B's second name is already set to the temporary one.
        EXPECT_EQ(GLO.CSV2NAME.clip(), "K:\\TMP2FILE.CSV") << c.file;
        EXPECT_TRUE(screen.failures().empty()) << c.file << ::testing::PrintToString(screen.failures());
    }
    EXPECT_FALSE(std::filesystem::exists(report_ini())) << "nothing exported, nothing saved";
}

// Two picks come from the file chooser. The first has 51 characters: "C:\" is 3, then 44, then
// ".CSV" is 4. It is refused with one "Invalid Entry" message and the field keeps the default
// name; the second pick is taken as it stands.
TEST_F(SpreadsheetTest, ChosenFileIsTakenOnlyWhole) {
    const std::string long_name = "C:\\" + std::string(44, 'A') + ".CSV"; // 51 characters
    screen_.choose_files({long_name}).choose_files({"C:\\CHOSEN.CSV"});
    screen_.expect_message("The file name is longer than 50 characters.").answer(1);
    std::string after_long, after_short;
    screen_.on("GLSpreadsheetInterface")
        .click("?FileButton")
        .inspect([&](kov::Window& w) { after_long = kov::clip(w.control("?LOC:CSVNAME").text); })
        .click("?FileButton")
        .inspect([&](kov::Window& w) { after_short = kov::clip(w.control("?LOC:CSVNAME").text); })
        .click("?Cancel");
    GLSpreadsheetInterface();
    EXPECT_EQ(after_long, "K:\\GLSSFILE.CSV");
    EXPECT_EQ(after_short, "C:\\CHOSEN.CSV");
    ASSERT_EQ(screen_.messages().size(), 1u);
    EXPECT_EQ(screen_.messages()[0].request.caption, "Invalid Entry");
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(SpreadsheetTest, FormatASaysAMonthMissingBeforeTheChosenOne) {
    // 4000 has April to July but no May: its June balance lacks a month; its April one does not.
    account("4000", "Gap", "0");
    // Sort months follow the April start, so post months 4, 6 and 7 give 1, 3 and 4, leaving sort
    // month 2, May, empty.
    for (int pm : {4, 6, 7})
        record("4000", pm, ledger::fiscal_position(pm, 3), "1.00");
    struct Case {
        int period;
        bool said;
        const char* line;
    } cases[] = {{4, false, "\"4000\",\"Gap\",\"1.00\"\r\n"}, {6, true, "\"4000\",\"Gap\",\"2.00\"\r\n"}};
    for (const Case& c : cases) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        if (c.said)
            screen.expect_message("Net Change record missing for: 4000|| Run Net Change Verification.")
                .answer(1);
        balances::SpreadsheetRequest r;
        r.first = r.last = "4000";
        r.end_month = c.period;
        r.file = "C:\\SS.CSV";
        EXPECT_EQ(balances::period_ending_export(r), balances::ExportEnd::Done);
        EXPECT_EQ(read_file(out()), c.line) << c.period;
        EXPECT_EQ(screen.messages().size(), c.said ? 1u : 0u) << c.period;
        EXPECT_TRUE(screen.failures().empty()) << c.period << ::testing::PrintToString(screen.failures());
    }
}

TEST_F(SpreadsheetTest, FormatANamesAtMostTwentyAccountsMissingAMonth) {
    // 22 accounts with no record at all: one message names the first twenty and counts the rest.
    std::string named;
    for (int i = 0; i < 22; ++i) {
        const std::string a = std::to_string(5000 + i);
        account(a.c_str(), "Empty", "0");
        // Only the first twenty, 5000 to 5019, go in the expected list; 5020 and 5021 become " and
        // 2 more".
        if (i < 20) named += (named.empty() ? "" : ", ") + a;
    }
    screen_
        .expect_message("Net Change record missing for: " + named +
                        " and 2 more|| Run Net Change Verification.")
        .answer(1);
    // The range 5000-5021 holds only the 22 accounts made above, none of which has a record.
    balances::SpreadsheetRequest r;
    r.first = "5000";
    r.last = "5021";
    r.end_month = 6;
    r.file = "C:\\SS.CSV";
    EXPECT_EQ(balances::period_ending_export(r), balances::ExportEnd::Done);
    EXPECT_EQ(screen_.messages().size(), 1u);
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}
