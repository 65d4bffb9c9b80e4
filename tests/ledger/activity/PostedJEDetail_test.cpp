// The posted journal-entry detail report over a small ledger: the four orders with their group
// and report totals, each selection clause alone and together, the mask and the excluded range,
// zero and credit lines, titles, the CSV file, and a read error that writes nothing.
#include "common/LibraryGlobals.h"
#include "ledger/activity/ModuleVariables.h"
#include "ledger/activity/PostedJEDetail.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/runtime/Date.h"
#include "tests/ledger/common/LedgerFixture.h"
#include "tests/support/PdfTestSupport.h"

#include <sstream>

using namespace activity;
using ledger::test::DateIn;

namespace {

// Runs PrintPostedJEDetailRpt over an eight-line ledger in four charted accounts plus account
// 9999, which has no chart record, and checks the page text, the group and report totals and the
// CSV rows. Criteria holds one value per report argument, and its defaults select every line. Each
// test edits a copy and hands it to run, which deletes both output files first so only that run's
// output is read. totals and csv_accounts reduce the PDF text and the CSV file to lists that a
// test compares whole. Lines a test adds stay in the ledger for the rest of that test.
struct Criteria {
    std::string order = "Account Number";
    // The all-'?' mask matches any account; the "mask" case shows a literal first digit must match
    // while each '?' takes any character.
    std::string acct1, acct2, mask = "???????????????";
    std::int32_t date1 = 0, date2 = 0;
    std::uint16_t pm1 = 0, pm2 = 0;
    std::string batch, desc;
    // Journal switches are "0" or "1"; all "0" lists the same lines as all nine set to "1".
    std::string je = "0", cr = "0", cd = "0", in = "0", py = "0", sj = "0", pj = "0", jc = "0", user = "0";
    std::string excl1, excl2;
    // Kept as text and parsed in run; "0" applies no amount filter, as the "nothing" case lists
    // every non-zero line.
    const char* amount = "0";
};

class PostedJEDetailTest : public ledger::test::LedgerTest {
protected:
    // line() takes account, post month, day, amount, journal, batch, description and an optional
    // check number, as the CSV row for the 1234 line shows.
    PostedJEDetailTest() {
        company();
        account("1000", "Cash", "0");
        account("1100", "Receivables", "0");
        account("4000", "Sales", "0");
        account("5000", "Rent", "0");
        line("1000", 7, 3, "100.00", "JE", "B1", "Opening");
        line("1000", 8, 5, "-40.00", "CD", "B2", "Rent paid", 1234);
        line("1100", 7, 10, "250.00", "SJ", "B1", "Invoice 1");
        line("1100", 8, 12, "0.00", "JE", "B2", "Zero line");
        line("4000", 7, 10, "-250.00", "SJ", "B1", "Invoice 1");
        line("4000", 8, 20, "-100.00", "J3", "B3", "Say \"hi\", friend");
        line("5000", 8, 5, "40.00", "CD", "B2", "Rent paid");
        line("9999", 8, 1, "-5.00", "JE", "B3", "Orphan"); // no chart record: listed with a blank name
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        // Pins today's date for every run; the destructor clears it so later tests see the real
        // clock.
        kov::set_fixed_now(kov::date_of(12, 14, 2026), kov::time_of(10, 30));
    }
    ~PostedJEDetailTest() override { kov::clear_fixed_now(); }

    // Runs the report to a PDF and a CSV file; answers the PDF's text.
    std::string run(const Criteria& r) {
        ::module::GLO.PostedJEAmt = *kov::Num::parse(r.amount);
        // The tests read the file back at csv_path(), so this C: path must land in csv_.
        MOD.CSVFILE = 1;
        MOD.CSVPath = "C:\\PJE.CSV";
        // Deleting both files first means a run that writes nothing cannot pass by leaving the
        // previous run's output behind.
        std::filesystem::remove(csv_path());
        std::filesystem::remove(pdf_path());
        PrintPostedJEDetailRpt(r.order, r.acct1, r.acct2, r.mask, r.date1, r.date2, r.pm1, r.pm2, r.batch,
                               r.desc, r.je, r.cr, r.cd, r.in, r.py, r.sj, r.pj, r.jc, r.user, 0,
                               "K:\\REPORTS\\GL\\PJE.PDF", "Y", r.excl1, r.excl2);
        // Answers the extracted PDF text, not the CSV; callers read the CSV separately.
        return kov::test::pdf_text(pdf_path());
    }
    std::filesystem::path pdf_path() const { return data_.path() / "REPORTS" / "GL" / "PJE.PDF"; }
    std::filesystem::path csv_path() const { return csv_.path() / "PJE.CSV"; }

