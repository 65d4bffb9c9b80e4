// The general ledger report over a small ledger (fiscal year July to June, levels 1 and 2, a
// month 13): balances forward, lines, month subtotals with YTD figures, account, level and report
// totals worked out by hand, the CSV rows, the company flag, and a read error that writes nothing.
#include "common/LibraryGlobals.h"
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/ModuleVariables.h"
#include "platform/global/data/DataFolder.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/runtime/Date.h"
#include "tests/ledger/common/LedgerFixture.h"
#include "tests/support/DamagedDatabase.h"
#include "tests/support/PdfTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <sstream>

using namespace activity;
using ledger::test::DateIn;

namespace {

// The report arguments for one run. The defaults cover post months 7 through 13 (the whole fiscal
// year for a June year end), every account by an all-'?' mask, no exclusion or subtotals, and no
// date range. Setting a journal flag to "1", a range or a mask counts as a selection in the tests
// below.
struct GL {
    std::uint16_t pm1 = 7, pm2 = 13;
    std::string exclude = "N", acct1, acct2, mask = "???????????????";
    std::string je = "0", cr = "0", cd = "0", jc = "0", sj = "0", pj = "0", py = "0", in = "0", user = "0";
    std::string subtotals = "N";
    std::int32_t from = 0, to = 0;
};

class GeneralLedgerTest : public ledger::test::LedgerTest {
protected:
    // company(6) gives a June fiscal year end. Accounts 1100 and 5000 close level 1 and 2000
    // closes level 2. The net changes repeat the posted lines month by month, so balances and
    // lines agree.
    GeneralLedgerTest() {
        company(6);
        account("1000", "Cash", "1000.00");
        account("1100", "Bank", "500.00", "1");
        account("2000", "Payables", "-300.00", "2");
        account("3000", "Equity", "-1200.00");
        account("4000", "Sales", "0");
        account("5000", "Rent", "0", "1");
        account("6000", "Idle", "0");
        line("1000", 7, 3, "200.00", "JE", "B1", "Cash sale");
        line("1000", 8, 5, "-100.00", "CD", "B2", "Rent", 1001);
        line("1000", 13, 30, "50.00", "J1", "B9", "Year-end, \"adj\"");
        line("4000", 7, 3, "-200.00", "JE", "B1", "Cash sale");
        line("4000", 13, 30, "-50.00", "J1", "B9", "Year-end, \"adj\"");
        line("5000", 8, 5, "100.00", "CD", "B2", "Rent", 1001);
        const std::map<std::string, std::map<int, const char*>> changes{
            {"1000", {{7, "200.00"}, {8, "-100.00"}, {13, "50.00"}}},
            {"4000", {{7, "-200.00"}, {13, "-50.00"}}},
            {"5000", {{8, "100.00"}}}};
        // Every account gets all 13 months, with zero where the map has no amount for that month.
        for (const char* a : {"1000", "1100", "2000", "3000", "4000", "5000", "6000"})
            for (int pm = 1; pm <= 13; ++pm) {
                auto acct = changes.find(a);
                const char* amount = "0";
                if (acct != changes.end())
                    if (auto m = acct->second.find(pm); m != acct->second.end()) amount = m->second;
                net_change(a, pm, amount);
            }
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        kov::set_fixed_now(kov::date_of(12, 14, 2026), kov::time_of(10, 30));
    }
    // MOD is module state shared by every test, so the dates are reset here along with the clock.
    ~GeneralLedgerTest() override {
        kov::clear_fixed_now();
        MOD.DATEFROM = MOD.DATETO = 0;
    }

    // The old PDF is removed first, so a run that writes nothing can't pass on a file left by an
    // earlier test. The PDF goes to data_.path()/REPORTS/GL/GL.PDF (see pdf_path) and the CSV to
    // csv_.path()/GL.CSV.
    std::string run(const GL& g) {
        MOD.DATEFROM = g.from;
        MOD.DATETO = g.to;
        ::module::GLO.EMAILPDF = "N";
        std::filesystem::remove(pdf_path());
        PrintGeneralLedgerReport(g.pm1, g.pm2, g.exclude, g.acct1, g.acct2, g.mask, g.je, g.cr, g.cd, g.jc,
                                 g.sj, g.pj, g.py, g.in, g.user, g.subtotals, "0", "K:\\REPORTS\\GL\\GL.PDF",
                                 "Y", 1, "C:\\GL.CSV");
        return squeezed(kov::test::pdf_text(pdf_path()));
    }
    std::filesystem::path pdf_path() const { return data_.path() / "REPORTS" / "GL" / "GL.PDF"; }
    // Re-reads the company record so the flag reflects what the last run stored.
    std::string flag() {
        ACCESS.GL04.TRYFETCHFIRST();
        return COM.GLReportFlag.clip();
    }

