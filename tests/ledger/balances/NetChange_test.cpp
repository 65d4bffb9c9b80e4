// The net change and running balance reports over a small ledger (fiscal year July to June):
// every kind's columns, totals and count worked out by hand and read back from the CSV file and
// the PDF; the fiscal rotation; exclusion, range and mask; missing months; read errors.
#include "ledger/balances/MonthColumns.h"
#include "ledger/balances/NetChange.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/runtime/Date.h"
#include "tests/ledger/common/LedgerFixture.h"
#include "tests/support/PdfTestSupport.h"

#include <sstream>

namespace {

using Report = decltype(&PrintNetChgRpt);

// One report run's arguments; the defaults ask for the Current net change report with exclusion
// on, no account range and a mask that takes every account.
struct Request {
    Request(Report r = &PrintNetChgRpt, std::string k = "Current", std::string e = "Y", std::string a1 = "",
            std::string a2 = "", std::string m = "???????????????")
        : report(r), kind(std::move(k)), exclude(std::move(e)), acct1(std::move(a1)), acct2(std::move(a2)),
          mask(std::move(m)) {}
    Report report;
    std::string kind, exclude, acct1, acct2, mask;
};

class NetChangeTest : public ledger::test::LedgerTest {
protected:
    // Fiscal year end 6 makes July post month 7 the first column; the clock is fixed so dates
    // printed on the PDF stay the same from run to run.
    NetChangeTest() {
        company(6);
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        kov::set_fixed_now(kov::date_of(12, 14, 2026), kov::time_of(10, 30));
    }
    // The fixed clock is process-wide, so it is cleared so that other tests see the real time.
    ~NetChangeTest() override { kov::clear_fixed_now(); }

    // The ledger most tests use. Columns run July ... June.
    void ledger() {
        account("1000", "Cash", "1000.00");
        account("2000", "Say \"Hi\"", "-300.00"); // a beginning balance alone
        account("3000", "Swing", "0");            // +500 in September, -500 in March
        account("4000", "Refunds", "0");
        account("5000", "Idle", "0");
        // A zero record for every account and post month 1 to 12, so no account is reported as
        // missing a month; the calls below replace single months with figures.
        for (const char* a : {"1000", "2000", "3000", "4000", "5000"})
            for (int pm = 1; pm <= 12; ++pm)
                balance(a, pm);
        // The arguments after the post month are the current, prior year, budget and memo amounts;
        // post month 7 is July, the first column.
        balance("1000", 7, "100.00", "30.00", "50.00", "0");
        balance("1000", 8, "-40.00", "0", "0", "5.00");
        balance("1000", 6, "10.00");
        // Post month 13 lies outside 1 to 12, and these 999.00 figures must not reach any column
        // or total.
        balance("1000", 13, "999.00", "999.00", "999.00", "999.00"); // never a column
        balance("3000", 9, "500.00");
        balance("3000", 3, "-500.00");
        balance("4000", 1, "-1234.50");
    }
    // Writes (or replaces) the net-change record of one account and post month.
    void balance(const char* account, int pm, const char* current = "0", const char* prior = "0",
                 const char* budget = "0", const char* memo = "0") {
        // Any record already stored under this account and post month is deleted first, so the
        // insert below replaces it and never adds a second one.
        ACCESS.GL13.CLEAR();
        BAL.AccountNumber = account;
        BAL.PostMonth = pm;
        ACCESS.GL13.SET(GL13Record::BYACCOUNTNUMBERPOSTMONTH, GL13Record::BYACCOUNTNUMBERPOSTMONTH);
        // TRYNEXT can land on the next key when this one is absent, so the key is checked before
        // deleting.
        if (ACCESS.GL13.TRYNEXT() == 0 && BAL.AccountNumber == account && BAL.PostMonth == pm)
            ACCESS.GL13.DELETE();
        ACCESS.GL13.CLEAR();
        BAL.AccountNumber = account;
        BAL.PostMonth = pm;
        // The sort month is the post month's position in the fiscal year, worked out from the
        // company's year end.
        BAL.SortMonth = ledger::fiscal_position(pm, fiscal_year_end_);
        // Each amount must be a number that parses, because the parse result is dereferenced
        // without a check.
        BAL.CurrentAmount = *kov::Num::parse(current);
        BAL.PriorYearAmount = *kov::Num::parse(prior);
        BAL.BudgetAmount = *kov::Num::parse(budget);
        BAL.MemoAmount = *kov::Num::parse(memo);
        ASSERT_EQ(ACCESS.GL13.INSERT(), 0);
    }