    // The "TOTAL" and "REPORT TOTAL" lines, squeezed: "TOTAL 60.00", "REPORT TOTAL 5.00 CR".
    static std::vector<std::string> totals(const std::string& text) {
        std::vector<std::string> found;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            // "REPORT TOTAL" lines contain "TOTAL" as well, so group and report totals come back
            // together in page order.
            if (l.find("TOTAL") == std::string::npos) continue;
            std::istringstream words(l);
            std::string squeezed;
            for (std::string w; words >> w;)
                squeezed += (squeezed.empty() ? "" : " ") + w;
            found.push_back(squeezed);
        }
        return found;
    }
    // The accounts of the CSV data rows, in order.
    std::vector<std::string> csv_accounts() const {
        std::vector<std::string> accounts;
        std::istringstream in(read_file(csv_path()));
        std::string l;
        // On an empty file this read fails and the loop below never runs, giving an empty list.
        std::getline(in, l); // the header row
        while (std::getline(in, l))
            accounts.push_back(l.substr(1, l.find('"', 1) - 1));
        return accounts;
    }
};

using Lines = std::vector<std::string>;

} // namespace

// Account order sums per account: 1000 is 100.00 - 40.00 = 60.00, 4000 is -250.00 - 100.00 =
// 350.00 CR, 9999 is 5.00 CR, and all lines come to -5.00, shown as 5.00 CR. Batch order gives B1
// 100.00, B2 0.00 and B3 105.00 CR, and post month 8 gives 105.00 CR.
TEST_F(PostedJEDetailTest, FourOrdersWithGroupAndReportTotals) {
    struct Case {
        const char* order;
        Lines totals;
    } cases[] = {
        {"Account Number",
         {"TOTAL 60.00", "TOTAL 250.00", "TOTAL 350.00 CR", "TOTAL 40.00", "TOTAL 5.00 CR",
          "REPORT TOTAL 5.00 CR"}},
        {"Batch ID", {"TOTAL 100.00", "TOTAL 0.00", "TOTAL 105.00 CR", "REPORT TOTAL 5.00 CR"}},
        {"Post Month", {"TOTAL 100.00", "TOTAL 105.00 CR", "REPORT TOTAL 5.00 CR"}},
        {"Journal Entry Description", {"REPORT TOTAL 5.00 CR"}},
        {"No Such Order", // run as the account order, never lines without totals
         {"TOTAL 60.00", "TOTAL 250.00", "TOTAL 350.00 CR", "TOTAL 40.00", "TOTAL 5.00 CR",
          "REPORT TOTAL 5.00 CR"}},
    };
    for (const Case& c : cases) {
        Criteria r;
        r.order = c.order;
        EXPECT_EQ(totals(run(r)), c.totals) << c.order;
        // An unknown order still completes, as the last case shows.
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCompleted);
    }
}