    // Each line with its runs of blanks squeezed to one.
    static std::string squeezed(const std::string& text) {
        // For example "  B1   JE  7/03/25" becomes "B1 JE 7/03/25". Lines that are blank after
        // squeezing are dropped.
        std::istringstream in(text);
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
    // The expected lines appear in this order.
    static void expect_in_order(const std::string& text, const std::vector<std::string>& lines) {
        // Each search starts where the previous match ended, so a line found only before its
        // predecessor fails. The ASSERT leaves only this helper.
        std::size_t at = 0;
        for (const std::string& l : lines) {
            const std::size_t found = text.find(l, at);
            ASSERT_NE(found, std::string::npos) << "missing after position " << at << ": " << l << "\n"
                                                << text;
            at = found + l.size();
        }
    }
};

} // namespace

// Worked figures: Cash is 1,000 + 200 + 50 - 100 = 1,150. The first level 1 subtotal adds Bank's
// 500 for 1,650. Level 2 adds Payables' -300 for 1,350. Equity -1,200, Sales -250 and Rent +100
// give the next level 1 subtotal of 150 CR and 1,350 CR. Report debits and credits are both 350.
TEST_F(GeneralLedgerTest, WholeYearWithBalancesLevelsAndTotals) {
    const std::string text = run(GL{});
    expect_in_order(text, {
                              "Post Month(s) 7 Through 13",
                              "1000 Cash Balance Forward 1,000.00",
                              "B1 JE 7/03/25 Cash sale 200.00",
                              "B2 CD 8/05/25 Rent 000001001 100.00",
                              "B9 J1 6/30/26 Year-end, \"adj\" 50.00",
                              "Journal Total: 250.00 100.00 1,150.00 #",
                              "1100 Bank Balance Forward 500.00",
                              "* Subtotal 150.00 1,650.00",
                              "2000 Payables Balance Forward 300.00 CR",
                              "** Subtotal 150.00 1,350.00",
                              "3000 Equity Balance Forward 1,200.00 CR",
                              "4000 Sales Balance Forward 0.00",
                              "Journal Total: 0.00 250.00 250.00 CR#",
                              "5000 Rent Balance Forward 0.00",
                              "Journal Total: 100.00 0.00 100.00 #",
                              "* Subtotal 150.00 CR 1,350.00 CR",
                              "6000 Idle Balance Forward 0.00",
                              "* Report Totals * 350.00 350.00",
                          });
    EXPECT_EQ(text.find("out of balance"), std::string::npos);
    EXPECT_EQ(flag(), "Y") << "a whole fiscal year without selection marks the company";
    EXPECT_EQ(GLOBALRESPONSE, kov::RequestCompleted);
}

// August only: Cash brings 1,000 + 200 forward and the August credit of 100 leaves 1,100. Sales
// has no August line but a 200 CR balance, so it stays. Idle is zero with no activity and drops
// out.
TEST_F(GeneralLedgerTest, ExcludedEmptyAccountsAndMonthSubtotals) {
    GL g;
    g.pm1 = g.pm2 = 8;
    g.exclude = "Y";
    g.subtotals = "Y";
    const std::string text = run(g);
    expect_in_order(
        text, {
                  "Zero-Balance Accounts With",
                  "1000 Cash Balance Forward 1,200.00",
                  "B2 CD 8/05/25 Rent 000001001 100.00",
                  ">>> August Subtotal 100.00 CR YTD Balance 100.00 CR YTD Running Balance 1,100.00 <<<",
                  "Journal Total: 0.00 100.00 1,100.00 #",
                  "4000 Sales Balance Forward 200.00 CR",
                  "5000 Rent Balance Forward 0.00",
                  ">>> August Subtotal 100.00 YTD Balance 100.00 YTD Running Balance 100.00 <<<",
                  "Journal Total: 100.00 0.00 100.00 #",
              });
    EXPECT_EQ(text.find("Idle"), std::string::npos) << "zero balance, no activity: left out";
    EXPECT_EQ(flag(), "N") << "not a whole year";
}

// A credit's "CR" stands one blank after its amount in every band that marks credits, the month
// and level subtotals as the balance forward and the report total: a long amount ("7,840.15")
// never runs into its mark.
TEST_F(GeneralLedgerTest, CreditMarksStandApartFromEveryAmount) {
    // Only August is run. Payables' 7,840.15 credit on its 300 CR balance gives a running balance
    // of 8,140.15 CR.
    line("2000", 8, 9, "-7840.15", "CD", "B3", "Supplies paid");
    line("1000", 8, 9, "7840.15", "CD", "B3", "Supplies paid");
    GL g;
    g.pm1 = g.pm2 = 8;
    g.subtotals = "Y";
    const std::string text = run(g);
    expect_in_order(text, {
                              "2000 Payables Balance Forward 300.00 CR",
                              ">>> August Subtotal 7,840.15 CR YTD Balance 7,840.15 CR YTD Running Balance "
                              "8,140.15 CR <<<",
                              "** Subtotal",
                          });
    // In the squeezed text a CR joined straight to a digit would mean the amount ran into its
    // mark.
    const std::regex joined("[0-9]CR");
    EXPECT_FALSE(std::regex_search(text, joined)) << text;
    // On the page: every "CR" stands as far from the end of the amount before it.
    const std::string words =
        kov::test::run_command("pdftotext -bbox " + kov::test::quoted(pdf_path()) + " -");
    const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    double last_end = 0, last_y = -1;
    std::vector<double> gaps;
    // Each CR on the same line (y within one point) as the word before it adds the gap from that
    // word's right edge to the CR's left edge.
    for (std::sregex_iterator it(words.begin(), words.end(), word), end; it != end; ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), x_end = std::stod((*it)[3]);
        if ((*it)[4] == "CR" && std::abs(y - last_y) < 1) gaps.push_back(x - last_end);
        last_end = x_end;
        last_y = y;
    }
    ASSERT_GE(gaps.size(), 5u) << "balance forward, three in the month subtotal, the level subtotal";
    const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
    EXPECT_LT(*most - *least, 0.5) << "gaps between an amount and its CR from " << *least << " to " << *most
                                   << " points";
}

