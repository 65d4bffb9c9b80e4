/*
 * Gives each ledger test temporary folders behind drives K and C and behind the Ini folder, and
 * opens the four ledger files. Helpers insert company, account, net-change and detail records and
 * fail the test when an insert returns non-zero. net_change needs the fiscal year end from the
 * last company call, so company must come first. The destructor, like damage_table, closes every
 * file and releases the thread's connections; damage_table then damages the named table's root
 * page.
 */
#include "tests/ledger/common/LedgerFixture.h"

#include "ledger/common/LedgerValues.h"
#include "platform/global/data/DataFolder.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/runtime/Date.h"
#include "tests/support/DamagedDatabase.h"

#include <fstream>
#include <sstream>

namespace ledger::test {

namespace {
kov::Num amount_of(const char* text) {
    // The parse result is dereferenced without a check, so callers must pass text that parses as a
    // number.
    return *kov::Num::parse(text);
}
} // namespace

std::int32_t DateIn(int post_month, int day) {
    // Post months above 12 are dated in month 6. Months 7 to 12 take the earlier year and months 1
    // to 6 the later one, matching a fiscal year that ends in June.
    const int month = post_month > 12 ? 6 : post_month;
    return kov::date_of(month, day, month >= 7 ? 2025 : 2026);
}

LedgerTest::LedgerTest()
    : settings_("[Drives]\nK=" + data_.path().string() + "\nC=" + csv_.path().string() +
                "\n[Folders]\nIni=" + ini_.path().string() + "\n") {
    GLO.DATADRV = "K:\\";
    GLO.CURRENTCODE = "01";
    for (FILEMANAGER* f : {&ACCESS.GL01, &ACCESS.GL02, &ACCESS.GL04, &ACCESS.GL13})
        f->OPEN();
}

LedgerTest::~LedgerTest() {
    close_ledger();
}

void LedgerTest::close_ledger() {
    // CLOSE repeats while the file still reports itself open, so that nested opens are all undone.
    for (FILEMANAGER* f : {&ACCESS.GL01, &ACCESS.GL02, &ACCESS.GL04, &ACCESS.GL13})
        while (f->opened())
            f->CLOSE();
    kov::release_thread_connections();
}

void LedgerTest::damage_table(const std::string& table) {
    // The files are closed and connections released before the page is damaged, so no open handle
    // still uses the database.
    close_ledger();
    kov::test::damage_database_page(kov::company_database().database, table, kov::test::DamagedPage::Root);
}

void LedgerTest::company(int fiscal_year_end, const char* name) {
    fiscal_year_end_ = fiscal_year_end;
    ACCESS.GL04.CLEAR();
    COM.COMPANYNAME = name;
    COM.FiscalYearEndMonth = fiscal_year_end;
    COM.GLReportFlag = "N";
    ASSERT_EQ(ACCESS.GL04.INSERT(), 0);
}

void LedgerTest::account(const char* number, const char* name, const char* beginning, const char* level) {
    ACCESS.GL02.CLEAR();
    COA.AccountNumber = number;
    COA.GLDESCRIPTION = name;
    COA.BeginningBalance = amount_of(beginning);
    COA.LevelCode = level;
    ASSERT_EQ(ACCESS.GL02.INSERT(), 0);
}

void LedgerTest::net_change(const char* account, int post_month, const char* amount) {
    ACCESS.GL13.CLEAR();
    BAL.AccountNumber = account;
    BAL.PostMonth = post_month;
    // The sort month is the post month's position in the fiscal year, which ends in the month
    // fiscal_year_end_ names.
    BAL.SortMonth = fiscal_position(post_month, fiscal_year_end_);
    BAL.CurrentAmount = amount_of(amount);
    ASSERT_EQ(ACCESS.GL13.INSERT(), 0);
}

void LedgerTest::line(const char* account, int post_month, int day, const char* amount, const char* source,
                      const char* batch, const char* description, unsigned check) {
    ACCESS.GL01.CLEAR();
    DTL.AccountNumber = account;
    DTL.PostMonth = post_month;
    DTL.TransactionDate = DateIn(post_month, day);
    DTL.TransAmount = amount_of(amount);
    DTL.JESource = source;
    DTL.BatchID = batch;
    DTL.Description = description;
    DTL.CHECKNUMBER = check;
    ASSERT_EQ(ACCESS.GL01.INSERT(), 0);
}

std::string LedgerTest::read_file(const std::filesystem::path& p) const {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace ledger::test
