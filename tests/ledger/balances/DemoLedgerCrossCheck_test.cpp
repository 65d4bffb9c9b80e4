// The figures agree on the demo company's ledger, every post month: the monthly trial balance's
// debits equal its credits and its beginning and ending totals are 0; the working trial
// balance's two totals are equal; the totals window shows the monthly trial balance's totals;
// every account ends with the same balance in both trial balances.
#include "common/LibraryGlobals.h"
#include "demo/DemoCompanyLedger.h"
#include "ledger/balances/TrialBalances.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Window.h"
#include "tests/ledger/balances/TrialLedger.h"

#include <map>
#include <sstream>

namespace {

// "1,234.56" / "-3.00" / "" as cents.
long long cents(std::string s) {
    // Drops commas, dots and spaces and keeps the sign, so two decimals are assumed: "1,234.56"
    // gives 123456, "-3.00" gives -300 and "" gives 0.
    std::string digits;
    for (char c : s)
        if (c != ',' && c != '.' && c != ' ') digits += c;
    return digits.empty() ? 0 : std::stoll(digits);
}

// The CSV fields of a line (every field quoted, no quote inside the demo's figures).
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> f;
    std::size_t i = 0;
    // Each pass reads one quoted cell; text between cells, such as commas, is skipped.
    while ((i = line.find('"', i)) != std::string::npos) {
        std::size_t end = i + 1;
        std::string cell;
        for (; end < line.size(); ++end) {
            // A doubled quote inside a cell stands for one quote.
            if (line[end] == '"' && end + 1 < line.size() && line[end + 1] == '"') {
                cell += '"';
                ++end;
            } else if (line[end] == '"') {
                break;
            } else {
                cell += line[end];
            }
        }
        f.push_back(cell);
        // Resumes after the closing quote.
        i = end + 1;
    }
    return f;
}

class DemoLedgerTest : public ledger::test::LedgerTest {
protected:
    DemoLedgerTest() {
        // The demo ledger for 2026 is written once per test; mail of the PDF is turned off for the
        // runs.
        kov::demo::write_demo_ledger(2026);
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        ::module::GLO.EMAILPDF = "N";
    }
};

} // namespace

TEST_F(DemoLedgerTest, TrialBalancesAndTotalsAgreeEveryPostMonth) {
    const std::string none = "0";
    for (int pm = 1; pm <= 18; ++pm) {
        SCOPED_TRACE("post month " + std::to_string(pm));
        PrintMonthlyTrialBalance(static_cast<std::uint16_t>(pm), "N", "", "", "???????????????", none, none,
                                 none, none, none, none, none, none, none, 0, 2026,
                                 "K:\\REPORTS\\GL\\MTB.PDF", "Y", 1, "C:\\MTB.CSV");
        std::istringstream csv(read_file(csv_.path() / "MTB.CSV"));
        std::map<std::string, long long> ending;
        long long begin = 0, debits = 0, credits = 0, end = 0;
        std::string l;
        std::getline(csv, l); // the header
        while (std::getline(csv, l)) {
            const std::vector<std::string> f = fields(l);
            // Field 0 is the account; fields 2 to 5 are beginning, debits, credits and ending.
            ASSERT_EQ(f.size(), 6u) << l;
            begin += cents(f[2]), debits += cents(f[3]), credits += cents(f[4]), end += cents(f[5]);
            ending[f[0]] = cents(f[5]);
        }
        // Guards against an empty or cut CSV passing the sums trivially.
        ASSERT_GT(ending.size(), 20u);
        EXPECT_EQ(begin, 0);
        EXPECT_EQ(end, 0);
        EXPECT_EQ(debits, credits);
        if (pm <= 13) {
            EXPECT_GT(debits, 0) << "the demo posts in months 1 to 13";
        }

        PrintWorkingTrialBalance(static_cast<std::uint16_t>(pm), "N", "", "", "???????????????", none, none,
                                 none, none, none, none, none, none, none, 0, 2026,
                                 "K:\\REPORTS\\GL\\WTB.PDF", "Y");
        std::map<std::string, long long> working;
        // Different start values, so a missing total row fails the equality.
        long long total_debit = -1, total_credit = -2;
        using balances::test::TrialLedgerTest;
        for (const TrialLedgerTest::PrintedRow& r :
             TrialLedgerTest::working_rows(data_.path() / "REPORTS" / "GL" / "WTB.PDF")) {
            if (r.account == "total") {
                total_debit = cents(r.debit), total_credit = cents(r.credit);
            } else {
                // Debit minus credit, to compare with the monthly ending balance per account.
                working[r.account] = cents(r.debit) - cents(r.credit);
            }
        }
        EXPECT_EQ(total_debit, total_credit);
        EXPECT_EQ(working, ending);

        std::string shown;
        // Queued before the call, so the window is read while it is open.
        screen_.on("DisplayMonthlyTrialBalance")
            .inspect([&](kov::Window& w) {
                for (const char* c :
                     {"?LOC:BEGBALANCE", "?LOC:DEBITTOTAL", "?LOC:CREDITTOTAL", "?LOC:ENDINGBALANCE"})
                    shown += std::to_string(cents(w.control(c).text)) + " ";
            })
            .click("?Cancel");
        DisplayMonthlyTrialBalance(static_cast<std::uint16_t>(pm));
        // Compared as one string of cents in the order begin, debits, credits, ending.
        EXPECT_EQ(shown, std::to_string(begin) + " " + std::to_string(debits) + " " +
                             std::to_string(credits) + " " + std::to_string(end) + " ");
    }
}
