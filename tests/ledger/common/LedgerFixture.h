// A small ledger for the account-activity tests: a company whose fiscal year ends in June, and
// helpers that add accounts, net-change records and detail lines. Drive K: is the data folder,
// C: a folder for CSV files; INI files without a folder go to the INI folder.
#pragma once

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/Files.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace ledger::test {

class LedgerTest : public ::testing::Test {
protected:
    LedgerTest();
    ~LedgerTest() override;

    void company(int fiscal_year_end = 6, const char* name = "Harbor Supply Co.");
    void account(const char* number, const char* name, const char* beginning, const char* level = "");
    // Net changes of one account, post month and amount; the sort month follows the fiscal year.
    void net_change(const char* account, int post_month, const char* amount);
    void line(const char* account, int post_month, int day, const char* amount, const char* source = "JE",
              const char* batch = "B1", const char* description = "Entry", unsigned check = 0);
    std::string read_file(const std::filesystem::path& p) const;
    // Closes the ledger files and the thread's connections: every page is then in the company
    // file itself, for a test that damages it as a failing disk would.
    void close_ledger();
    // ... and overwrites the root page of `table` (GL01, GL02, GL04, GL13) with garbage.
    void damage_table(const std::string& table);

    int fiscal_year_end_ = 6;
    kov::test::TempFolder data_{"data"};
    kov::test::TempFolder csv_{"csv"};
    kov::test::TempFolder ini_{"ini"};
    kov::test::ScopedSuiteSettings settings_;
    kov::HeadlessDisplay screen_;
    kov::ScopedDisplay use_{screen_};
};

// A transaction date in the fiscal year ending June 2026: post months 7-12 in 2025, 1-6 in 2026.
std::int32_t DateIn(int post_month, int day);

} // namespace ledger::test
