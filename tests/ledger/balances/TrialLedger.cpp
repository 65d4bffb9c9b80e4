/*
 * Builds the small ledger that the trial-balance tests share, and reads the PDFs those tests
 * print. The constructor writes the following: a company whose fiscal year ends in month 6, eight
 * accounts, detail lines in post months 7, 8 and 13, and net-change records for every account
 * except 2500. The helpers turn the PDF into text. pdf_words gives the words of each line,
 * pdf_layout gives the columns, working_rows splits each line into debit and credit by where the
 * amount ends, and ExpectGolden compares the layout text with a checked-in golden file.
 */
#include "tests/ledger/balances/TrialLedger.h"

#include "common/LibraryGlobals.h"
#include "platform/runtime/Date.h"
#include "tests/support/PdfTestSupport.h"

#include <map>
#include <sstream>

namespace balances::test {

TrialLedgerTest::TrialLedgerTest() {
    // This must come first: net_change derives each record's sort month from the fiscal year end
    // set here.
    company(6);
    account("1000", "Cash", "1000.00");
    account("2000", "Payables", "-300.00");
    account("2500", "Deposits", "75.00"); // no net-change record at all
    account("3000", "Equity", "-775.00");
    account("4000", "Sales", "0");
    account("4500", "Clearing", "0");
    account("5000", "Rent", "0");
    account("6000", "Idle", "0");
    // The lines of each post month and source come in pairs that net to zero. August carries five
    // sources (CD, J1, X9, J0, JE), a self-cancelling clearing pair on 4500 and a zero-amount line
    // on 5000.
    line("1000", 7, 3, "200.00", "JE");
    line("4000", 7, 3, "-200.00", "JE");
    line("1000", 8, 5, "-100.00", "CD");
    line("5000", 8, 5, "100.00", "CD");
    line("1000", 8, 6, "40.00", "J1");
    line("4000", 8, 6, "-40.00", "J1");
    line("5000", 8, 7, "25.00", "X9");
    line("1000", 8, 7, "-25.00", "X9");
    line("1000", 8, 8, "5.00", "J0");
    line("5000", 8, 8, "-5.00", "J0");
    line("4500", 8, 9, "60.00", "JE");
    line("4500", 8, 9, "-60.00", "JE");
    line("5000", 8, 10, "0.00", "JE");
    line("1000", 13, 30, "50.00", "J2");
    line("4000", 13, 30, "-50.00", "J2");
    // These net changes are the sums of the lines above. For account 1000 in month 8 that is -100
    // + 40 - 25 + 5 = -80, and for 5000 it is 100 + 25 - 5 + 0 = 120. Account 4500 nets to zero,
    // so it appears only as zeros.
    const std::map<std::string, std::map<int, const char*>> changes{
        {"1000", {{7, "200.00"}, {8, "-80.00"}, {13, "50.00"}}},
        {"4000", {{7, "-200.00"}, {8, "-40.00"}, {13, "-50.00"}}},
        {"5000", {{8, "120.00"}}}};
    // Each listed account gets a record for every month from 1 to 13, with "0" where the table has
    // none. Account 2500 is left out, so it has no net-change record at all.
    for (const char* a : {"1000", "2000", "3000", "4000", "4500", "5000", "6000"})
        for (int pm = 1; pm <= 13; ++pm) {
            const char* amount = "0";
            if (auto acct = changes.find(a); acct != changes.end())
                if (auto m = acct->second.find(pm); m != acct->second.end()) amount = m->second;
            net_change(a, pm, amount);
        }
    std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
    // The clock is pinned so the printed date and time stay the same from run to run and the
    // golden text can match. The destructor unpins it.
    kov::set_fixed_now(kov::date_of(12, 14, 2026), kov::time_of(10, 30));
    ::module::GLO.EMAILPDF = "N";
}

TrialLedgerTest::~TrialLedgerTest() {
    kov::clear_fixed_now();
}

// Each line is re-split on whitespace and its words are joined by single spaces. Lines with no
// words are dropped, and every kept line ends in a newline.
std::string TrialLedgerTest::pdf_words(const std::filesystem::path& pdf) {
    std::istringstream in(kov::test::pdf_text(pdf));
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

std::string TrialLedgerTest::pdf_layout(const std::filesystem::path& pdf) {
    return kov::test::run_command("pdftotext -layout " + kov::test::quoted(pdf) + " -");
}

std::vector<TrialLedgerTest::PrintedRow> TrialLedgerTest::working_rows(const std::filesystem::path& pdf) {
    // A word counts as an amount when it has a '.' and holds only digits, commas, dots and '-'.
    // "1,315.00" and "0.00" pass, while "Cash" and "2025" fail.
    const auto amount = [](const std::string& w) {
        return w.find('.') != std::string::npos && w.find_first_not_of("0123456789,.-") == std::string::npos;
    };
    std::vector<PrintedRow> rows;
    std::istringstream in(pdf_layout(pdf));
    std::size_t credit_at = std::string::npos;
    for (std::string l; std::getline(in, l);) {
        // Lines before the first "Credit" heading are skipped. Each later heading, as on a new
        // page, moves the column that splits debit from credit.
        if (l.find("Credit") != std::string::npos) {
            credit_at = l.find("Credit");
            continue;
        }
        std::istringstream words(l);
        std::string first;
        if (credit_at == std::string::npos || !(words >> first)) continue;
        // Account lines start at the margin; the totals line is amounts only.
        const bool account = l[0] != ' ' && first != "Date:" && first != "Time:";
        if (!account && !amount(first)) continue;
        PrintedRow row{account ? first : "total", "", ""};
        // The scan starts after the account number and walks the line word by word. An amount
        // ending past credit_at goes to credit, otherwise to debit, and a later amount on the same
        // side replaces an earlier one. For example, with "Credit" at column 60, a word ending at
        // column 55 is a debit.
        for (std::size_t from = account ? first.size() : 0;;) {
            const std::size_t start = l.find_first_not_of(' ', from);
            if (start == std::string::npos) break;
            // find returns npos for the last word on a line; min turns that into the line's
            // length.
            const std::size_t end = std::min(l.find(' ', start), l.size());
            const std::string word = l.substr(start, end - start);
            if (amount(word)) (end > credit_at ? row.credit : row.debit) = word;
            from = end;
        }
        rows.push_back(row);
    }
    return rows;
}

void TrialLedgerTest::ExpectGolden(const std::filesystem::path& pdf, const std::string& golden_name) {
    // The actual text and a copy of the PDF are kept in the build tree for review, even when the
    // comparison passes.
    const std::filesystem::path kept = std::filesystem::path(KOV_BINARY_DIR) / "ledger-review";
    std::filesystem::create_directories(kept);
    const std::filesystem::path got = kept / (golden_name + ".actual");
    const std::string actual = pdf_layout(pdf);
    kov::test::write_file(got, actual);
    // The error_code form of copy_file does not throw, so a failed copy of the PDF does not stop
    // the comparison.
    std::error_code ec;
    std::filesystem::copy_file(pdf, kept / (golden_name + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    const std::filesystem::path golden =
        std::filesystem::path(KOV_SOURCE_DIR) / "tests" / "ledger" / "balances" / golden_name;
    // This is written after the actual text is saved, so when the golden file is missing the test
    // stops, but the saved text can still become the golden file.
    ASSERT_TRUE(std::filesystem::exists(golden))
        << "missing golden text " << golden << " (this run's text: " << got << ")";
    // On a mismatch the test keeps going and attaches a unified diff from the golden file to this
    // run's text.
    if (actual != kov::test::read_file(golden))
        ADD_FAILURE() << "the PDF's text differs from " << golden_name << " (actual text in " << got << "):\n"
                      << kov::test::run_command("diff -u " + kov::test::quoted(golden) + " " +
                                                kov::test::quoted(got));
}

} // namespace balances::test