// The 7/03 cash sale falls before 7/05, so it moves into the forward: 1,000 + 200 = 1,200. The CSV
// keeps the check number as 1001, where the PDF pads it to nine digits.
TEST_F(GeneralLedgerTest, DateRangeMovesEarlierLinesIntoTheBalanceForwardAndCsvRows) {
    GL g;
    g.pm1 = 7;
    g.pm2 = 8;
    g.acct1 = g.acct2 = "1000";
    g.from = DateIn(7, 5);
    g.to = DateIn(8, 31);
    const std::string text = run(g);
    expect_in_order(text, {"For 7/05/25 thru 8/31/25 Accounts From 1000 Thru 1000",
                           "1000 Cash Balance Forward 1,200.00", "Journal Total: 0.00 100.00 1,100.00 #"});
    EXPECT_EQ(text.find("Cash sale"), std::string::npos);
    EXPECT_EQ(read_file(csv_.path() / "GL.CSV"),
              "\"BalanceForward\",\"1000\",\"Cash\",\"1,200.00\"\r\n"
              "\"Detail\",\"1000\",\"8/05/25\",\"Rent\",\"1001\",\"B2\",\"CD\",\"\",\"100.00\"\r\n"
              "\"JournalTotal\",\"1000\",\"0.00\",\"100.00\",\"1,100.00\"\r\n");
    EXPECT_EQ(flag(), "N");
}