// Range 1000 to 4000 leaves out 5000 and 9999; "40.00 CR" is the -40.00 Cash line, with the credit
// printed unsigned.
TEST_F(PostedJEDetailTest, PageShowsLinesTitlesAndCreditMarks) {
    Criteria r;
    r.acct1 = "1000";
    r.acct2 = "4000";
    r.pm1 = 7;
    r.pm2 = 8;
    r.date1 = DateIn(7, 1);
    r.date2 = DateIn(8, 31);
    const std::string text = run(r);
    for (const char* expected :
         {"Harbor Supply Co.", "Posted Journal Entry Detail Report", "Account Number Order",
          "For Accounts 1000 thru 4000", "For Post Months 7 thru 8", "For Dates 7/01/25 thru 8/31/25",
          "Receivables", "000001234", "Say \"hi\", friend", "40.00 CR", "0.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("Orphan"), std::string::npos)
        << "a line without a chart record is in no account range";
}

TEST_F(PostedJEDetailTest, SelectionClausesAloneAndTogether) {
    // Builds a default Criteria and applies one change, so each case differs from "nothing" only
    // where it says.
    const auto with = [](auto change) {
        Criteria r;
        change(r);
        return r;
    };
    struct Case {
        const char* what;
        Criteria run;
        Lines accounts; // CSV rows (zero amounts get none)
    } cases[] = {
        {"nothing", Criteria{}, {"1000", "1000", "1100", "4000", "4000", "5000", "9999"}},
        {"range", with([](Criteria& r) { r.acct1 = "1000", r.acct2 = "1100"; }), {"1000", "1000", "1100"}},
        {"last account alone",
         with([](Criteria& r) { r.acct2 = "1000"; }),
         {"1000", "1000", "1100", "4000", "4000", "5000", "9999"}},
        {"dates",
         with([](Criteria& r) { r.date1 = DateIn(8, 5), r.date2 = DateIn(8, 12); }),
         {"1000", "5000"}},
        {"post months", with([](Criteria& r) { r.pm1 = 7, r.pm2 = 7; }), {"1000", "1100", "4000"}},
        {"batch", with([](Criteria& r) { r.batch = "B3"; }), {"4000", "9999"}},
        {"description", with([](Criteria& r) { r.desc = "Rent paid"; }), {"1000", "5000"}},
        {"amount, debit or credit", with([](Criteria& r) { r.amount = "40.00"; }), {"1000", "5000"}},
        {"negative amount", with([](Criteria& r) { r.amount = "-40.00"; }), {}},
        {"journal", with([](Criteria& r) { r.cd = "1"; }), {"1000", "5000"}},
        {"user journals", with([](Criteria& r) { r.user = "1"; }), {"4000"}},
        {"all nine journals",
         with([](Criteria& r) { r.je = r.cr = r.cd = r.in = r.py = r.sj = r.pj = r.jc = r.user = "1"; }),
         {"1000", "1000", "1100", "4000", "4000", "5000", "9999"}},
        {"mask", with([](Criteria& r) { r.mask = "1??????????????"; }), {"1000", "1000", "1100"}},
        {"excluded range", with([](Criteria& r) { r.excl1 = "1000", r.excl2 = "4000"; }), {"5000", "9999"}},
        {"excluded first alone",
         with([](Criteria& r) { r.excl1 = "1000"; }),
         {"1000", "1000", "1100", "4000", "4000", "5000", "9999"}},
        {"everything together",
         with([](Criteria& r) {
             // Of the B2 lines, "Rent paid" drops the zero line and the 5000-5000 exclusion drops
             // the 5000 line, leaving Cash -40.00, which "40" matches by size.
             r.acct1 = "1000", r.acct2 = "5000", r.date1 = DateIn(7, 1), r.date2 = DateIn(8, 31), r.pm1 = 8,
             r.pm2 = 8, r.batch = "B2", r.desc = "Rent paid", r.amount = "40", r.cd = "1", r.user = "1",
             r.je = "1", r.excl1 = "5000", r.excl2 = "5000";
         }),
         {"1000"}},
    };
    for (const Case& c : cases) {
        run(c.run);
        // An empty expected list means no line is selected and the run ends cancelled; "-40.00"
        // selects nothing here although "40.00" selects both the debit and the credit.
        if (c.accounts.empty()) {
            EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << c.what << ": nothing selected";
            continue;
        }
        // Compared after run() deleted the previous file, so each list comes from this case alone.
        EXPECT_EQ(csv_accounts(), c.accounts) << c.what;
    }
}

// Range 1000 to 1100 leaves out the zero line, so three rows follow the header. Every field is
// quoted, rows end in CRLF, amounts keep their sign with no CR, a zero check gives an empty field,
// and no total rows are written.
TEST_F(PostedJEDetailTest, CsvRowsHoldTheLinesAsTheyAre) {
    Criteria r;
    r.acct1 = "1000";
    r.acct2 = "1100";
    run(r);
    EXPECT_EQ(read_file(csv_path()),
              "\"Account Number\",\"Account Name\",\"Date\",\"Description\",\"Check\",\"Batch\",\"Journal\","
              "\"Post Month\",\"Amount\"\r\n"
              "\"1000\",\"Cash\",\"7/03/25\",\"Opening\",\"\",\"B1\",\"JE\",\"7\",\"100.00\"\r\n"
              "\"1000\",\"Cash\",\"8/05/25\",\"Rent paid\",\"000001234\",\"B2\",\"CD\",\"8\",\"-40.00\"\r\n"
              "\"1100\",\"Receivables\",\"7/10/25\",\"Invoice 1\",\"\",\"B1\",\"SJ\",\"7\",\"250.00\"\r\n");
    // The user-journal switch selects the J3 line alone, whose description carries quotes; the CSV
    // doubles each of them.
    Criteria quote;
    quote.user = "1";
    run(quote);
    EXPECT_NE(read_file(csv_path()).find("\"Say \"\"hi\"\", friend\""), std::string::npos);
}

// Calls the report directly because run() would delete the CSV file, and this test needs the
// "kept" contents to survive.
TEST_F(PostedJEDetailTest, ReadErrorWritesNoCsvAndNoPdf) {
    struct Case {
        const char* file;
        kov::FaultOperation operation;
    } cases[] = {
        {"GL01", kov::FaultOperation::Next},  // a line
        {"GL02", kov::FaultOperation::Fetch}, // the chart record the line is joined to
    };
    for (const Case& c : cases) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        kov::test::write_file(csv_path(), "kept\r\n");
        std::filesystem::remove(pdf_path());
        // Arms a fault on the named file and operation; the 90 is passed on as the injection API
        // expects.
        kov::inject_fault(c.file, c.operation, 90);
        ::module::GLO.PostedJEAmt = kov::Num(0);
        MOD.CSVFILE = 1;
        MOD.CSVPath = "C:\\PJE.CSV";
        PrintPostedJEDetailRpt("Account Number", "", "", "???????????????", 0, 0, 0, 0, "", "", "0", "0", "0",
                               "0", "0", "0", "0", "0", "0", 0, "K:\\REPORTS\\GL\\PJE.PDF", "Y", "", "");
        // Cleared before the checks so a failing assertion cannot leave the fault armed for the
        // next case.
        kov::clear_faults();
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << c.file;
        // A failed read leaves an existing CSV untouched, unlike a completed run that lists
        // nothing, which empties it.
        EXPECT_EQ(read_file(csv_path()), "kept\r\n") << c.file;
        // A zero-length PDF counts the same as no PDF.
        EXPECT_FALSE(std::filesystem::exists(pdf_path()) && std::filesystem::file_size(pdf_path()) > 0)
            << c.file;
        ASSERT_FALSE(screen.messages().empty()) << c.file;
        EXPECT_EQ(screen.messages().front().request.caption, "Record Retrieval Error") << c.file;
    }
}

TEST_F(PostedJEDetailTest, LinesReadButNoneListedShowZeroTotalsAndAnEmptyCsv) {
    const auto with = [](const char* order, auto change) {
        Criteria r;
        r.order = order;
        change(r);
        return r;
    };
    // No account starts with 7, so every line is read and none passes the mask.
    const auto mask_nothing = [](Criteria& r) { r.mask = "7??????????????"; };
    // The inclusive range 0 to 9999 covers every account, 9999 included.
    const auto exclude_all = [](Criteria& r) { r.excl1 = "0", r.excl2 = "9999"; };
    struct Case {
        const char* what;
        Criteria run;
        Lines totals;
    } cases[] = {
        {"mask, account order", with("Account Number", mask_nothing), {"TOTAL 0.00", "REPORT TOTAL 0.00"}},
        {"mask, batch order", with("Batch ID", mask_nothing), {"TOTAL 0.00", "REPORT TOTAL 0.00"}},
        {"excluded, post-month order", with("Post Month", exclude_all), {"TOTAL 0.00", "REPORT TOTAL 0.00"}},
        {"excluded, description order",
         with("Journal Entry Description", exclude_all),
         {"REPORT TOTAL 0.00"}},
        {"only a zero line listed",
         with("Account Number", [](Criteria& r) { r.acct1 = r.acct2 = "1100", r.batch = "B2"; }),
         {"TOTAL 0.00", "REPORT TOTAL 0.00"}},
    };
    for (const Case& c : cases) {
        // Filled first so the expected empty file proves the run rewrote it.
        kov::test::write_file(csv_path(), "old\r\n");
        EXPECT_EQ(totals(run(c.run)), c.totals) << c.what;
        // Lines were read, so the run completes even though none is listed.
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCompleted) << c.what;
        ASSERT_TRUE(std::filesystem::exists(csv_path())) << c.what;
        EXPECT_EQ(read_file(csv_path()), "") << c.what << ": no header row without a data row";
    }
    // The selection delivers no line at all: "Nothing to Print.", and the file is written empty
    // all the same.
    kov::test::write_file(csv_path(), "old\r\n");
    ::module::GLO.PostedJEAmt = kov::Num(0);
    // MOD.CSVFILE and MOD.CSVPath still hold the values the last run() set. Batch NOSUCH matches
    // no line, so the run is cancelled, yet the file is still emptied, unlike after a read error.
    PrintPostedJEDetailRpt("Account Number", "", "", "???????????????", 0, 0, 0, 0, "NOSUCH", "", "0", "0",
                           "0", "0", "0", "0", "0", "0", "0", 0, "K:\\REPORTS\\GL\\PJE.PDF", "Y", "", "");
    EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled);
    EXPECT_EQ(read_file(csv_path()), "");
}

