// The general ledger report to CSV at 1,000,000 lines against 100,000 (bench/LedgerBenchData.h):
// what a line costs in the larger ledger against what it costs in the smaller, each the report's
// time over its lines. A report whose reading or writing grows worse than in proportion to the
// ledger (a read per line that misses the cache, a sort that spills badly) shows here.
//
// Each size runs three times, the sizes alternating, each run in a process of its own; each
// keeps its median. Target: a line at 1,000,000 costs within 1.3x of one at 100,000.
//
//   bench_general_ledger_scaling                 100,000 and 1,000,000 lines
//   bench_general_ledger_scaling SMALL LARGE     any two sizes
#include "bench/BenchSupport.h"
#include "bench/GeneralLedgerRun.h"
#include "bench/LedgerBenchData.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr double Target = 1.3;
constexpr int Rounds = 3;

} // namespace

int main(int argc, char** argv) {
    long small = 100000, large = 1000000;
    if (argc > 2) {
        small = std::strtol(argv[1], nullptr, 10);
        large = std::strtol(argv[2], nullptr, 10);
    }
    const fs::path work = fs::current_path() / ("general-ledger-scaling-" + std::to_string(getpid()));
    // The ledgers are generated (or found) before anything is timed.
    for (long lines : {small, large})
        kov::bench::ledger_data_folder(static_cast<std::size_t>(lines));
    const auto medians = kov::bench::alternating({small, large}, Rounds, [&](long lines) {
        const fs::path data = kov::bench::ledger_data_folder(static_cast<std::size_t>(lines));
        const fs::path scratch = work / std::to_string(lines);
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const auto start = std::chrono::steady_clock::now();
        kov::bench::run_general_ledger(data, scratch, false);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fs::remove_all(scratch);
        return std::vector<double>{seconds};
    });
    fs::remove_all(work);
    const double small_seconds = medians[0][0], large_seconds = medians[1][0];
    const double small_line = small_seconds / static_cast<double>(small) * 1e6;
    const double large_line = large_seconds / static_cast<double>(large) * 1e6;
    std::printf("general ledger to CSV   %8ld lines %8.2f s %6.2f us a line\n", small, small_seconds,
                small_line);
    std::printf("general ledger to CSV   %8ld lines %8.2f s %6.2f us a line\n", large, large_seconds,
                large_line);
    return kov::bench::report_targets(
        {{"cost a line, " + std::to_string(large) + " against " + std::to_string(small) + " lines",
          large_line / small_line, Target}});
}
