// Paging and streaming over purchase-order header files of 10,000 and (by default) 100,000
// records, or 1,000,000 with --full, 95 % of them closed or void, as views and reports read them.
//
// Per file size: the time to read one 30-row page of open orders at random positions (median,
// the first read of each position and the same positions again), and the time of a streamed
// scan of the whole file by a key through the file manager against bare SQLite stepping one
// query over the same table in the same order and copying each record out, as the file manager
// does; and the process's own resident memory before and after the scans.
//
// Each size is measured in a process of its own, the sizes alternating over three rounds (the
// median counts), so neither pays for the other's warm-up. Target: the streamed scan within 1.5x
// of bare SQLite at both sizes. The page's ratio between the sizes is shown for reference.
//
// Usage: bench_data_paging [--full] [--rounds N] [folder]   (default ./bench-data-paging; the files
// are kept and reused by later runs)
#include "bench/BenchSupport.h"
#include "bench/PoHeaderGenerator.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/global/data/ViewClass.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

long rss_kb(const char* field = "VmRSS:") {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    return 0;
}

using kov::bench::ms;

enum Figure { PageCold, PageWarm, Ours, Bare, Records, RssBefore, RssAfter, FigureCount };

std::vector<double> measure(const std::string& folder, long count) {
    using kov::bench::po_number;
    kov::bench::open_po_company(folder, count);
    std::vector<double> f(FigureCount);

    // One page of open orders at a random PO number, in PO number order, as the browse reads
    // it: 300 positions read once, then the same positions again.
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
    f[PageCold] = cold[cold.size() / 2];
    f[PageWarm] = warm[warm.size() / 2];

    // The streamed scan by a key, and bare SQLite doing the same work on the same connection:
    // one query over the whole order, each record copied into a record buffer.
    kov::Connection* c = ACCESS.PO03POHEADER.connection();
    std::vector<unsigned char> record(ACCESS.PO03POHEADER.declaration().record_size);
    auto bare_scan = [&] {
        auto start = Clock::now();
        long n = 0;
        kov::Statement* s = c->prepare("SELECT rid, ver, rec FROM \"PO03POHEADER\" ORDER BY k1_0, rid");
        while (s->step() == kov::Step::Row) {
            long long rid = s->column_int(0), version = s->column_int(1);
            std::memcpy(record.data(), s->column_blob(2), std::min(record.size(), s->column_bytes(2)));
            n += rid > 0 && version > 0 ? 1 : 0;
        }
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
    // The process's own memory: the database's pages are mapped from the file (shared with the
    // system's file cache) and are not counted.
    f[RssBefore] = static_cast<double>(rss_kb("RssAnon:"));
    // Both once to warm up, then alternating three times each; the best of each counts.
    bare_scan();
    our_scan();
    f[Ours] = f[Bare] = 1e300;
    for (int i = 0; i < 3; ++i) {
        auto [bare, raw] = bare_scan();
        auto [n, ours] = our_scan();
        if (n != bare || n != count) {
            std::printf("the scans read %ld and %ld records of %ld\n", n, bare, count);
            std::exit(1);
        }
        f[Bare] = std::min(f[Bare], raw);
        f[Ours] = std::min(f[Ours], ours);
    }
    f[Records] = static_cast<double>(count);
    f[RssAfter] = static_cast<double>(rss_kb("RssAnon:"));
    RELATE.PO03POHEADER.CLOSE();
    kov::release_thread_connections();
    return f;
}

} // namespace

int main(int argc, char** argv) {
    const kov::bench::Sizes sizes = kov::bench::parse_sizes(argc, argv, "bench-data-paging");
    auto figures =
        kov::bench::measure_po_companies(sizes, [&](long count) { return measure(sizes.folder, count); });
    std::vector<kov::bench::Target> targets;
    for (std::size_t s = 0; s < 2; ++s) {
        const std::vector<double>& f = figures[s];
        std::printf("%.0f records (median of %d runs, each in a process of its own)\n", f[Records],
                    sizes.rounds);
        std::printf("  30-row page of open orders: median %.3f ms first read, %.3f ms read again\n",
                    f[PageCold], f[PageWarm]);
        std::printf("  streamed scan: %.1f ms (file manager), %.1f ms (bare SQLite): %.2fx\n", f[Ours],
                    f[Bare], f[Ours] / f[Bare]);
        std::printf("  own memory (anonymous resident): %.0f kB before the scans, %.0f kB after\n",
                    f[RssBefore], f[RssAfter]);
        targets.push_back(
            {"scan/bare at " + std::to_string(static_cast<long>(f[Records])), f[Ours] / f[Bare], 1.5});
    }
    std::printf(
        "page of open orders, %ld / %ld records: %.2fx first read, %.2fx read again (for reference)\n",
        sizes.large, sizes.small, figures[1][PageCold] / figures[0][PageCold],
        figures[1][PageWarm] / figures[0][PageWarm]);
    return kov::bench::report_targets(targets);
}
