// The monthly trial balance over a small ledger (fiscal year July to June): start balances, the
// month's debits and credits and ending balances worked out by hand, read back from the CSV file
// and the PDF; exclusion, journals, range and mask, post months outside 1-18, read errors.
#include "common/LibraryGlobals.h"
#include "ledger/balances/TrialBalances.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/runtime/Date.h"
#include "tests/ledger/balances/TrialLedger.h"

#include <sstream>

namespace {

// One run's settings, defaulting to August, exclusion off, no range, a mask of fifteen '?' and all
// flags "0". Under those defaults every journal's lines count, as the worked month shows; cases
// change a field or two.
struct MTB {
    std::uint16_t pm = 8;
    std::string exclude = "N", acct1, acct2, mask = "???????????????";
    // JE, CR, CD, IN, PY, SJ, PJ, JC, User
    std::string flags = "000000000";
};

// The CSV header; a run that selects no account leaves a file holding only this line.
const std::string Header = "\"Account #\",\"Account Description\",\"Beginning Balance\",\"Current Debits\","
                           "\"Current Credits\",\"Ending Balance\"\r\n";

class MonthlyTrialBalanceTest : public balances::test::TrialLedgerTest {
protected:
    // Runs to the PDF and the CSV file; the CSV text (empty when none was written).
    std::string run(const MTB& m) {
        // Both outputs are removed first, so a run that writes neither is seen as empty rather
        // than as the previous run's files.
        std::filesystem::remove(pdf_path());
        std::filesystem::remove(csv_path());
        // Flag i as a one-character string, in the order the comment on flags lists; the nine
        // flags are passed as separate arguments.
        const auto f = [&m](int i) { return std::string(1, m.flags[i]); };
        PrintMonthlyTrialBalance(m.pm, m.exclude, m.acct1, m.acct2, m.mask, f(0), f(1), f(2), f(3), f(4),
                                 f(5), f(6), f(7), f(8), 0, 2025, "K:\\REPORTS\\GL\\MTB.PDF", "Y", 1,
                                 "C:\\MTB.CSV");
        return std::filesystem::exists(csv_path()) ? read_file(csv_path()) : "";
    }
    std::filesystem::path pdf_path() const { return data_.path() / "REPORTS" / "GL" / "MTB.PDF"; }
    std::filesystem::path csv_path() const { return csv_.path() / "MTB.CSV"; }
    // A PDF counts as written only if it exists and is not empty.
    bool pdf_written() const {
        return std::filesystem::exists(pdf_path()) && std::filesystem::file_size(pdf_path()) > 0;
    }
    std::string pdf() const { return pdf_words(pdf_path()); }
    // The CSV rows of these accounts, in order, as "account:begin|debits|credits|ending".
    static std::string rows(const std::string& csv) {
        std::istringstream in(csv);
        std::string out, l;
        std::getline(in, l); // the header
        while (std::getline(in, l)) {
            std::vector<std::string> f;
            std::string cell;
            // Quotes are dropped, and a comma splits cells only between a closing and an opening
            // quote, so the comma inside "1,200.00" stays. For example, "1000","Cash","1,200.00"
            // gives 1000, Cash and 1,200.00.
            for (std::size_t i = 0; i < l.size(); ++i) {
                if (l[i] == '"') continue;
                if (l[i] == ',' && (i == 0 || l[i - 1] == '"') && i + 1 < l.size() && l[i + 1] == '"') {
                    f.push_back(cell);
                    cell.clear();
                } else if (l[i] != '\r') {
                    cell += l[i];
                }
            }
            f.push_back(cell);
            // The description in field 1 is left out. An empty cell stays empty, so 4500's zero
            // start prints as "4500:|60.00|60.00|".
            out += (out.empty() ? "" : " ") + f[0] + ":" + f[2] + "|" + f[3] + "|" + f[4] + "|" + f[5];
        }
        // A CSV with no rows after the header, or an empty string, gives an empty result.
        return out;
    }
};

} // namespace

