// The general ledger the ledger benchmarks read: a company whose fiscal year is the calendar
// year 2025, a chart of accounts (GL02) of a few hundred accounts with level codes and beginning
// balances, `lines` posted lines (GL01) spread over post months 1-12 and every journal (JE, CR,
// CD, JC, SJ, PJ, PY, IN, J1-J9), and the net change of every account in every month (GL13)
// matching the lines. Lines come in pairs of opposite amounts, so the ledger balances.
//
// The data are written once through the data library (one transaction) and kept: a later run
// asking for the same number of lines finds the folder ready and reuses it.
//
//   auto data = kov::bench::ledger_data_folder(1000000);   // generated or reused
//   kov::bench::use_ledger_data(data, scratch);             // K: = data, C: and INI files = scratch
//   ... ACCESS.GL01.OPEN(), the reports ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace kov::bench {

inline constexpr int LedgerAccounts = 300;
inline constexpr int LedgerYear = 2025;
inline constexpr int LedgerFiscalYearEnd = 12;

// What a generated ledger holds, for a benchmark to check its report's sums against.
struct LedgerFacts {
    std::size_t lines = 0;
    int accounts = 0;
    std::int64_t debit_cents = 0;  // the lines above 0, summed
    std::int64_t credit_cents = 0; // the lines below 0, summed (a negative figure)
    std::int64_t beginning_cents = 0;
};

// The folder of the ledger with `lines` lines (an even count; an odd one gets one line more),
// generated when it is not there yet. Where: $KOV_BENCH_LEDGER_CACHE when set; else the folder
// "ledger-data" beside the current folder when that sits in a folder named "bench-cache" (the
// benchmarks of scripts/bench.sh share one copy), else "ledger-data" in the current folder. The
// ledger itself lies in its subfolder "<lines>". Ends the program when the generation fails.
std::filesystem::path ledger_data_folder(std::size_t lines);

// The figures of the ledger in `folder` (kept beside it when it was generated).
LedgerFacts ledger_facts(const std::filesystem::path& folder);

// Points this process at the ledger in `folder`: a suite.ini in `scratch` mapping K: to the data,
// C: to `scratch` and bare INI names to `scratch`; GLO.DATADRV "K:\" and company code "01".
void use_ledger_data(const std::filesystem::path& folder, const std::filesystem::path& scratch);

} // namespace kov::bench