// Check numbers below one billion are zero-padded to nine digits, larger ones print in full up to
// the uint32 maximum, and zero prints nothing.
TEST_F(PostedJEDetailTest, CheckNumbersShowNineDigitsOrTheWholeNumber) {
    struct Case {
        unsigned check;
        const char* shown; // on the page and in the CSV row
    } cases[] = {
        {0, ""},
        {7, "000000007"},
        {999999999, "999999999"},
        {1000000000, "1000000000"},
        {4294967295u, "4294967295"},
    };
    for (const Case& c : cases) {
        // The index from pointer arithmetic gives each case its own batch, e.g. "CHK3" for
        // 1000000000, so earlier cases' lines stay out of this run.
        const std::string batch = "CHK" + std::to_string(&c - cases); // one batch per case
        line("5000", 9, 1, "12.00", "CD", batch.c_str(), "Check run", c.check);
        Criteria r;
        r.batch = batch;
        const std::string text = run(r);
        const std::string csv = read_file(csv_path());
        // Searching with the neighbouring description and batch fields pins the match to the check
        // column, which is empty for check 0.
        EXPECT_NE(csv.find(",\"Check run\",\"" + std::string(c.shown) + "\",\"" + batch + "\","),
                  std::string::npos)
            << c.check << "\n"
            << csv;
        // An empty string is always found, so the page check only runs when a number is shown.
        if (*c.shown) {
            EXPECT_NE(text.find(c.shown), std::string::npos) << c.check << text;
        }
        // Even the ten-digit numbers must print without any run of '#'.
        EXPECT_EQ(text.find("##"), std::string::npos) << c.check << "\n" << text;
    }
}