    // Runs to the PDF and the CSV file; the CSV text (empty when none was written).
    std::string run(const Request& r) {
        // Both outputs are removed first so that a run which writes nothing cannot be judged on an
        // earlier run's files.
        std::filesystem::remove(pdf_path());
        std::filesystem::remove(csv_path());
        r.report(r.kind, r.acct1, r.acct2, r.mask, r.exclude, 0, "K:\\REPORTS\\GL\\NC.PDF", "Y", 1,
                 "C:\\NC.CSV");
        return std::filesystem::exists(csv_path()) ? read_file(csv_path()) : "";
    }
    std::filesystem::path pdf_path() const { return data_.path() / "REPORTS" / "GL" / "NC.PDF"; }
    std::filesystem::path csv_path() const { return csv_.path() / "NC.CSV"; }
    // The PDF's words, one line per text line, blanks squeezed.
    std::string pdf() const {
        // Blanks inside a line are squeezed to single spaces and empty lines are dropped, so
        // checks do not depend on the layout's spacing.
        std::istringstream in(kov::test::pdf_text(pdf_path()));
        std::string out;
        for (std::string l; std::getline(in, l);) {
            std::istringstream words(l);
            std::string s;
            for (std::string w; words >> w;)
                s += (s.empty() ? "" : " ") + w;
            if (!s.empty()) out += s + "\n";
        }
        return out;
    }
    // The CSV rows without the header: "account:col1|col2|...|col12" joined by blanks, with
    // "0.00" written as "0" to keep the tables short.
    static std::string rows(const std::string& csv) {
        std::istringstream in(csv);
        std::string out, l;
        std::getline(in, l);
        while (std::getline(in, l)) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            std::vector<std::string> f;
            std::size_t i = 1;
            while (i < l.size()) {
                std::string cell;
                for (; i < l.size(); ++i) {
                    if (l[i] == '"' && i + 1 < l.size() && l[i + 1] == '"') {
                        cell += '"', ++i;
                    } else if (l[i] == '"') {
                        break;
                    } else {
                        cell += l[i];
                    }
                }
                f.push_back(cell == "0.00" ? "0" : cell);
                // Steps from the closing quote over the comma to the first character inside the
                // next field; after the last field this moves i past the end and ends the loop.
                i += 3; // the closing quote, the comma and the next opening quote
            }
            out += (out.empty() ? "" : " ") + f[0] + ":";
            for (std::size_t k = 2; k < f.size(); ++k)
                out += (k == 2 ? "" : "|") + f[k];
        }
        return out;
    }
    bool contains(const std::string& text, const std::string& what) const {
        return text.find(what) != std::string::npos;
    }
};

// The CSV header is fixed whatever the kind or fiscal year: months are numbered 1 to 12, not
// named, and lines end in CRLF.
const std::string Header = "\"Account Number\",\"Account Description\",\"Month 1\",\"Month 2\",\"Month 3\","
                           "\"Month 4\",\"Month 5\",\"Month 6\",\"Month 7\",\"Month 8\",\"Month 9\","
                           "\"Month 10\",\"Month 11\",\"Month 12\"\r\n";

} // namespace

