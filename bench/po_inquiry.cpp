// Purchase-order inquiry at size.
//
// 1. The inquiry browse (BrowsePO03PurchaseOrdersForInquiry, run headless) under each of its six
//    "PO's To Display:" choices on each of its four tabs, over a small file (10,000 headers) and a
//    large one (default 100,000; --full 1,000,000), 95 % of them closed or void: opening with the
//    choice and paging down and up. Beside it, bare SQLite reading the same pages (the same rows,
//    the status filter in the query, keyset paging on an index of the tab's order). Target: a
//    page costs the same on both files (within 2x), taken over all choices and tabs together.
// 2. A 200-PO range PDF run (the range window, action REPRINT, form A) over a detail file of
//    10,000 lines and one of 100,000 (--full 1,000,000), 10 lines a PO; beside it, bare SQLite
//    reading the same headers and lines. Target: the run over the large file within 2x of the run
//    over the small one (the lines of each PO are found by key, never by a scan). Each run's peak
//    memory is printed.
//
// Usage: bench_po_inquiry [--full] [folder]   (default folder ./bench-po-inquiry; the data files
// are kept and reused)
#include "bench/BenchCompany.h"
#include "bench/BenchSupport.h"
#include "bench/PoHeaderGenerator.h"
#include "bench/PoRangeOrders.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Window.h"
#include "purchasing/inquiry/BrowsePO03PurchaseOrdersForInquiry.h"
#include "purchasing/inquiry/CriteriaForReprintOrEmailPORange.h"
#include "purchasing/inquiry/InquiryStatusFilter.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using kov::bench::use_company;

constexpr int Pages = 20;
constexpr int PageRows = 20;
constexpr int RangePOs = 200;
constexpr int LinesPerPO = 10;

using kov::bench::ms;

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::printf("sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// ---- Part 1: the browse

struct Figures {
    double open = 1e9; // window up with the choice on the tab, first page shown (best of repeats)
    double page = 1e9; // one page down or up (best of repeats)
};

Figures time_inquiry_browse(int choice, int tab) {
    constexpr int Repeats = 5;
    Figures f;
    for (int rep = 0; rep < Repeats; ++rep) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        Clock::time_point called, shown, paged;
        auto steps = screen.on("BrowsePO03PurchaseOrdersForInquiry");
        steps.pick_row("?MOD:DISPLAYSTATUS", choice);
        if (tab != 1) steps.select_tab("?CurrentTab", tab);
        steps.inspect([&](kov::Window&) { shown = Clock::now(); });
        for (int i = 0; i < Pages; ++i)
            steps.press("?Browse:1", kov::PgDnKey);
        for (int i = 0; i < Pages; ++i)
            steps.press("?Browse:1", kov::PgUpKey);
        steps.inspect([&](kov::Window&) { paged = Clock::now(); });
        steps.click("?Close");
        called = Clock::now();
        inquiry::BrowsePO03PurchaseOrdersForInquiry();
        f.open = std::min(f.open, ms(shown - called));
        f.page = std::min(f.page, ms(paged - shown) / (2 * Pages));
    }
    return f;
}

