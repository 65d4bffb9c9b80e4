// The purchase-order header file the data and browse benchmarks read: `count` headers over two
// locations, 95 % of them closed or void and the rest open (N, O) or partly received (P, Q),
// written 50,000 to a transaction. A file that already holds `count` records is kept, so
// repeated runs skip the generation.
#pragma once

#include "bench/BenchCompany.h"
#include "bench/BenchSupport.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/runtime/Decimal.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace kov::bench {

inline std::string po_number(long i) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%08ld", i);
    return buf;
}

inline void generate_po_headers(long count) {
    if (ACCESS.PO03POHEADER.RECORDS() == count) return;
    std::printf("  generating %ld records...\n", count);
    std::fflush(stdout);
    std::mt19937 rng(42);
    long done = 0;
    while (done < count) {
        STRAN::TRANSACTIONMANAGER t;
        t.ADDFILE(ACCESS.PO03POHEADER);
        if (t.BEGINLOGOUT() != 0) std::exit(1);
        for (long n = 0; n < 50000 && done < count; ++n, ++done) {
            ACCESS.PO03POHEADER.CLEAR();
            POH.LOCATION = done % 4 == 0 ? "EAST" : "MAIN";
            POH.PONUMBER = po_number(done + 1);
            POH.VENDCODE = "V" + std::to_string(rng() % 500);
            POH.DATE = static_cast<std::int32_t>(80000 + rng() % 3000);
            const unsigned s = rng() % 1000;
            POH.Status = s < 475 ? "C" : s < 950 ? "V" : s < 965 ? "N" : s < 980 ? "O" : s < 990 ? "P" : "Q";
            POH.TOTALCOST = kov::Num(static_cast<long>(rng() % 100000));
            if (ACCESS.PO03POHEADER.TRYINSERT() != 0) std::exit(1);
        }
        if (t.COMMIT() != 0) std::exit(1);
    }
}

// Makes the company of a file of `count` headers in `folder` current (each size a company of its
// own) and opens its header file, generating the records when the file does not hold them yet.
inline void open_po_company(const std::filesystem::path& folder, long count) {
    int digits = 0;
    for (long n = count; n >= 10; n /= 10)
        ++digits;
    // PO4: 10,000 headers; PO6: 1,000,000
    use_company(folder, ("PO" + std::to_string(digits)).c_str());
    if (int e = RELATE.PO03POHEADER.OPEN()) {
        std::printf("cannot open the file: %d %s\n", e, ACCESS.PO03POHEADER.ERROR().c_str());
        std::exit(1);
    }
    generate_po_headers(count);
}

// The two sizes' files generated first, each in a process of its own, so no measured run pays for
// it; then `measure` alternating over the two sizes (its figures per size).
template <class Fn>
std::vector<std::vector<double>> measure_po_companies(const Sizes& sizes, Fn measure) {
    for (long count : {sizes.small, sizes.large})
        in_child([&] {
            open_po_company(sizes.folder, count);
            RELATE.PO03POHEADER.CLOSE();
            kov::release_thread_connections();
        });
    return alternating({sizes.small, sizes.large}, sizes.rounds, measure);
}

} // namespace kov::bench