TEST_F(NetChangeTest, EveryKindWithColumnsTotalsAndCount) {
    ledger();
    // Traced for the Current running balance of 1000: July 100, August 100 - 40 = 60, June 60 + 10
    // = 70; the footer's column 7 (January) is 100 - 40 + 500 - 1,234.50 = -674.50, column 9
    // (March) subtracts 500 to give -1,174.50, and column 12 adds 10 to give -1,164.50.
    struct Case {
        Request run;
        const char* rows;
        const char* title;  // LOC:TITLE3
        const char* totals; // the footer's two rows as the PDF shows them
    } cases[] = {
        // Current: 2000 by its beginning balance alone, 3000 by months that cancel out; 5000 left out.
        {{&PrintNetChgRpt},
         "1000:100.00|-40.00|0|0|0|0|0|0|0|0|0|10.00 2000:0|0|0|0|0|0|0|0|0|0|0|0 "
         "3000:0|0|500.00|0|0|0|0|0|-500.00|0|0|0 4000:0|0|0|0|0|0|-1,234.50|0|0|0|0|0",
         "Current Net Change Report",
         "Total Net Changes for 100.00 -40.00 500.00 0.00 0.00 0.00\n"
         "4 Accounts Listed -1,234.50 0.00 -500.00 0.00 0.00 10.00"},
        {{&PrintNetChgRpt, "Budget"},
         "1000:50.00|0|0|0|0|0|0|0|0|0|0|0",
         "Budget Net Change Report",
         "1 Accounts Listed"},
        {{&PrintNetChgRpt, "Prior Year"},
         "1000:30.00|0|0|0|0|0|0|0|0|0|0|0",
         "Prior Year Net Change Report",
         "1 Accounts Listed"},
        {{&PrintNetChgRpt, "Memo"},
         "1000:0|5.00|0|0|0|0|0|0|0|0|0|0",
         "Memo Net Change Report",
         "1 Accounts Listed"},
        // An unknown kind: zero columns, no title; listed only without the exclusion.
        {{&PrintNetChgRpt, "Actual", "N"},
         "1000:0|0|0|0|0|0|0|0|0|0|0|0 2000:0|0|0|0|0|0|0|0|0|0|0|0 3000:0|0|0|0|0|0|0|0|0|0|0|0 "
         "4000:0|0|0|0|0|0|0|0|0|0|0|0 5000:0|0|0|0|0|0|0|0|0|0|0|0",
         nullptr,
         "5 Accounts Listed"},
        // The running balance: column k is the sum of months 1 to k, never the beginning balance.
        {{&PrintRunningBalanceRpt},
         "1000:100.00|60.00|60.00|60.00|60.00|60.00|60.00|60.00|60.00|60.00|60.00|70.00 "
         "2000:0|0|0|0|0|0|0|0|0|0|0|0 3000:0|0|500.00|500.00|500.00|500.00|500.00|500.00|0|0|0|0 "
         "4000:0|0|0|0|0|0|-1,234.50|-1,234.50|-1,234.50|-1,234.50|-1,234.50|-1,234.50",
         "Current Running Balance Report",
         "Total Net Changes for 100.00 60.00 560.00 560.00 560.00 560.00\n"
         "4 Accounts Listed -674.50 -674.50 -1,174.50 -1,174.50 -1,174.50 -1,164.50"},
        {{&PrintRunningBalanceRpt, "Memo"},
         "1000:0|5.00|5.00|5.00|5.00|5.00|5.00|5.00|5.00|5.00|5.00|5.00",
         "Memo Running Balance Report",
         "1 Accounts Listed"},
    };
    for (const Case& c : cases) {
        const std::string csv = run(c.run);
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCompleted) << c.run.kind;
        // Every kind writes the same header line first.
        EXPECT_EQ(csv.substr(0, Header.size()), Header) << c.run.kind;
        EXPECT_EQ(rows(csv), c.rows) << c.run.kind;
        const std::string text = pdf();
        EXPECT_TRUE(contains(text, c.totals)) << c.run.kind << "\n" << text;
        // A case's own title must appear and the other three listed titles must not; a null title
        // means none of the four may appear.
        for (const char* title : {"Current Net Change Report", "Budget Net Change Report",
                                  "Current Running Balance Report", "Memo Running Balance Report"})
            EXPECT_EQ(contains(text, title), c.title && std::string(c.title) == title) << c.run.kind << title;
        // Year end 6 rotates the column headings to start in July, across two heading lines.
        EXPECT_TRUE(contains(text, "Account # & July August September October November December\n"
                                   "Account Description January February March April May June"))
            << text;
    }
    // Quotes doubled, the minus sign in front, thousands separated.
    const std::string csv = run({});
    EXPECT_TRUE(contains(csv, "\"2000\",\"Say \"\"Hi\"\"\",\"0.00\"")) << csv;
    EXPECT_TRUE(contains(csv, "\"-1,234.50\"")) << csv;
}