TEST_F(GeneralLedgerTest, OutOfBalanceOnlyWithoutSelection) {
    // Suspense's 10.00 has no offsetting account, so the whole ledger is 10.00 out. With a mask, a
    // journal or a range chosen, the report prints the figure but doesn't call the imbalance out.
    account("7000", "Suspense", "10.00");
    struct Case {
        const char* what;
        GL g;
        bool verdict;
    } cases[] = {
        {"whole ledger", GL{}, true},
        {"mask",
         [] {
             GL g;
             g.mask = "???????????????";
             g.mask[0] = '7';
             return g;
         }(),
         false},
        {"journal",
         [] {
             GL g;
             g.je = "1";
             return g;
         }(),
         false},
        {"range",
         [] {
             GL g;
             g.acct1 = "1000", g.acct2 = "9999";
             return g;
         }(),
         false},
    };
    for (const Case& c : cases) {
        const std::string text = run(c.g);
        EXPECT_EQ(text.find("***** Ledger out of balance *****") != std::string::npos, c.verdict) << c.what;
        EXPECT_NE(text.find("10.00"), std::string::npos) << c.what;
    }
}

TEST_F(GeneralLedgerTest, ReadErrorWritesNoCsvNoPdfAndNoFlag) {
    // The walk of the chart (GL02) or an account's lines (GL01): warning 35 names the file that
    // failed, and the run ends with nothing written.
    for (const char* file : {"GL01", "GL02"}) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        kov::test::write_file(csv_.path() / "GL.CSV", "kept\r\n");
        // The read fails with code 90 on the Next step of the chosen file. The fault is cleared
        // before the checks so flag() can read the company record.
        kov::inject_fault(file, kov::FaultOperation::Next, 90);
        run(GL{});
        kov::clear_faults();
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << file;
        // A failed read leaves the previous CSV untouched.
        EXPECT_EQ(read_file(csv_.path() / "GL.CSV"), "kept\r\n") << file;
        EXPECT_EQ(flag(), "N") << file;
        EXPECT_FALSE(std::filesystem::exists(pdf_path()) && std::filesystem::file_size(pdf_path()) > 0)
            << file;
        ASSERT_EQ(screen.messages().size(), 1u) << file;
        EXPECT_NE(screen.messages()[0].request.text.find("from the " + std::string(file) + " file."),
                  std::string::npos)
            << screen.messages()[0].request.text;
        EXPECT_EQ(screen.messages()[0].request.caption, "Record Retrieval Error");
    }
}

