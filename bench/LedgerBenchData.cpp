/*
 * Generates and caches the benchmark general ledger, one folder per line count. ledger_data_folder
 * builds a missing folder under a per-process name, inside a forked child, and then renames it
 * into place. A half-built ledger therefore never sits under the final name, and when runs race,
 * the first to finish wins. generate fills GL04, GL02, GL01 and GL13 in one transaction from a
 * fixed-seed generator, so one line count always yields the same ledger. It writes ledger.facts
 * last, and that file marks the folder complete. use_ledger_data points this process's settings at
 * a data folder and a scratch folder.
 */
#include "bench/LedgerBenchData.h"

#include "bench/BenchSupport.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Settings.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace kov::bench {

namespace {

// Pair p takes Sources[p % 17], so every journal recurs at a steady rate.
constexpr std::array<const char*, 17> Sources{"JE", "CR", "CD", "JC", "SJ", "PJ", "PY", "IN", "J1",
                                              "J2", "J3", "J4", "J5", "J6", "J7", "J8", "J9"};
// printf formats taking the document number; some contain a comma or double quotes.
constexpr std::array<const char*, 6> Descriptions{"Invoice %ld",     "Payment %ld, net 30", "Deposit %ld",
                                                  "Payroll run %ld", "Adjustment \"%ld\"",  "Transfer %ld"};

fs::path cache_root() {
    // An empty KOV_BENCH_LEDGER_CACHE counts as unset.
    if (const char* over = std::getenv("KOV_BENCH_LEDGER_CACHE"); over && *over) return over;
    const fs::path here = fs::current_path();
    if (here.parent_path().filename() == "bench-cache") return here.parent_path() / "ledger-data";
    return here / "ledger-data";
}

std::string account_number(int k) {
    char b[16];
    // Four accounts share each step of ten: k 0 to 3 give 1000-00, 1000-10, 1000-20 and 1000-30; k
    // 5 gives 1010-10; k 299 gives 1740-30.
    std::snprintf(b, sizeof b, "%04d-%02d", 1000 + (k / 4) * 10, k % 4 * 10);
    return b;
}

// Level subtotals over runs of accounts: "1" every 5th, "2" every 20th, "3" every 60th, "4" on
// the last; the rest none.
const char* level_code(int k) {
    // Tested first, so k 299 gets "4" although it also matches the rules for "3", "2" and "1".
    if (k == LedgerAccounts - 1) return "4";
    // Tested from the longest run down, so k 59 gets "3" rather than "2" or "1".
    if (k % 60 == 59) return "3";
    if (k % 20 == 19) return "2";
    if (k % 5 == 4) return "1";
    return "";
}

Num money(std::int64_t cents) {
    // Cents become a decimal of scale 2: 12345 becomes 123.45.
    return Num::from_scaled(cents, 2);
}

void fail(const char* what) {
    std::fprintf(stderr, "ledger generation: %s failed\n", what);
    std::_Exit(1);
}

void write_facts(const fs::path& file, const LedgerFacts& f) {
    std::ofstream out(file);
    out << f.lines << ' ' << f.accounts << ' ' << f.debit_cents << ' ' << f.credit_cents << ' '
        << f.beginning_cents << '\n';
    if (!out) fail("writing the facts");
}

// Writes the ledger into `folder` (empty) through the data library, in one transaction.
void generate(const fs::path& folder, std::size_t lines) {
    // Points K: and C: at the folder under construction; its suite.ini is deleted before the
    // rename.
    use_ledger_data(folder, folder);
    for (FILEMANAGER* f : {&ACCESS.GL01, &ACCESS.GL02, &ACCESS.GL04, &ACCESS.GL13})
        if (f->OPEN() != 0) fail("OPEN");
    STRAN::TRANSACTIONMANAGER t;
    for (FILEMANAGER* f : {&ACCESS.GL01, &ACCESS.GL02, &ACCESS.GL04, &ACCESS.GL13})
        t.ADDFILE(*f);
    // All four files join one transaction that BEGINLOGOUT opens and COMMIT ends; a failure before
    // COMMIT exits the child with 1.
    if (t.BEGINLOGOUT() != 0) fail("BEGINLOGOUT");

    LedgerFacts facts;
    facts.lines = lines;
    facts.accounts = LedgerAccounts;
    // A fixed seed, so the same line count always gives the same ledger.
    std::mt19937_64 rng(20250101);

    ACCESS.GL04.CLEAR();
    COM.COMPANYNAME = "Benchmark Ledger Co.";
    COM.FiscalYearEndMonth = LedgerFiscalYearEnd;
    COM.GLReportFlag = "N";
    if (ACCESS.GL04.TRYINSERT() != 0) fail("GL04 insert");

    // The chart: beginning balances that sum to 0.
    for (int k = 0; k < LedgerAccounts; ++k) {
        // From -5,000,000 to 4,999,999 cents, that is, within about 50,000.00 either way.
        std::int64_t cents = static_cast<std::int64_t>(rng() % 10000000) - 5000000;
        // Every seventh account, starting at k 3, begins at zero.
        if (k % 7 == 3) cents = 0;
        // The last account takes the negative of the running sum, so beginning_cents ends at 0 and
        // the chart balances.
        if (k == LedgerAccounts - 1) cents = -facts.beginning_cents;
        facts.beginning_cents += cents;
        ACCESS.GL02.CLEAR();
        COA.AccountNumber = account_number(k);
        // Every ninth account, from k 0, gets a comma and a quoted word in its description.
        COA.GLDESCRIPTION = "Account " + account_number(k) + (k % 9 == 0 ? ", \"main\"" : "");
        COA.BeginningBalance = money(cents);
        // Half the balance, with integer division truncating toward zero: -7 cents gives -3.
        COA.PriorYearBeginningBalance = money(cents / 2);
        COA.LevelCode = level_code(k);
        if (ACCESS.GL02.TRYINSERT() != 0) fail("GL02 insert");
    }

    // The lines, in pairs of opposite amounts, in date order over the year.
    std::vector<std::array<std::int64_t, 12>> net(LedgerAccounts, std::array<std::int64_t, 12>{});
    // An odd count rounds up to a whole pair: 7 lines make 4 pairs, and facts.lines records 8.
    const std::size_t pairs = (lines + 1) / 2;
    facts.lines = pairs * 2;
    char description[48];
    for (std::size_t p = 0; p < pairs; ++p) {
        // Post months rise with p: with 100 pairs, pairs 0 to 8 fall in month 1 (8 * 12 / 100 = 0)
        // and pair 99 in month 12. Days within a month are random, from 1 to 28, which every month
        // has.
        const int month = static_cast<int>(p * 12 / pairs) + 1;
        const int day = static_cast<int>(rng() % 28) + 1;
        const std::int32_t date = date_of(month, day, LedgerYear);
        const char* source = Sources[p % Sources.size()];
        // A new batch every 40 pairs: pairs 0 to 39 are B100000 and pairs 40 to 79 are B100001.
        const std::string batch = "B" + std::to_string(100000 + p / 40);
        std::int64_t cents = static_cast<std::int64_t>(rng() % 500000) + 1;
        // Every 1013th pair, from p 7, posts zero; zero lines add 0 to credit_cents.
        if (p % 1013 == 7) cents = 0;
        const long doc = static_cast<long>(100000 + p);
        std::snprintf(description, sizeof description, Descriptions[p % Descriptions.size()], doc);
        const int debit_account = static_cast<int>(rng() % LedgerAccounts);
        // Drawn from 299 values and shifted past the debit account, so the two differ: with debit
        // 10, a draw of 10 gives 11 and a draw of 9 stays 9.
        int credit_account = static_cast<int>(rng() % (LedgerAccounts - 1));
        if (credit_account >= debit_account) ++credit_account;
        const bool checked = source[0] == 'C' && source[1] == 'D';
        for (int side = 0; side < 2; ++side) {
            const int k = side == 0 ? debit_account : credit_account;
            const std::int64_t amount = side == 0 ? cents : -cents;
            ACCESS.GL01.CLEAR();
            DTL.AccountNumber = account_number(k);
            DTL.BatchID = batch;
            DTL.JESource = source;
            DTL.TransactionDate = date;
            DTL.TransAmount = money(amount);
            DTL.Description = description;
            DTL.PostMonth = static_cast<std::uint16_t>(month);
            // Only CD lines carry a check number, 5000 + p % 100000.
            DTL.CHECKNUMBER = checked ? static_cast<std::uint32_t>(5000 + p % 100000) : 0u;
            if (ACCESS.GL01.TRYINSERT() != 0) fail("GL01 insert");
            // net sums each account's lines per post month, so GL13 matches GL01 exactly.
            net[static_cast<std::size_t>(k)][static_cast<std::size_t>(month - 1)] += amount;
            (amount > 0 ? facts.debit_cents : facts.credit_cents) += amount;
        }
    }

    // The net change of every account in every month (0 where it has no lines).
    for (int k = 0; k < LedgerAccounts; ++k)
        for (int month = 1; month <= 12; ++month) {
            const std::int64_t cents = net[static_cast<std::size_t>(k)][static_cast<std::size_t>(month - 1)];
            ACCESS.GL13.CLEAR();
            BAL.AccountNumber = account_number(k);
            BAL.PostMonth = static_cast<std::uint16_t>(month);
            BAL.SortMonth = static_cast<std::uint16_t>(month); // the fiscal year is the calendar year
            BAL.CurrentAmount = money(cents);
            // Integer division truncates before scaling: 1234 cents gives a prior year of 1107
            // (123 * 9) and a budget of 1200.
            BAL.PriorYearAmount = money(cents / 10 * 9);
            BAL.BudgetAmount = money(cents / 100 * 100);
            if (ACCESS.GL13.TRYINSERT() != 0) fail("GL13 insert");
        }
    if (t.COMMIT() != 0) fail("COMMIT");
    for (FILEMANAGER* f : {&ACCESS.GL01, &ACCESS.GL02, &ACCESS.GL04, &ACCESS.GL13})
        f->CLOSE();
    // The files are closed and the connections dropped before ledger.facts appears, so the facts
    // file marks only committed data.
    release_thread_connections();
    write_facts(folder / "ledger.facts", facts);
}

} // namespace