TEST(RotateMonthColumns, FiscalYearEndMonthsAsOneTable) {
    // Month m holds m and its total 10 m, so each column shows which post month it came from and
    // the totals can be checked as ten times the amounts.
    balances::MonthAmounts amounts{}, totals{};
    for (int m = 1; m <= 12; ++m) {
        amounts[m - 1] = kov::Num(m);     // month m's amount is m
        totals[m - 1] = kov::Num(10 * m); // and its total 10 m
    }
    struct Case {
        int year_end;
        const char *first, *ninth, *last; // titles of columns 1, 9 and 12
        // For year end 6 the columns start at post month 7, and the running value in column 7 is 7
        // + 8 + 9 + 10 + 11 + 12 + 1 = 58; every case ends at 78, the sum of 1 to 12.
        std::array<int, 12> columns;      // = the post month shown
        std::array<int, 12> running;
    } cases[] = {
        {12,
         "January",
         "September",
         "December",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {1, 3, 6, 10, 15, 21, 28, 36, 45, 55, 66, 78}},
        {6,
         "July",
         "March",
         "June",
         {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6},
         {7, 15, 24, 34, 45, 57, 58, 60, 63, 67, 72, 78}},
        {3,
         "April",
         "December",
         "March",
         {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3},
         {4, 9, 15, 22, 30, 39, 49, 60, 72, 73, 75, 78}},
        {1,
         "February",
         "October",
         "January",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1},
         {2, 5, 9, 14, 20, 27, 35, 44, 54, 65, 77, 78}},
        {0, "", "", "", {}, {}}, // outside 1-12: blank titles, zero columns and totals
    };
    for (const Case& c : cases) {
        // The last argument picks running balances (true) or plain net changes (false); the titles
        // must be the same either way.
        const balances::MonthColumns net = balances::RotateMonthColumns(c.year_end, amounts, totals, false);
        const balances::MonthColumns run = balances::RotateMonthColumns(c.year_end, amounts, totals, true);
        EXPECT_EQ(net.titles[0], c.first) << c.year_end;
        EXPECT_EQ(net.titles[8], c.ninth) << c.year_end;
        EXPECT_EQ(net.titles[11], c.last) << c.year_end;
        EXPECT_EQ(run.titles, net.titles) << c.year_end;
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(net.amounts[k], ledger::Money(c.columns[k])) << c.year_end << " column " << k + 1;
            EXPECT_EQ(net.totals[k], ledger::Money(10 * c.columns[k])) << c.year_end << " column " << k + 1;
            EXPECT_EQ(run.amounts[k], ledger::Money(c.running[k])) << c.year_end << " column " << k + 1;
            EXPECT_EQ(run.totals[k], ledger::Money(10 * c.running[k])) << c.year_end << " column " << k + 1;
        }
    }
}

