// Listing the keys of an INI section, over files of 4,000 and 40,000 keys (a position file a
// suite has kept for years, a settings file a site generated). Each size is listed through
// IniFile::keys, as the settings check and the drive map do, best of five.
//
// Target: the listing grows with the file, not with its square: 40,000 keys within 15x the time
// of 4,000 (ten times the keys).
//
// Usage: bench_ini_keys [folder]   (default ./bench-ini-keys)
#include "bench/BenchSupport.h"
#include "platform/runtime/IniFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

using Clock = std::chrono::steady_clock;

namespace {

// The best of five listings of a section of `keys` keys (half of them written twice, in another
// case, so the listing has to drop repeats).
double list_ms(const std::filesystem::path& folder, int keys) {
    const std::filesystem::path file = folder / ("keys" + std::to_string(keys) + ".INI");
    {
        std::ofstream out(file, std::ios::binary);
        out << "[Other]\r\nx=1\r\n[Keys]\r\n";
        for (int k = 0; k < keys; ++k)
            out << "Key" << k << "=" << k << "\r\n";
        for (int k = 0; k < keys; k += 2)
            out << "KEY" << k << "=again\r\n";
    }
    kov::IniFile ini(file);
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        const std::size_t listed = ini.keys("keys").size();
        const double t = kov::bench::ms(Clock::now() - start);
        if (listed != static_cast<std::size_t>(keys)) {
            std::fprintf(stderr, "listed %zu keys of %d\n", listed, keys);
            std::exit(1);
        }
        best = round ? std::min(best, t) : t;
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "bench-ini-keys";
    std::filesystem::create_directories(folder);
    const double small = list_ms(folder, 4000);
    const double large = list_ms(folder, 40000);
    std::printf("keys of a section: 4,000 keys %8.2f ms, 40,000 keys %8.2f ms\n", small, large);
    return kov::bench::report_targets({{"40,000 keys against 4,000", large / std::max(small, 0.01), 15.0}});
}
