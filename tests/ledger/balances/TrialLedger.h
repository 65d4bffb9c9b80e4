// The small ledger the trial-balance tests share (fiscal year July to June, a month 13): eight
// accounts, lines of every kind of source in August, a clearing account, a zero-amount line, an
// account without any net-change record; and the PDF read back as words or against a golden text.
#pragma once

#include "tests/ledger/common/LedgerFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace balances::test {

class TrialLedgerTest : public ledger::test::LedgerTest {
public:
    // The PDF's text with every run of blanks made one, blank lines dropped.
    static std::string pdf_words(const std::filesystem::path& pdf);
    // The PDF as pdftotext -layout reads it.
    static std::string pdf_layout(const std::filesystem::path& pdf);
    // The working trial balance's printed lines (account "total" for the totals line): an amount
    // belongs to the credit column when it ends right of where the heading "Credit" starts.
    struct PrintedRow {
        std::string account, debit, credit;
    };
    static std::vector<PrintedRow> working_rows(const std::filesystem::path& pdf);
    // The layout text against the golden text of that name beside these tests; this run's text
    // is kept in the build tree for review.
    static void ExpectGolden(const std::filesystem::path& pdf, const std::string& golden_name);

protected:
    TrialLedgerTest();
    ~TrialLedgerTest() override;
};

} // namespace balances::test