TEST_F(NetChangeTest, SelectionTitlesAndExclusion) {
    ledger();
    // 15-digit accounts with nonzero beginning balances, so they sort against the short ones by
    // text order and are not dropped as zero.
    account("100000000000000", "Long one", "1.00");
    account("999999999999999", "Long two", "2.00");
    // Zero month records keep these accounts from being reported as missing months.
    for (int pm = 1; pm <= 12; ++pm) {
        balance("100000000000000", pm);
        balance("999999999999999", pm);
    }
    struct Case {
        const char* what;
        Request run;
        const char* rows; // account numbers listed
        const char* line; // a title line the page carries
    } cases[] = {
        // "1000" sorts before "100000000000000": it lies outside the range.
        {"range cut to 35",
         {&PrintNetChgRpt, "Current", "Y", "100000000000000", "999999999999999"},
         "100000000000000 2000 3000 4000 999999999999999",
         "Accounts from 100000000000000 thru no activity"},
        {"mask with exclusion: 5000 is zero",
         {&PrintNetChgRpt, "Current", "Y", "", "", "?000???????????"},
         "1000 100000000000000 2000 3000 4000",
         "Account Mask ?000???????????"},
        {"mask rejects 1000, exclusion 5000",
         {&PrintNetChgRpt, "Current", "Y", "", "", "5??????????????"},
         "",
         nullptr},
        {"exclusion off lists the zero account",
         {&PrintNetChgRpt, "Current", "N", "5000", "5000"},
         "5000",
         "Accounts from 5000 thru 5000"},
        // Called directly with a blank last account: the upper bound is blank, nothing is selected.
        {"blank last account", {&PrintNetChgRpt, "Current", "N", "1000", ""}, "", nullptr},
    };
    for (const Case& c : cases) {
        // A run that lists accounts ends with the PDF-created message, and one that lists none
        // ends with "Nothing to Print."; each is answered with 1.
        screen_.expect_message(*c.rows ? "PDF File Created in REPORTS\\GL Folder." : "Nothing to Print.")
            .answer(1);
        std::string listed;
        // Keeps only the account number before the ':' of each row that rows() built.
        for (const std::string& r : [&] {
                 std::vector<std::string> v;
                 std::istringstream in(rows(run(c.run)));
                 for (std::string w; in >> w;)
                     v.push_back(w.substr(0, w.find(':')));
                 return v;
             }())
            listed += (listed.empty() ? "" : " ") + r;
        EXPECT_EQ(listed, c.rows) << c.what;
        if (c.line) {
            EXPECT_TRUE(contains(pdf(), c.line)) << c.what << "\n" << pdf();
        }
        // With exclusion on and at least one account printed, the page carries a note that
        // zero-balance accounts with no activity are excluded.
        if (c.run.exclude == "Y" && *c.rows) {
            EXPECT_TRUE(contains(pdf(), "Zero-balance accounts with")) << c.what;
            EXPECT_TRUE(contains(pdf(), "no activity are excluded")) << c.what;
        }
    }
    // Any expected message not shown, or shown out of turn, appears as a failure here.
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(NetChangeTest, MissingMonthIsSaidOnceAndTheLaterMonthsStillLoad) {
    account("1000", "Cash", "0");
    account("2000", "Thirteen missing", "0");
    for (int pm = 1; pm <= 12; ++pm) {
        // 1000 has no records for post months 9 and 10, which are columns 3 and 4 under a June
        // year end; 2000 has all twelve.
        if (pm != 9 && pm != 10) balance("1000", pm, "1.00");
        balance("2000", pm, "2.00");
    }
    // The missing months are reported in one message for the account; answering it lets the run go
    // on to the PDF.
    screen_.expect_message("Net Change record missing for: 1000|| Run Net Change Verification.").answer(1);
    screen_.expect_message("PDF File Created in REPORTS\\GL Folder.").answer(1);
    // The missing months show as 0 and 1000's later months still load, as do 2000's figures after
    // 1000.
    EXPECT_EQ(rows(run({})), "1000:1.00|1.00|0|0|1.00|1.00|1.00|1.00|1.00|1.00|1.00|1.00 "
                             "2000:2.00|2.00|2.00|2.00|2.00|2.00|2.00|2.00|2.00|2.00|2.00|2.00");
    EXPECT_EQ(GLOBALRESPONSE, kov::RequestCompleted);
    ASSERT_EQ(screen_.messages().size(), 2u) << "the missing months, then PDF Done";
    EXPECT_EQ(screen_.messages()[1].request.text, "PDF File Created in REPORTS\\GL Folder.");
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(NetChangeTest, ReadErrorNamesTheFileAndPrintsAndWritesNothing) {
    ledger();
    for (const char* file : {"GL02", "GL13"}) {
        // Each file gets its own display so that exactly one message is counted per injected
        // fault.
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        // A CSV file already in place must survive the failed run untouched.
        kov::test::write_file(csv_path(), "kept\r\n");
        std::filesystem::remove(pdf_path());
        // Injects error 90 on the next read from this file; the faults are cleared right after the
        // run so later reads succeed.
        kov::inject_fault(file, kov::FaultOperation::Next, 90);
        PrintNetChgRpt("Current", "", "", "???????????????", "Y", 0, "K:\\REPORTS\\GL\\NC.PDF", "Y", 1,
                       "C:\\NC.CSV");
        kov::clear_faults();
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << file;
        EXPECT_EQ(read_file(csv_path()), "kept\r\n") << file;
        // A PDF file may exist only if it is empty: no page may be written.
        EXPECT_FALSE(std::filesystem::exists(pdf_path()) && std::filesystem::file_size(pdf_path()) > 0)
            << file;
        ASSERT_EQ(screen.messages().size(), 1u) << file;
        EXPECT_EQ(screen.messages()[0].request.caption, "Record Retrieval Error") << file;
        EXPECT_TRUE(contains(screen.messages()[0].request.text, std::string("from the ") + file + " file"))
            << screen.messages()[0].request.text;
    }
}

TEST_F(NetChangeTest, PagesMatchTheirGoldenText) {
    ledger();
    // The golden texts sit in the source tree; the fixed clock from the fixture keeps the dates in
    // them stable.
    const std::filesystem::path folder =
        std::filesystem::path(KOV_SOURCE_DIR) / "tests" / "ledger" / "balances";
    for (const auto& [report, golden] : {std::pair{&PrintNetChgRpt, "NetChange.golden.txt"},
                                         std::pair{&PrintRunningBalanceRpt, "RunningBalance.golden.txt"}}) {
        run({report});
        // pdftotext with -layout keeps the columns' spacing, so any change in layout shows in the
        // comparison.
        const std::string actual =
            kov::test::run_command("pdftotext -layout " + kov::test::quoted(pdf_path()) + " -");
        // This run's text is written to the build tree, so a mismatch can be compared or copied
        // over the golden file.
        const std::filesystem::path kept =
            std::filesystem::path(KOV_BINARY_DIR) / (std::string(golden) + ".actual");
        kov::test::write_file(kept, actual);
        // The error code is ignored: a failed copy must not fail the test.
        std::error_code ec; // the PDF itself is kept beside its text for review
        std::filesystem::copy_file(pdf_path(), kept.string() + ".pdf",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        ASSERT_TRUE(std::filesystem::exists(folder / golden))
            << "missing " << golden << "; this run's text: " << kept;
        EXPECT_EQ(actual, read_file(folder / golden)) << "this run's text: " << kept;
    }
}

TEST_F(NetChangeTest, NoAccountListedWritesTheHeaderAlone) {
    ledger();
    // A mask that takes no account, and an unknown kind whose zero columns the exclusion drops:
    // "Nothing to Print.", and the CSV file of an earlier run gives way to the header alone, so
    // nothing linked to it shows old figures as current.
    for (const Request& r : {Request(&PrintNetChgRpt, "Current", "Y", "", "", "9??????????????"),
                             Request(&PrintRunningBalanceRpt, "Regular", "Y")}) {
        // An earlier run's CSV file stands in the folder before each run.
        kov::test::write_file(csv_path(), "kept\r\n");
        screen_.expect_message("Nothing to Print.").answer(1);
        r.report(r.kind, r.acct1, r.acct2, r.mask, r.exclude, 0, "K:\\REPORTS\\GL\\NC.PDF", "Y", 1,
                 "C:\\NC.CSV");
        // With nothing listed, the run is cancelled and the CSV file is rewritten to hold the
        // header line alone.
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << r.kind;
        EXPECT_EQ(
            read_file(csv_path()),
            "\"Account Number\",\"Account Description\",\"Month 1\",\"Month 2\",\"Month 3\",\"Month 4\","
            "\"Month 5\",\"Month 6\",\"Month 7\",\"Month 8\",\"Month 9\",\"Month 10\",\"Month 11\","
            "\"Month 12\"\r\n")
            << r.kind;
    }
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}