// With exclusion off, 6000 appears though it has neither balance nor line. The grand totals add
// the columns: beginnings 1200 - 300 + 75 - 775 - 200 = 0, debits 45 + 60 + 125 = 230, credits 125
// + 40 + 60 + 5 = 230, endings 0.
TEST_F(MonthlyTrialBalanceTest, WorkedMonthWithStartBalancesActivityAndGrandTotals) {
    const std::string csv = run(MTB{});
    EXPECT_EQ(GLOBALRESPONSE, kov::RequestCompleted);
    // 1000: 1,000 + July's 200 = 1,200; debits J1 40 + J0 5; credits CD 100 + X9 25.
    // 2500 has no net-change record: it starts from its beginning balance.
    // 4500's debits equal its credits; 5000's zero line is a credit of 0.
    EXPECT_EQ(csv, Header + "\"1000\",\"Cash\",\"1,200.00\",\"45.00\",\"125.00\",\"1,120.00\"\r\n"
                            "\"2000\",\"Payables\",\"-300.00\",\"\",\"\",\"-300.00\"\r\n"
                            "\"2500\",\"Deposits\",\"75.00\",\"\",\"\",\"75.00\"\r\n"
                            "\"3000\",\"Equity\",\"-775.00\",\"\",\"\",\"-775.00\"\r\n"
                            "\"4000\",\"Sales\",\"-200.00\",\"\",\"40.00\",\"-240.00\"\r\n"
                            "\"4500\",\"Clearing\",\"\",\"60.00\",\"60.00\",\"\"\r\n"
                            "\"5000\",\"Rent\",\"\",\"125.00\",\"5.00\",\"120.00\"\r\n"
                            "\"6000\",\"Idle\",\"\",\"\",\"\",\"\"\r\n");
    // The page prints zero totals as 0.00, where the CSV leaves the cell empty.
    const std::string text = pdf();
    for (const char* expected : {"Harbor Supply Co.", "Trial Balance", "August 2025",
                                 "1000 Cash 1,200.00 45.00 125.00 1,120.00", "0.00 230.00 230.00 0.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// Compares the whole PDF page against the stored golden text.
TEST_F(MonthlyTrialBalanceTest, PageAsPrinted) {
    run(MTB{});
    ExpectGolden(pdf_path(), "MonthlyTrialBalance.golden.txt");
}

// July is the first fiscal month, so 1000 starts from its 1,000.00 beginning balance and takes
// July's 200.00 as a debit. Month 13 starts 1000 at 1,120.00, the same as August's end, then adds
// its own 50.00 debit. 4500 is absent there, with a zero start and no month-13 line.
TEST_F(MonthlyTrialBalanceTest, StartBalanceAtTheFirstFiscalMonthAndMonth13) {
    const auto month = [](std::uint16_t pm) {
        MTB m;
        m.pm = pm;
        m.exclude = "Y";
        return m;
    };
    EXPECT_EQ(rows(run(month(7))), "1000:1,000.00|200.00||1,200.00 2000:-300.00|||-300.00 "
                                   "2500:75.00|||75.00 3000:-775.00|||-775.00 4000:||200.00|-200.00");
    const std::string m13 = rows(run(month(13)));
    EXPECT_EQ(m13, "1000:1,120.00|50.00||1,170.00 2000:-300.00|||-300.00 2500:75.00|||75.00 "
                   "3000:-775.00|||-775.00 4000:-240.00||50.00|-290.00 5000:120.00|||120.00");
    EXPECT_NE(pdf().find("13th Month 2025"), std::string::npos);
}

TEST_F(MonthlyTrialBalanceTest, ExclusionJournalsAndSelection) {
    // Every case starts with exclusion on, then applies its own change.
    const auto with = [](auto change) {
        MTB m;
        m.exclude = "Y";
        change(m);
        return m;
    };
    // Source flags narrow the lines counted, not the accounts' starts. With CD alone, 1000 keeps
    // its 1,200.00 start and takes the 100.00 credit to 1,100.00, and 5000 takes the matching
    // 100.00 debit.
    struct Case {
        const char* what;
        MTB m;
        const char* rows;
        const char* title; // a title line the page carries
    } cases[] = {
        {"exclude zero: balance without lines kept, debits = credits kept, nothing dropped",
         with([](MTB&) {}),
         "1000:1,200.00|45.00|125.00|1,120.00 2000:-300.00|||-300.00 2500:75.00|||75.00 "
         "3000:-775.00|||-775.00 4000:-200.00||40.00|-240.00 4500:|60.00|60.00| 5000:|125.00|5.00|120.00",
         "Zero-balance accounts with"},
        {"CD only", with([](MTB& m) { m.flags = "001000000"; }),
         "1000:1,200.00||100.00|1,100.00 2000:-300.00|||-300.00 2500:75.00|||75.00 3000:-775.00|||-775.00 "
         "4000:-200.00|||-200.00 5000:|100.00||100.00",
         "Source Journals: CD"},
        {"User: J1-J9, not J0 nor X9", with([](MTB& m) { m.flags = "000000001"; }),
         "1000:1,200.00|40.00||1,240.00 2000:-300.00|||-300.00 2500:75.00|||75.00 3000:-775.00|||-775.00 "
         "4000:-200.00||40.00|-240.00",
         "Source Journals: User"},
        {"JE and JC, in the printed order", with([](MTB& m) { m.flags = "100000010"; }),
         "1000:1,200.00|||1,200.00 2000:-300.00|||-300.00 2500:75.00|||75.00 3000:-775.00|||-775.00 "
         "4000:-200.00|||-200.00 4500:|60.00|60.00|",
         "Source Journals: JE JC"},
        {"range", with([](MTB& m) { m.acct1 = "2000", m.acct2 = "4000"; }),
         "2000:-300.00|||-300.00 2500:75.00|||75.00 3000:-775.00|||-775.00 4000:-200.00||40.00|-240.00",
         "Accounts from 2000 thru 4000"},
        {"mask", with([](MTB& m) { m.mask = "?5?????????????"; }), "2500:75.00|||75.00 4500:|60.00|60.00|",
         "Accounts selected using mask: ?5???????? Zero"}, // cut to 40
        {"range and mask both apply",
         with([](MTB& m) { m.acct1 = "3000", m.acct2 = "9999", m.mask = "?5?????????????"; }),
         "4500:|60.00|60.00|", "Accounts selected using mask:"},
        {"no account", with([](MTB& m) { m.acct1 = "7000", m.acct2 = "7999"; }), "", nullptr},
    };
    for (const Case& c : cases) {
        const std::string csv = run(c.m);
        EXPECT_EQ(rows(csv), c.rows) << c.what;
        // A null title means the case checks no page text.
        if (c.title) {
            EXPECT_NE(pdf().find(c.title), std::string::npos) << c.what << "\n" << pdf();
        }
    }
}

// A zero line counts as a credit of 0. With exclusion on, an account holding nothing else is
// dropped; with exclusion off it shows with all four cells empty.
TEST_F(MonthlyTrialBalanceTest, ZeroAmountLineIsACreditOfZeroAndKeepsNoAccount) {
    account("7000", "Zero only", "0");
    line("7000", 8, 3, "0.00", "JE");
    MTB m;
    m.exclude = "Y";
    m.acct1 = m.acct2 = "7000";
    EXPECT_EQ(rows(run(m)), "");
    m.exclude = "N";
    EXPECT_EQ(rows(run(m)), "7000:|||");
}

TEST_F(MonthlyTrialBalanceTest, PostMonthOutsideOneToEighteenIsRefusedBeforeAnyRead) {
    // 60000 still fits the 16-bit post month. Each value is refused with an "Invalid Entry"
    // message, and neither CSV nor PDF is written.
    for (int pm : {0, 19, 60000}) {
        screen_.expect_message("Post Month " + std::to_string(pm) + " is Not Valid.").answer(1);
        MTB m;
        m.pm = static_cast<std::uint16_t>(pm);
        EXPECT_EQ(run(m), "") << pm;
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << pm;
        EXPECT_FALSE(pdf_written()) << pm;
        ASSERT_FALSE(screen_.messages().empty());
        EXPECT_EQ(screen_.messages().back().request.caption, "Invalid Entry");
    }
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(MonthlyTrialBalanceTest, ReadErrorPrintsAndWritesNothing) {
    for (const char* file : {"GL02", "GL13", "GL01"}) {
        // The CSV is seeded so the check below shows that a failed read leaves it as it was.
        kov::test::write_file(csv_path(), "kept\r\n");
        std::filesystem::remove(pdf_path());
        kov::inject_fault(file, kov::FaultOperation::Next, 90);
        const auto f = std::string("0");
        PrintMonthlyTrialBalance(8, "N", "", "", "???????????????", f, f, f, f, f, f, f, f, f, 0, 2025,
                                 "K:\\REPORTS\\GL\\MTB.PDF", "Y", 1, "C:\\MTB.CSV");
        kov::clear_faults();
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << file;
        EXPECT_EQ(read_file(csv_path()), "kept\r\n") << file;
        EXPECT_FALSE(pdf_written()) << file;
        // The warning names the file whose read failed, not the chart the report walks.
        ASSERT_FALSE(screen_.messages().empty()) << file;
        EXPECT_EQ(screen_.messages().back().request.caption, "Record Retrieval Error") << file;
        EXPECT_NE(screen_.messages().back().request.text.find(std::string("from the ") + file + " file"),
                  std::string::npos)
            << screen_.messages().back().request.text;
    }
}

TEST_F(MonthlyTrialBalanceTest, NoAccountSelectedWritesTheHeaderAlone) {
    // A range or a mask that takes no account of the chart: "Nothing to Print.", the run answers
    // cancelled, and yesterday's CSV file gives way to the header alone.
    MTB range, mask;
    range.acct1 = range.acct2 = "8000";
    // The mask's first character 9 matches no account of the chart.
    mask.mask = "9??????????????";
    for (const MTB& m : {range, mask}) {
        kov::test::write_file(csv_path(), "kept\r\n");
        screen_.expect_message("Nothing to Print.").answer(1);
        // Called directly rather than through run(), which removes the CSV first and would hide
        // whether the old content was replaced by the header.
        const auto f = [&m](int i) { return std::string(1, m.flags[i]); };
        PrintMonthlyTrialBalance(m.pm, m.exclude, m.acct1, m.acct2, m.mask, f(0), f(1), f(2), f(3), f(4),
                                 f(5), f(6), f(7), f(8), 0, 2025, "K:\\REPORTS\\GL\\MTB.PDF", "Y", 1,
                                 "C:\\MTB.CSV");
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << m.acct1 << m.mask;
        EXPECT_EQ(read_file(csv_path()),
                  "\"Account #\",\"Account Description\",\"Beginning Balance\",\"Current Debits\","
                  "\"Current Credits\",\"Ending Balance\"\r\n")
            << m.acct1 << m.mask;
        EXPECT_FALSE(pdf_written());
    }
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}