// Both selections are empty: the range is 8000 to 8000 and the mask starts with 9, while the chart
// ends at 6000.
TEST_F(GeneralLedgerTest, NoAccountSelectedWritesAnEmptyCsvAndNoFlag) {
    // A range or a mask that takes no account of the chart: "Nothing to Print.", and yesterday's
    // file gives way to an empty one (the report's CSV has no header).
    GL range, mask;
    range.acct1 = range.acct2 = "8000";
    mask.mask = "9??????????????";
    for (const GL& g : {range, mask}) {
        kov::test::write_file(csv_.path() / "GL.CSV", "kept\r\n");
        screen_.expect_message("Nothing to Print.").answer(1);
        run(g);
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << g.acct1 << g.mask;
        // Unlike a read error, an empty selection replaces the old file with an empty one.
        EXPECT_EQ(read_file(csv_.path() / "GL.CSV"), "") << g.acct1 << g.mask;
        EXPECT_EQ(flag(), "N") << g.acct1 << g.mask;
    }
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(GeneralLedgerTest, BalanceForwardTakesOnlyTheRangesMonthsDatedBeforeTheFromDate) {
    // Lines dated before the from-date but posted outside the chosen months (a back-dated
    // September line, a back-dated month-13 line) stay out of the balance forward; the early line
    // of a chosen month is in it, once.
    for (auto [post_month, amount] : {std::pair{9, "40.00"}, std::pair{13, "7.00"}}) {
        // Two lines are dated 7/01 but posted in months 9 and 13. They are added straight to GL01
        // with no net change, so only the line itself can bring their amount in.
        ACCESS.GL01.CLEAR();
        DTL.AccountNumber = "1000";
        DTL.PostMonth = post_month;
        DTL.TransactionDate = DateIn(7, 1);
        DTL.TransAmount = *kov::Num::parse(amount);
        DTL.JESource = "JE";
        ASSERT_EQ(ACCESS.GL01.INSERT(), 0);
    }
    // Worked figures: for 7-9 from 7/05, the September 40.00 is in a chosen month and earlier than
    // the from-date, so the forward is 1,000 + 200 + 40 = 1,240 and the balance after -100 is
    // 1,140. For 8-8 from 8/06, the 8/05 credit goes in: 1,000 + 200 - 100 = 1,100. For 13-13 from
    // 7/02 the forward is 1,107: the 7.00 goes in, the 40.00 stays out, and the 6/30/26 line falls
    // after the to-date.
    struct Case {
        int pm1, pm2;
        std::int32_t from, to;
        const char* forward;
        const char* total;
    } cases[] = {
        {7, 8, DateIn(7, 5), DateIn(8, 31), "1000 Cash Balance Forward 1,200.00", "0.00 100.00 1,100.00 #"},
        {7, 9, DateIn(7, 5), DateIn(9, 30), "1000 Cash Balance Forward 1,240.00", "0.00 100.00 1,140.00 #"},
        {8, 8, DateIn(8, 6), DateIn(8, 31), "1000 Cash Balance Forward 1,100.00", ""},
        {13, 13, DateIn(7, 2), DateIn(7, 2), "1000 Cash Balance Forward 1,107.00", ""},
    };
    for (const Case& c : cases) {
        GL g;
        g.pm1 = c.pm1, g.pm2 = c.pm2, g.from = c.from, g.to = c.to;
        g.acct1 = g.acct2 = "1000";
        const std::string text = run(g);
        EXPECT_NE(text.find(c.forward), std::string::npos) << c.pm1 << "-" << c.pm2 << "\n" << text;
        const bool total_printed = text.find("Journal Total:") != std::string::npos;
        // An empty expected total means no line falls within the dates, so no journal total may
        // print.
        EXPECT_EQ(total_printed, *c.total != '\0') << text;
        if (total_printed) {
            EXPECT_NE(text.find("Journal Total: " + std::string(c.total)), std::string::npos) << text;
        }
    }
}

TEST_F(GeneralLedgerTest, CompanyFlagOnlyForACompletedWholeYearWithoutSelection) {
    struct Case {
        const char* what;
        std::function<void(GL&)> change;
        const char* flag;
    } cases[] = {
        {"whole year through 13", [](GL&) {}, "Y"},
        {"whole year through June", [](GL& g) { g.pm2 = 6; }, "Y"},
        {"starts in August", [](GL& g) { g.pm1 = 8; }, "N"},
        {"ends in May", [](GL& g) { g.pm2 = 5; }, "N"},
        {"blank mask (nothing listed)", [](GL& g) { g.mask = ""; }, "N"},
        {"user journals", [](GL& g) { g.user = "1"; }, "N"},
        {"last account only", [](GL& g) { g.acct2 = "9999"; }, "N"},
        {"date range", [](GL& g) { g.from = DateIn(7, 1), g.to = DateIn(6, 30); }, "N"},
    };
    for (const Case& c : cases) {
        // The flag is reset to "N" before each case so a "Y" can only come from that run.
        ACCESS.GL04.TRYFETCHFIRST();
        COM.GLReportFlag = "N";
        ASSERT_EQ(ACCESS.GL04.UPDATE(), 0);
        GL g;
        c.change(g);
        run(g);
        EXPECT_EQ(flag(), c.flag) << c.what;
        ACCESS.GL04.TRYFETCHFIRST();
        // The rest of the company record is compared to show the flag update writes nothing else.
        EXPECT_EQ(COM.COMPANYNAME.clip(), "Harbor Supply Co.") << c.what << ": only the flag changes";
        EXPECT_EQ(COM.FiscalYearEndMonth, 6) << c.what;
    }
}

TEST_F(GeneralLedgerTest, CsvRowsKeepWholeCheckNumbersQuotesAndZeroAmounts) {
    // A zero amount, quotes and a comma in a description, and a nine-digit check number on the
    // unused account 6000.
    line("6000", 9, 2, "0.00", "JE", "B4", "Void \"chk\", reissued", 123456789);
    line("6000", 9, 3, "-1234.50", "CD", "B4", "Refund", 7);
    GL g;
    g.pm1 = g.pm2 = 9;
    g.acct1 = g.acct2 = "6000";
    const std::string text = run(g);
    expect_in_order(text,
                    {"B4 JE 9/02/25 Void \"chk\", reissued 123456789",
                     "B4 CD 9/03/25 Refund 000000007 1,234.50", "Journal Total: 0.00 1,234.50 1,234.50 CR#"});
    // In the CSV the zero line leaves both amount columns empty and quotes are doubled. The check
    // number 7 stays unpadded, and the closing balance is written as -1,234.50 where the PDF
    // prints 1,234.50 CR.
    EXPECT_EQ(read_file(csv_.path() / "GL.CSV"),
              "\"BalanceForward\",\"6000\",\"Idle\",\"0.00\"\r\n"
              "\"Detail\",\"6000\",\"9/02/25\",\"Void \"\"chk\"\", "
              "reissued\",\"123456789\",\"B4\",\"JE\",\"\",\"\"\r\n"
              "\"Detail\",\"6000\",\"9/03/25\",\"Refund\",\"7\",\"B4\",\"CD\",\"\",\"1,234.50\"\r\n"
              "\"JournalTotal\",\"6000\",\"0.00\",\"1,234.50\",\"-1,234.50\"\r\n");
}

TEST_F(GeneralLedgerTest, LinesComeByAccountFiscalMonthAndDateThoseSharingADateInTheOrderPosted) {
    // Posted out of every order: accounts interleaved, June (the year's last month) before July,
    // three lines of one date whose descriptions sort against the order they were posted in.
    line("6000", 6, 9, "3.00", "JE", "B7", "June last");
    line("2000", 7, 4, "1.00", "JE", "B7", "Other account");
    line("6000", 7, 4, "2.00", "JE", "B7", "Zulu first");
    line("6000", 7, 4, "-1.00", "JE", "B7", "Alpha second");
    line("6000", 7, 2, "4.00", "JE", "B7", "Earlier date");
    line("6000", 7, 4, "5.00", "JE", "B7", "Mike third");
    GL g;
    // Month 7 through month 6 wraps over the fiscal year, so June sorts after July.
    g.pm1 = 7, g.pm2 = 6; // July through June: the fiscal year's twelve months
    g.acct1 = "2000", g.acct2 = "6000";
    const std::string text = run(g);
    expect_in_order(text, {"2000 Payables", "Other account", "6000 Idle", "Earlier date", "Zulu first",
                           "Alpha second", "Mike third", "June last"});
    const std::string csv = read_file(csv_.path() / "GL.CSV");
    std::vector<std::string> details;
    // This collects each Detail row, from its quote up to the next '\r', that carries batch B7.
    for (std::size_t at = csv.find("\"Detail\""); at != std::string::npos;
         at = csv.find("\"Detail\"", at + 1))
        if (const std::string row = csv.substr(at, csv.find('\r', at) - at);
            row.find("\"B7\"") != std::string::npos)
            details.push_back(row);
    ASSERT_EQ(details.size(), 6u) << csv;
    EXPECT_NE(details[0].find("Other account"), std::string::npos);
    EXPECT_NE(details[1].find("Earlier date"), std::string::npos);
    EXPECT_NE(details[2].find("Zulu first"), std::string::npos);
    EXPECT_NE(details[3].find("Alpha second"), std::string::npos);
    EXPECT_NE(details[4].find("Mike third"), std::string::npos);
    EXPECT_NE(details[5].find("June last"), std::string::npos);
}

TEST_F(GeneralLedgerTest, LevelsNestOneInsideTheNextAndAnUnbalancedLedgerIsCalledOut) {
    // Two more levels after the chart: 6500 closes level 3 (and with it 1 and 2), 6600 level 4,
    // which has gathered everything since the start. A one-sided line leaves the ledger 25.00 out.
    account("6500", "Accruals", "0", "3");
    account("6600", "Reserve", "0", "4");
    for (const char* a : {"6500", "6600"})
        for (int pm = 1; pm <= 13; ++pm)
            net_change(a, pm, pm == 8 && a[1] == '5' ? "25.00" : "0");
    line("6500", 8, 9, "25.00", "JE", "B5", "Accrual");
    const std::string text = run(GL{});
    // Report debits are 350 + 25 = 375 against 350 in credits, leaving 25.00 out of balance.
    expect_in_order(text, {
                              "* Subtotal 150.00 1,650.00",
                              "** Subtotal 150.00 1,350.00",
                              "* Subtotal 150.00 CR 1,350.00 CR",
                              "6500 Accruals Balance Forward 0.00",
                              "B5 JE 8/09/25 Accrual 25.00",
                              "Journal Total: 25.00 0.00 25.00 #",
                              "*** Subtotal 25.00 25.00",
                              "6600 Reserve Balance Forward 0.00",
                              "**** Subtotal 25.00 25.00",
                              "* Report Totals * 375.00 350.00 25.00",
                              "***** Ledger out of balance *****",
                          });
    EXPECT_EQ(text.find("**** Subtotal", text.find("**** Subtotal") + 1), std::string::npos)
        << "the last account's level subtotal is printed once";
}

// The 9/10 line on Idle lies after the 9/01-9/05 dates of the first case, so only the balance
// forward prints. Rent has no July line and a zero forward, so it drops out; its level 1 subtotal
// still prints, all zero. A last account with no first selects every account and prints no
// "Accounts From" heading.
TEST_F(GeneralLedgerTest, EmptyAccountsUnderExclusionAndALastAccountAlone) {
    line("6000", 9, 10, "12.00", "JE", "B6", "Early");
    struct Case {
        const char* what;
        std::function<void(GL&)> change;
        std::vector<std::string> shown, not_shown;
    } cases[] = {
        {"a zero balance and one line after the dates: the balance forward only",
         [](GL& g) {
             g.exclude = "Y", g.pm1 = g.pm2 = 9, g.acct1 = g.acct2 = "6000";
             g.from = DateIn(9, 1), g.to = DateIn(9, 5);
         },
         {"6000 Idle Balance Forward 0.00"},
         {"Early", "Journal Total"}},
        {"a zero balance and no line in the month: only the level subtotal",
         [](GL& g) { g.exclude = "Y", g.pm1 = g.pm2 = 7, g.acct1 = g.acct2 = "5000"; },
         {"* Subtotal 0.00 0.00"},
         {"5000 Rent", "Journal Total"}},
        {"a last account without a first: every account",
         [](GL& g) { g.acct2 = "1000"; },
         {"1000 Cash Balance Forward", "6000 Idle Balance Forward"},
         {"Accounts From"}},
    };
    for (const Case& c : cases) {
        GL g;
        c.change(g);
        const std::string text = run(g);
        for (const std::string& s : c.shown)
            EXPECT_NE(text.find(s), std::string::npos) << c.what << ": " << s << "\n" << text;
        for (const std::string& s : c.not_shown)
            EXPECT_EQ(text.find(s), std::string::npos) << c.what << ": " << s << "\n" << text;
    }
}

namespace {

// A page of one table damaged as a failing disk leaves it: the company record (its fiscal year
// decides every balance forward), the net changes or the lines.
class GeneralLedgerDamagedTest : public GeneralLedgerTest,
                                 public ::testing::WithParamInterface<const char*> {};

} // namespace

// The run must stop with nothing written and no flag change. The single message carries the
// database's malformed-image error and the name of the damaged table.
TEST_P(GeneralLedgerDamagedTest, ADamagedTableEndsTheRunNamingItsFile) {
    const std::string table = GetParam();
    damage_table(table);
    kov::test::write_file(csv_.path() / "GL.CSV", "kept\r\n");
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use(screen);
    run(GL{});
    EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled);
    EXPECT_EQ(read_file(csv_.path() / "GL.CSV"), "kept\r\n");
    EXPECT_FALSE(std::filesystem::exists(pdf_path()) && std::filesystem::file_size(pdf_path()) > 0);
    ASSERT_EQ(screen.messages().size(), 1u);
    EXPECT_EQ(screen.messages()[0].request.text,
              "Error: (database disk image is malformed (11)) attempting to "
              "access a record from the " +
                  table + " file.  Returning to previous window.");
}

// One run for each table: GL04, GL13 and GL01.
INSTANTIATE_TEST_SUITE_P(Tables, GeneralLedgerDamagedTest, ::testing::Values("GL04", "GL13", "GL01"));
