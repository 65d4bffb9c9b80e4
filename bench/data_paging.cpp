// Paging and streaming over purchase-order header files of 10,000 and 1,000,000 records, 95 %
// of them closed or void, as the browse and the reports read them.
//
// Prints, per file size: the time to read one 30-row page of open orders at random positions
// (median and 95th percentile), the time of a streamed scan of the whole file through the file
// manager against a bare SQLite scan of the same table in the same order, and the resident
// memory before and after the scan.
//
// Usage: bench_data_paging [folder]   (default ./bench-data-paging; the files are kept and
// reused by later runs)
#include "bench/PoHeaderGenerator.h"
#include "platform/global/Database.h"
#include "platform/global/Files.h"
#include "platform/global/Globals.h"
#include "platform/global/TRANSACTIONMANAGER.h"
#include "platform/global/ViewClass.h"
#include "platform/runtime/Settings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

long rss_kb(const char* field = "VmRSS:") {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    return 0;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

using kov::bench::po_number;

void generate(long count) {
    kov::bench::generate_po_headers(count);
}

void run(const fs::path& folder, long count) {
    fs::create_directories(folder);
    {
        std::ofstream ini(folder / "suite.ini");
        ini << "[Drives]\nK=" << fs::absolute(folder).string() << "\n";
    }
    ::setenv("KOV_SUITE_SETTINGS", (folder / "suite.ini").c_str(), 1);
    kov::reload_suite_settings();
    GLO.DATADRV = "K:\\";
    GLO.CURRENTCODE = count < 100000 ? "SMAL" : "LARG"; // four characters name the company
    if (int e = RELATE.PO03POHEADER.OPEN()) {
        std::printf("cannot open the file: %d %s\n", e, ACCESS.PO03POHEADER.ERROR().c_str());
        std::exit(1);
    }
    generate(count);
    std::printf("%ld records (%lld bytes)\n", count, ACCESS.PO03POHEADER.BYTES());

    // One page of open orders at a random PO number, in PO number order, as the browse reads
    // it: 300 positions read once from a cold cache, then the same positions again.
    std::vector<double> cold, warm;
    ViewClass view(ACCESS.PO03POHEADER);
    view.SETORDER(POH.AKPONUM);
    view.SETFILTER("(POH:Status = 'N' OR POH:Status = 'O' )");
    view.OPEN();
    for (int pass = 0; pass < 2; ++pass) {
        std::mt19937 rng(7);
        for (int i = 0; i < 300; ++i) {
            ACCESS.PO03POHEADER.CLEAR();
            POH.PONUMBER = po_number(static_cast<long>(rng() % count));
            auto start = Clock::now();
            view.SETPOSITION();
            int rows = 0;
            while (rows < 30 && view.NEXT() == 0)
                ++rows;
            (pass ? warm : cold).push_back(ms(Clock::now() - start));
        }
    }
    view.CLOSE();
    for (auto* v : {&cold, &warm})
        std::sort(v->begin(), v->end());
    std::printf("  30-row page of open orders: median %.3f ms (p95 %.3f) first read, %.3f ms (p95 %.3f) "
                "cached\n",
                cold[150], cold[285], warm[150], warm[285]);

    // Streamed scan by a key, through the file manager, against the bare query over the same
    // table in the same order. Each runs twice and the second run counts, so neither pays
    // for bringing the file into the page cache.
    kov::Connection* c = ACCESS.PO03POHEADER.connection();
    auto bare_scan = [&] {
        auto start = Clock::now();
        long n = 0;
        kov::Statement* s = c->prepare("SELECT rid, ver, rec FROM \"PO03POHEADER\" ORDER BY k1_0, rid");
        while (s->step() == kov::Step::Row)
            if (s->column_bytes(2) > 0) ++n;
        s->reset();
        return std::make_pair(n, ms(Clock::now() - start));
    };
    auto our_scan = [&] {
        auto start = Clock::now();
        long n = 0;
        ACCESS.PO03POHEADER.SET(POH.AKPONUM);
        while (ACCESS.PO03POHEADER.NEXT() == 0)
            ++n;
        return std::make_pair(n, ms(Clock::now() - start));
    };
    long before = rss_kb();
    bare_scan();
    auto [bare, raw] = bare_scan();
    our_scan();
    auto [n, ours] = our_scan();
    long after = rss_kb();
    std::printf("  streamed scan: %ld records in %.1f ms (file manager), %ld in %.1f ms (bare SQLite): "
                "%.2fx\n",
                n, ours, bare, raw, ours / raw);
    std::printf("  resident memory: %ld kB before the scans, %ld kB after\n", before, after);
    RELATE.PO03POHEADER.CLOSE();
    kov::release_thread_connections();
}

} // namespace

int main(int argc, char** argv) {
    fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path("bench-data-paging");
    run(folder, 10000);
    run(folder, 1000000);
    std::printf("peak resident memory: %ld kB\n", rss_kb("VmHWM:"));
}
