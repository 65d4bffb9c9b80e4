// The purchase-order header file the data and browse benchmarks read: `count` headers over two
// locations, 95 % of them closed or void, written 50,000 to a transaction. A file that already
// holds `count` records is kept, so repeated runs skip the generation.
#pragma once

#include "platform/global/Files.h"
#include "platform/global/TRANSACTIONMANAGER.h"
#include "platform/runtime/Decimal.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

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
    const char* closed[] = {"C", "V"};
    const char* open[] = {"N", "O"};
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
            POH.Status = rng() % 100 < 95 ? closed[rng() % 2] : open[rng() % 2];
            POH.TOTALCOST = kov::Num(static_cast<long>(rng() % 100000));
            if (ACCESS.PO03POHEADER.TRYINSERT() != 0) std::exit(1);
        }
        if (t.COMMIT() != 0) std::exit(1);
    }
}

} // namespace kov::bench