// generate also calls this, with the folder and scratch the same.
void use_ledger_data(const fs::path& folder, const fs::path& scratch) {
    fs::create_directories(scratch);
    const fs::path ini = scratch / "suite.ini";
    {
        std::ofstream out(ini);
        out << "[Drives]\nK=" << fs::absolute(folder).string() << "\nC=" << fs::absolute(scratch).string()
            << "\n[Folders]\nIni=" << fs::absolute(scratch).string() << "\n";
        if (!out) fail("writing suite.ini");
    }
    ::setenv("KOV_SUITE_SETTINGS", ini.c_str(), 1);
    reload_suite_settings();
    GLO.DATADRV = "K:\\";
    GLO.CURRENTCODE = "01";
}

// Reads the five numbers in the order write_facts wrote them; a missing or short file ends the
// process.
LedgerFacts ledger_facts(const fs::path& folder) {
    LedgerFacts f;
    std::ifstream in(folder / "ledger.facts");
    in >> f.lines >> f.accounts >> f.debit_cents >> f.credit_cents >> f.beginning_cents;
    if (!in) fail("reading the facts");
    return f;
}

fs::path ledger_data_folder(std::size_t lines) {
    const fs::path root = cache_root();
    const fs::path folder = root / std::to_string(lines);
    // ledger.facts, which generate writes last, is the sign of a finished folder.
    if (fs::exists(folder / "ledger.facts")) return folder;
    // The process id keeps concurrent runs apart: 1000 lines built by process 4242 go to
    // "1000.building-4242".
    const fs::path building = root / (std::to_string(lines) + ".building-" + std::to_string(getpid()));
    fs::remove_all(building);
    fs::create_directories(building);
    std::printf("  generating a ledger of %zu lines in %s...\n", lines, folder.c_str());
    std::fflush(stdout);
    // In a child, so this process keeps no connection, buffer or setting of the generation.
    Figures f = in_child([&] { generate(building, lines); });
    // That suite.ini maps drives to the building path, which would be stale after the rename.
    fs::remove(building / "suite.ini");
    std::error_code ec;
    fs::rename(building, folder, ec);
    if (ec) { // another run finished first: take its copy
        fs::remove_all(building);
        if (!fs::exists(folder / "ledger.facts")) fail("moving the ledger into place");
    }
    std::printf("  generated in %.1f s\n", f.seconds);
    return folder;
}

} // namespace kov::bench