// The same headers in bare SQLite: the record bytes and the columns of the four orders.
void bare_headers(const fs::path& file, long count) {
    if (fs::exists(file)) return;
    sqlite3* db = nullptr;
    check(sqlite3_open(file.c_str(), &db), db);
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE h (rid INTEGER PRIMARY KEY, rec BLOB, loc TEXT, po TEXT, vend TEXT, "
          "day INTEGER, status TEXT)",
          "BEGIN"})
        check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
    sqlite3_stmt* ins = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO h (rec, loc, po, vend, day, status) VALUES (?, ?, ?, ?, ?, ?)",
                             -1, &ins, nullptr),
          db);
    // As the generator makes them.
    std::mt19937 rng(42);
    const char* closed[] = {"C", "V"};
    const char* open[] = {"N", "O"};
    std::vector<unsigned char> rec(sizeof(PO03POHEADERRecord), ' ');
    for (long done = 0; done < count; ++done) {
        const std::string po = kov::bench::po_number(done + 1);
        const std::string vend = "V" + std::to_string(rng() % 500);
        const int day = static_cast<int>(80000 + rng() % 3000);
        const char* status = rng() % 100 < 95 ? closed[rng() % 2] : open[rng() % 2];
        rng();
        sqlite3_bind_blob(ins, 1, rec.data(), static_cast<int>(rec.size()), SQLITE_STATIC);
        sqlite3_bind_text(ins, 2, done % 4 == 0 ? "EAST" : "MAIN", -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 3, po.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 4, vend.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(ins, 5, day);
        sqlite3_bind_text(ins, 6, status, -1, SQLITE_STATIC);
        check(sqlite3_step(ins), db);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    for (const char* sql :
         {"CREATE INDEX h1 ON h (po)", "CREATE INDEX h2 ON h (vend, loc, po)",
          "CREATE INDEX h3 ON h (day DESC, loc, po)", "CREATE INDEX h4 ON h (loc, po)", "COMMIT"})
        check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// Bare SQLite reading what the browse reads: the first page, then the pages down, by keyset on the
// tab's order with the choice's statuses in the query.
double bare_page(const fs::path& file, int choice, int tab) {
    static const char* statuses[] = {"", "'O','N'", "'P','Q'", "'C'", "'N','Q'", "'V'"};
    static const char* orders[] = {"po, rid", "vend, loc, po, rid", "day DESC, loc, po, rid", "loc, po, rid"};
    static const char* after[] = {"(po, rid) > (?2, ?5)", "(vend, loc, po, rid) > (?3, ?1, ?2, ?5)",
                                  "(day < ?4 OR (day = ?4 AND (loc, po, rid) > (?1, ?2, ?5)))",
                                  "(loc, po, rid) > (?1, ?2, ?5)"};
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    const std::string where =
        *statuses[choice - 1] ? std::string("status IN (") + statuses[choice - 1] + ")" : "1";
    const std::string cols = "SELECT rec, loc, po, vend, day, rid FROM h WHERE " + where;
    sqlite3_stmt* first = nullptr;
    sqlite3_stmt* next = nullptr;
    check(sqlite3_prepare_v2(
              db, (cols + " ORDER BY " + orders[tab - 1] + " LIMIT " + std::to_string(PageRows)).c_str(), -1,
              &first, nullptr),
          db);
    check(sqlite3_prepare_v2(db,
                             (cols + " AND " + after[tab - 1] + " ORDER BY " + orders[tab - 1] + " LIMIT " +
                              std::to_string(PageRows))
                                 .c_str(),
                             -1, &next, nullptr),
          db);
    double best = 1e9;
    for (int rep = 0; rep < 3; ++rep) {
        std::string loc, po, vend;
        long long day = 0, rid = 0;
        const auto read_page = [&](sqlite3_stmt* s) {
            while (sqlite3_step(s) == SQLITE_ROW) {
                const void* rec = sqlite3_column_blob(s, 0);
                (void)rec;
                loc = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
                po = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                vend = reinterpret_cast<const char*>(sqlite3_column_text(s, 3));
                day = sqlite3_column_int64(s, 4);
                rid = sqlite3_column_int64(s, 5);
            }
            sqlite3_reset(s);
        };
        const Clock::time_point start = Clock::now();
        read_page(first);
        for (int p = 0; p < Pages; ++p) {
            sqlite3_bind_text(next, 1, loc.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(next, 2, po.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(next, 3, vend.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(next, 4, day);
            sqlite3_bind_int64(next, 5, rid);
            read_page(next);
        }
        best = std::min(best, ms(Clock::now() - start) / (Pages + 1));
    }
    sqlite3_finalize(first);
    sqlite3_finalize(next);
    sqlite3_close(db);
    return best;
}

// ---- Part 2: the range run

void bare_orders(const fs::path& file, long pos) {
    if (fs::exists(file)) return;
    sqlite3* db = nullptr;
    check(sqlite3_open(file.c_str(), &db), db);
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE h (rid INTEGER PRIMARY KEY, rec BLOB, loc TEXT, po TEXT)",
          "CREATE TABLE d (rid INTEGER PRIMARY KEY, rec BLOB, loc TEXT, po TEXT, line INTEGER)", "BEGIN"})
        check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
    sqlite3_stmt* h = nullptr;
    sqlite3_stmt* d = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO h (rec, loc, po) VALUES (?, 'MAIN', ?)", -1, &h, nullptr), db);
    check(sqlite3_prepare_v2(db, "INSERT INTO d (rec, loc, po, line) VALUES (?, 'MAIN', ?, ?)", -1, &d,
                             nullptr),
          db);
    std::vector<unsigned char> hrec(sizeof(PO03POHEADERRecord), ' '), drec(sizeof(PO04PODetailRecord), ' ');
    for (long n = 1; n <= pos; ++n) {
        const std::string po = kov::bench::po_number(n);
        sqlite3_bind_blob(h, 1, hrec.data(), static_cast<int>(hrec.size()), SQLITE_STATIC);
        sqlite3_bind_text(h, 2, po.c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(h), db);
        sqlite3_reset(h);
        for (int l = 1; l <= LinesPerPO; ++l) {
            sqlite3_bind_blob(d, 1, drec.data(), static_cast<int>(drec.size()), SQLITE_STATIC);
            sqlite3_bind_text(d, 2, po.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(d, 3, l);
            check(sqlite3_step(d), db);
            sqlite3_reset(d);
        }
    }
    for (const char* sql : {"CREATE UNIQUE INDEX h1 ON h (loc, po)", "CREATE INDEX h2 ON h (po)",
                            "CREATE UNIQUE INDEX d1 ON d (loc, po, line)", "COMMIT"})
        check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
    sqlite3_finalize(h);
    sqlite3_finalize(d);
    sqlite3_close(db);
}

// Bare SQLite reading the range's headers by PO number and each one's lines by key.
double bare_range(const fs::path& file) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt* h = nullptr;
    sqlite3_stmt* d = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT rec, loc, po FROM h WHERE po BETWEEN ?1 AND ?2 ORDER BY po, rid", -1,
                             &h, nullptr),
          db);
    check(
        sqlite3_prepare_v2(db, "SELECT rec FROM d WHERE loc = ?1 AND po = ?2 ORDER BY line", -1, &d, nullptr),
        db);
    const Clock::time_point start = Clock::now();
    const std::string from = kov::bench::po_number(1), to = kov::bench::po_number(RangePOs);
    sqlite3_bind_text(h, 1, from.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(h, 2, to.c_str(), -1, SQLITE_TRANSIENT);
    long lines = 0;
    while (sqlite3_step(h) == SQLITE_ROW) {
        sqlite3_bind_text(d, 1, reinterpret_cast<const char*>(sqlite3_column_text(h, 1)), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(d, 2, reinterpret_cast<const char*>(sqlite3_column_text(h, 2)), -1,
                          SQLITE_TRANSIENT);
        while (sqlite3_step(d) == SQLITE_ROW)
            ++lines;
        sqlite3_reset(d);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (lines != RangePOs * LinesPerPO) std::exit(1);
    sqlite3_finalize(h);
    sqlite3_finalize(d);
    sqlite3_close(db);
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    bool full = false;
    fs::path folder = "bench-po-inquiry";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0)
            full = true;
        else
            folder = argv[i];
    }
    const long large = full ? 1000000 : 100000;
    const long small = 10000;
    fs::create_directories(folder);

    // Part 2 first, each run in a child of its own (its own peak memory), forked while the parent
    // is still small.
    struct RangeFigures {
        kov::bench::Figures run, bare;
        double run_seconds = 0, bare_seconds = 0;
    };
    RangeFigures ranges[2];
    for (int i = 0; i < 2; ++i) {
        const long lines = i == 0 ? small : large;
        const fs::path where = folder / (i == 0 ? "range-small" : "range-large");
        const char* code = i == 0 ? "RSML" : "RLRG";
        kov::bench::in_child([&] {
            use_company(where, code);
            if (RELATE.PO01POCompany.OPEN() || RELATE.PO03POHEADER.OPEN() || RELATE.PO04PODetail.OPEN())
                std::exit(1);
            kov::bench::generate_range_orders(lines / LinesPerPO, LinesPerPO);
            kov::release_thread_connections();
        });
        bare_orders(where / "bare.db", lines / LinesPerPO);
        const fs::path seconds_file = where / "seconds";
        ranges[i].run = kov::bench::in_child([&] {
            use_company(where, code);
            fs::remove_all(where / "REPORTS");
            const double s = kov::bench::range_window_run(RangePOs, true);
            std::ofstream(seconds_file) << s;
            kov::release_thread_connections();
        });
        std::ifstream(seconds_file) >> ranges[i].run_seconds;
        fs::remove_all(where / "REPORTS");
        ranges[i].bare = kov::bench::in_child([&] {
            const double s = bare_range(where / "bare.db");
            std::ofstream(seconds_file) << s;
        });
        std::ifstream(seconds_file) >> ranges[i].bare_seconds;
        std::printf("range PDF run of %d POs over %ld detail lines: %.2f s (%.0f MB peak); bare SQLite reads "
                    "%.4f s (%.0f MB peak)\n",
                    RangePOs, lines, ranges[i].run_seconds, ranges[i].run.peak_mb, ranges[i].bare_seconds,
                    ranges[i].bare.peak_mb);
    }

    // Part 1.
    Figures figures[2][6][4];
    double bare[2][6][4];
    const char* tabs[] = {"PO Number", "Vendor", "PO Date", "Location"};
    for (int i = 0; i < 2; ++i) {
        const long count = i == 0 ? small : large;
        const fs::path where = folder / (i == 0 ? "browse-small" : "browse-large");
        use_company(where, i == 0 ? "BSML" : "BLRG");
        if (RELATE.PO03POHEADER.OPEN() != 0 || RELATE.AP02VENDOR.OPEN() != 0 ||
            RELATE.PO01POCompany.OPEN() != 0)
            return 1;
        kov::bench::generate_po_headers(count);
        bare_headers(where / "bare.db", count);
        std::printf("inquiry browse over %ld headers (ms: open, page; bare SQLite page)\n", count);
        for (int c = 1; c <= 6; ++c)
            for (int t = 1; t <= 4; ++t) {
                figures[i][c - 1][t - 1] = time_inquiry_browse(c, t);
                bare[i][c - 1][t - 1] = bare_page(where / "bare.db", c, t);
                std::printf("  %-46s %-10s %8.2f %8.3f %8.3f\n",
                            std::string(inquiry::DisplayStatusChoices[c - 1]).c_str(), tabs[t - 1],
                            figures[i][c - 1][t - 1].open, figures[i][c - 1][t - 1].page,
                            bare[i][c - 1][t - 1]);
            }
        RELATE.PO01POCompany.CLOSE();
        RELATE.AP02VENDOR.CLOSE();
        RELATE.PO03POHEADER.CLOSE();
        kov::release_thread_connections();
    }

    // The paging target is on the 24 choices and tabs together (one page of each, large file against
    // small): a single combination's 0.1 ms page is at the mercy of a busy machine. The worst single
    // ratio is shown beside it.
    double small_pages = 0, large_pages = 0, worst_page = 0;
    for (int c = 0; c < 6; ++c)
        for (int t = 0; t < 4; ++t) {
            small_pages += figures[0][c][t].page;
            large_pages += figures[1][c][t].page;
            worst_page = std::max(worst_page, figures[1][c][t].page / figures[0][c][t].page);
        }
    const double page_ratio = large_pages / small_pages;
    const double range_ratio = ranges[1].run_seconds / ranges[0].run_seconds;
    const bool ok = page_ratio <= 2 && range_ratio <= 2;
    std::printf("browse page, large / small file, all 6 choices x 4 tabs: %.2fx (worst single %.2fx), target "
                "2x: %s\n",
                page_ratio, worst_page, page_ratio <= 2 ? "yes" : "NO");
    std::printf("range run, large / small detail file: %.2fx, target 2x: %s\n", range_ratio,
                range_ratio <= 2 ? "yes" : "NO");
    return ok ? 0 : 1;
}
