// Listing the keys of an INI section, over files of 4,000 and 40,000 keys (a position file a
// suite has kept for years, a settings file a site generated). Each size is listed through
// IniFile::keys, as the settings check and the drive map do. A listing takes about a millisecond,
// so a sample repeats it for at least MinSample and counts the mean; the sizes take their samples
// in turn, Samples of each after a first listing of each, and the best sample of each counts.
//
// Target: the listing grows with the file, not with its square: 40,000 keys within 15x the time
// of 4,000 (ten times the keys).
//
// Usage: bench_ini_keys [folder]   (default ./bench-ini-keys)
#include "bench/BenchSupport.h"
#include "platform/runtime/IniFile.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int Samples = 15;
constexpr double MinSample = 0.05; // seconds

// A file with a section of `keys` keys (half of them written twice, in another case, so the
// listing has to drop repeats).
std::filesystem::path write_keys(const std::filesystem::path& folder, int keys) {
    const std::filesystem::path file = folder / ("keys" + std::to_string(keys) + ".INI");
    std::ofstream out(file, std::ios::binary);
    out << "[Other]\r\nx=1\r\n[Keys]\r\n";
    for (int k = 0; k < keys; ++k)
        out << "Key" << k << "=" << k << "\r\n";
    for (int k = 0; k < keys; k += 2)
        out << "KEY" << k << "=again\r\n";
    return file;
}

// One listing of the section, checked.
void list(const kov::IniFile& ini, int keys) {
    const std::size_t listed = ini.keys("keys").size();
    if (listed != static_cast<std::size_t>(keys)) {
        std::fprintf(stderr, "listed %zu keys of %d\n", listed, keys);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "bench-ini-keys";
    std::filesystem::create_directories(folder);
    const kov::IniFile small_ini(write_keys(folder, 4000)), large_ini(write_keys(folder, 40000));
    const auto [small, large] = kov::bench::best_samples([&] { list(small_ini, 4000); },
                                                         [&] { list(large_ini, 40000); }, Samples, MinSample);
    std::printf("keys of a section: 4,000 keys %8.3f ms, 40,000 keys %8.3f ms\n", small * 1e3, large * 1e3);
    return kov::bench::report_targets({{"40,000 keys against 4,000", large / small, 15.0}});
}
