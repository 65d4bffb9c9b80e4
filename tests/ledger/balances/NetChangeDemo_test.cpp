// The figures agree on the demo company's ledger: the net changes of a balanced ledger total 0
// in every month, and the beginning balance plus the running balance through a month is that
// month's ending balance on the monthly trial balance and in the period-ending export.
#include "common/LibraryGlobals.h"
#include "demo/DemoCompanyLedger.h"
#include "demo/DemoCompanyNetChange.h"
#include "ledger/balances/NetChange.h"
#include "ledger/balances/SpreadsheetExport.h"
#include "ledger/balances/TrialBalances.h"
#include "platform/runtime/Date.h"
#include "tests/ledger/common/LedgerFixture.h"

#include <map>
#include <sstream>

namespace {

using Row = std::vector<std::string>;

// The fields of each line of a CSV file whose every field is quoted.
std::vector<Row> parse(const std::string& csv) {
    // Splits on newlines and drops a trailing carriage return so CRLF files parse the same; a
    // doubled quote inside a quoted field becomes one quote, and a comma counts only outside
    // quotes, so "a,b","c""d" yields the fields a,b and c"d; an empty line still yields one empty
    // field.
    std::vector<Row> rows;
    std::istringstream in(csv);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        Row r;
        std::string cell;
        bool quoted = false;
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (l[i] == '"' && quoted && i + 1 < l.size() && l[i + 1] == '"') {
                cell += '"', ++i;
            } else if (l[i] == '"') {
                quoted = !quoted;
            } else if (l[i] == ',' && !quoted) {
                r.push_back(cell), cell.clear();
            } else {
                cell += l[i];
            }
        }
        r.push_back(cell);
        rows.push_back(r);
    }
    return rows;
}

// Thousands separators are removed before parsing, so "-1,234.50" reads as -1234.50; an empty
// field counts as 0, and text that does not parse fails the test and counts as 0.
kov::Num amount(std::string text) {
    std::erase(text, ',');
    if (text.empty()) return 0;
    const auto n = kov::Num::parse(text);
    EXPECT_TRUE(n) << text;
    return n ? *n : kov::Num(0);
}

class NetChangeDemoTest : public ledger::test::LedgerTest {
protected:
    // Builds the demo company's 2026 ledger and its net-change records; the reports write their
    // PDFs under REPORTS/GL, so that folder must exist first.
    NetChangeDemoTest() {
        kov::demo::write_demo_ledger(2026);
        kov::demo::write_demo_net_change_extras(2026);
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        ::module::GLO.EMAILPDF = "N";
    }
    // The old R.CSV is removed first so a run that writes nothing cannot pass on stale figures;
    // the arguments ask for the Current kind, no account range, an all-'?' mask and exclusion "N",
    // so every account is listed.
    std::string report(decltype(&PrintNetChgRpt) print) {
        std::filesystem::remove(csv_.path() / "R.CSV");
        print("Current", "", "", "???????????????", "N", 0, "K:\\REPORTS\\GL\\R.PDF", "Y", 1, "C:\\R.CSV");
        return read_file(csv_.path() / "R.CSV");
    }
    // Account -> ending balance of post month `pm` on the monthly trial balance.
    std::map<std::string, kov::Num> trial_balance(int pm) {
        // Removed first for the same reason as in report: the figures read back must come from
        // this run.
        std::filesystem::remove(csv_.path() / "T.CSV");
        const std::string o = "0";
        PrintMonthlyTrialBalance(static_cast<std::uint16_t>(pm), "N", "", "", "???????????????", o, o, o, o,
                                 o, o, o, o, o, 0, 2026, "K:\\REPORTS\\GL\\T.PDF", "Y", 1, "C:\\T.CSV");
        std::map<std::string, kov::Num> ending;
        const std::vector<Row> rows = parse(read_file(csv_.path() / "T.CSV"));
        // Row 0 is the header; column 0 is the account and column 5 its ending balance for month
        // pm.
        for (std::size_t i = 1; i < rows.size(); ++i)
            ending[rows[i][0]] = amount(rows[i][5]);
        return ending;
    }
    // The range "0" to "9999-99" is meant to take in every demo account; period 0 is the default
    // that periods_export is called with.
    balances::SpreadsheetRequest export_request(int period = 0) const {
        balances::SpreadsheetRequest r;
        r.first = "0";
        r.last = "9999-99";
        r.end_month = period;
        r.file = "C:\\S.CSV";
        return r;
    }
};

} // namespace