TEST_F(PostedJEDetailTest, PageLayoutMatchesItsGolden) {
    // Post months and dates in the titles; four journals; groups with credit totals, a zero line,
    // a check number, a quoted description and a line without a chart record.
    Criteria r;
    r.date1 = DateIn(7, 1);
    r.date2 = DateIn(8, 31);
    r.pm1 = 7;
    r.pm2 = 8;
    r.je = r.cd = r.sj = r.user = "1";
    const std::string text = run(r);
    // The text of every run is kept in the build tree, so a mismatch can be read in the diff or
    // copied over the golden file.
    const std::filesystem::path kept = std::filesystem::path(KOV_BINARY_DIR) / "ledger-review";
    std::filesystem::create_directories(kept);
    const std::filesystem::path got = kept / "PostedJEDetail.golden.txt.actual";
    kov::test::write_file(got, text);
    const std::filesystem::path golden =
        std::filesystem::path(KOV_SOURCE_DIR) / "tests" / "ledger" / "activity" / "PostedJEDetail.golden.txt";
    // A missing golden file fails at once and names the file holding this run's text.
    ASSERT_TRUE(std::filesystem::exists(golden))
        << "missing " << golden << " (this run's text: " << got << ")";
    EXPECT_EQ(text, read_file(golden))
        << kov::test::run_command("diff -u " + kov::test::quoted(golden) + " " + kov::test::quoted(got));
}

TEST_F(PostedJEDetailTest, AmountTitleShowsTheAmountWhole) {
    struct Case {
        const char* amount;
        const char* title;
    } cases[] = {
        {"40.00", "For J/E Amount: 40.00"},
        {"9999999.99", "For J/E Amount: 9,999,999.99"},
        {"12345678.90", "For J/E Amount: 12,345,678.90"}, // past twelve places
    };
    for (const Case& c : cases) {
        // A line of the same amount is added each time so the filter has a line to list; lines
        // from earlier cases stay, posted to batch BIG.
        line("5000", 9, 2, c.amount, "JE", "BIG", "Large entry");
        Criteria r;
        r.amount = c.amount;
        // Re-joining the words with single spaces makes the title check ignore column padding.
        std::istringstream words(run(r));
        std::string text;
        for (std::string w; words >> w;)
            text += w + " ";
        EXPECT_NE(text.find(c.title), std::string::npos) << c.amount << "\n" << text;
    }
}