TEST_F(NetChangeDemoTest, NetChangesOfEveryMonthAndPeriodSumToZero) {
    const std::vector<Row> rows = parse(report(&PrintNetChgRpt));
    // Exclusion is off, so every one of the 36 demo accounts has a row, even one whose months all
    // cancel.
    ASSERT_EQ(rows.size(), 37u) << "the header and 36 accounts";
    std::array<kov::Num, 12> totals{};
    // Columns 0 and 1 are the account and its description, so month k + 1 is column 2 + k.
    for (std::size_t i = 1; i < rows.size(); ++i)
        for (int k = 0; k < 12; ++k)
            totals[k] = totals[k] + amount(rows[i][2 + k]);
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(totals[k].is_zero()) << "column " << k + 1 << ": " << totals[k].to_string();
    // The escrow account's months cancel out; it is listed, its running balance ends at 0.
    const auto escrow =
        std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r[0] == "1960-00"; });
    ASSERT_NE(escrow, rows.end());
    // Column 2 + 3 is month 4 and column 2 + 8 is month 9; together they cancel to 0, yet the
    // escrow account stays listed.
    EXPECT_EQ((*escrow)[2 + 3], "500.00");
    EXPECT_EQ((*escrow)[2 + 8], "-500.00");

    ASSERT_EQ(balances::periods_export(export_request()), balances::ExportEnd::Done);
    std::array<kov::Num, 18> periods{};
    // Every row of S.CSV is summed as figures, with the 18 period amounts in columns 3 to 20.
    for (const Row& r : parse(read_file(csv_.path() / "S.CSV")))
        for (int k = 0; k < 18; ++k)
            periods[k] = periods[k] + amount(r[3 + k]);
    for (int k = 0; k < 18; ++k)
        EXPECT_TRUE(periods[k].is_zero()) << "period " << k + 1 << ": " << periods[k].to_string();
}

TEST_F(NetChangeDemoTest, RunningBalancesAreTheTrialBalancesEndingBalances) {
    std::map<std::string, kov::Num> beginning;
    // Reads each chart-of-accounts record in account order to collect the beginning balance that
    // the running balance report leaves out.
    ACCESS.GL02.SET(GL02Record::BYACCOUNTNUMBER);
    while (ACCESS.GL02.TRYNEXT() == 0)
        beginning[COA.AccountNumber.clip()] = COA.BeginningBalance.num();
    const std::vector<Row> running = parse(report(&PrintRunningBalanceRpt));
    // One row per account plus the header, so the running report lists every account that has a
    // beginning balance.
    ASSERT_EQ(running.size(), beginning.size() + 1);
    for (int k = 1; k <= 12; ++k) { // the demo's year ends in December: column k is post month k
        std::map<std::string, kov::Num> ending = trial_balance(k);
        ASSERT_EQ(ending.size(), beginning.size()) << k;
        // The period-ending export for month k must give the same ending balances as the monthly
        // trial balance.
        ASSERT_EQ(balances::period_ending_export(export_request(k)), balances::ExportEnd::Done);
        std::map<std::string, kov::Num> exported;
        for (const Row& r : parse(read_file(csv_.path() / "S.CSV")))
            exported[r[0]] = amount(r[2]);
        for (std::size_t i = 1; i < running.size(); ++i) {
            const std::string& account = running[i][0];
            // Running column 1 + k is month k, so for k = 1 it is column 2; adding the beginning
            // balance must give the trial balance's ending balance.
            const kov::Num balance = beginning[account] + amount(running[i][1 + k]);
            EXPECT_EQ(balance, ending[account]) << account << " month " << k;
            EXPECT_EQ(exported[account], ending[account]) << account << " month " << k;
        }
    }
}
