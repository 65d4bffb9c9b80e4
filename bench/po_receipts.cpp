// Receiving and purging at size.
//
// 1. The receipt browse (BrowsePO03PurchaseOrdersForClosing, run headless) on each of its three
//    tabs over a file of headers 95 % closed or void: one page down or up, beside bare SQLite
//    reading the same open headers a page at a time through a partial index of its own (keyset
//    seeks in the same run). Targets: a page within 50x bare SQLite (a browse page also builds
//    its rows, colours and window), and within 2x of the same page over a file a tenth the
//    size (every page a seek in the index of the headers not closed or void).
// 2. Purging closed purchase orders of 10 lines each through the purge's own range walk (each
//    order deleted with its lines in a transaction of its own), beside bare SQLite deleting the
//    same rows, one transaction per order, in the same run: within 10x (the cascade of the data
//    library reads each line back and checks its version before deleting it, in a savepoint of
//    its own). Each side runs in a child process of its own; its peak memory is printed.
//
// Usage: bench_po_receipts [--full] [folder]
//   default: 100,000 headers to browse, 5,000 orders (50,000 lines) to purge, well under a
//   minute; --full: 1,000,000 headers, 100,000 orders (1,000,000 lines). The browse files are
//   kept and reused; the purge files are written afresh for each run.
#include "bench/BenchCompany.h"
#include "bench/BenchSupport.h"
#include "bench/PoHeaderGenerator.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Window.h"
#include "purchasing/inquiry/purge/ProcessPurgeRange.h"
#include "purchasing/inquiry/receipts/BrowsePO03PurchaseOrdersForClosing.h"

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

constexpr int LinesPerOrder = 10;
constexpr int Pages = 10;
constexpr int Repeats = 7;
constexpr int BarePageRows = 20;

using kov::bench::ms;

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::printf("sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

sqlite3* open_bare(const fs::path& file) {
    sqlite3* db = nullptr;
    check(sqlite3_open(file.c_str(), &db), db);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
        check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
    return db;
}

// ---- 1. The receipt browse

// One page down or up on the tab, best of the repeats.
double browse_page(int tab) {
    double best = 1e9;
    for (int rep = 0; rep < Repeats; ++rep) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        Clock::time_point shown, paged;
        auto steps = screen.on("BrowsePO03PurchaseOrdersForClosing");
        steps.select_tab("?CurrentTab", tab).inspect([&](kov::Window&) { shown = Clock::now(); });
        for (int i = 0; i < Pages; ++i)
            steps.press("?Browse:1", kov::PgDnKey);
        for (int i = 0; i < Pages; ++i)
            steps.press("?Browse:1", kov::PgUpKey);
        steps.inspect([&](kov::Window& w) {
            paged = Clock::now();
            if (w.row_count(w.number("?Browse:1")) == 0) {
                std::printf("tab %d lists nothing\n", tab);
                std::exit(1);
            }
        });
        steps.click("?Close");
        receipts::BrowsePO03PurchaseOrdersForClosing();
        best = std::min(best, ms(paged - shown) / (2 * Pages));
    }
    return best;
}

// The same headers in bare SQLite: the record and the three orders' columns, and a partial
// index per order of the headers not closed or void. Kept between runs, as the browse's are.
void bare_headers(const fs::path& file, long count) {
    sqlite3* db = open_bare(file);
    sqlite3_stmt* n = nullptr;
    check(sqlite3_exec(db,
                       "CREATE TABLE IF NOT EXISTS h (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc "
                       "BLOB, po BLOB, vend BLOB, date INTEGER, st BLOB)",
                       nullptr, nullptr, nullptr),
          db);
    check(sqlite3_prepare_v2(db, "SELECT count(*) FROM h", -1, &n, nullptr), db);
    check(sqlite3_step(n), db);
    const long have = sqlite3_column_int64(n, 0);
    sqlite3_finalize(n);
    if (have != count) {
        check(sqlite3_exec(db, "DELETE FROM h", nullptr, nullptr, nullptr), db);
        for (const char* sql :
             {"CREATE INDEX IF NOT EXISTS h_po ON h (po, rid) WHERE st NOT IN ('C', 'V')",
              "CREATE INDEX IF NOT EXISTS h_vend ON h (vend, loc, po, rid) WHERE st NOT IN ('C', 'V')",
              "CREATE INDEX IF NOT EXISTS h_date ON h (date, loc, po, rid) WHERE st NOT IN ('C', 'V')"})
            check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
        std::mt19937 rng(42);
        const char* closed[] = {"C", "V"};
        const char* open[] = {"N", "O"};
        std::vector<unsigned char> rec(sizeof(PO03POHEADERRecord), ' ');
        sqlite3_stmt* ins = nullptr;
        check(sqlite3_prepare_v2(
                  db, "INSERT INTO h (ver, rec, loc, po, vend, date, st) VALUES (1, ?, ?, ?, ?, ?, ?)", -1,
                  &ins, nullptr),
              db);
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        for (long i = 0; i < count; ++i) {
            const std::string po = kov::bench::po_number(i + 1), vend = "V" + std::to_string(rng() % 500);
            const int date = static_cast<int>(80000 + rng() % 3000);
            const char* st = rng() % 100 < 95 ? closed[rng() % 2] : open[rng() % 2];
            sqlite3_bind_blob(ins, 1, rec.data(), static_cast<int>(rec.size()), SQLITE_STATIC);
            sqlite3_bind_blob(ins, 2, i % 4 == 0 ? "EAST" : "MAIN", 4, SQLITE_STATIC);
            sqlite3_bind_blob(ins, 3, po.data(), 8, SQLITE_TRANSIENT);
            sqlite3_bind_blob(ins, 4, vend.data(), static_cast<int>(vend.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(ins, 5, date);
            sqlite3_bind_blob(ins, 6, st, 1, SQLITE_STATIC);
            check(sqlite3_step(ins), db);
            sqlite3_reset(ins);
        }
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        sqlite3_finalize(ins);
    }
    sqlite3_close(db);
}

// One page of the open headers by PO number, down then up by keyset seeks; best of the repeats.
double bare_page(const fs::path& file) {
    sqlite3* db = open_bare(file);
    sqlite3_stmt* down = nullptr;
    sqlite3_stmt* up = nullptr;
    check(sqlite3_prepare_v2(db,
                             "SELECT rid, rec, po FROM h WHERE st NOT IN ('C', 'V') AND (po, rid) > (?, ?) "
                             "ORDER BY po, rid LIMIT ?",
                             -1, &down, nullptr),
          db);
    check(sqlite3_prepare_v2(db,
                             "SELECT rid, rec, po FROM h WHERE st NOT IN ('C', 'V') AND (po, rid) < (?, ?) "
                             "ORDER BY po DESC, rid DESC LIMIT ?",
                             -1, &up, nullptr),
          db);
    std::vector<unsigned char> buffer(sizeof(PO03POHEADERRecord));
    double best = 1e9;
    for (int rep = 0; rep < Repeats; ++rep) {
        std::string po;
        long long rid = 0;
        const auto start = Clock::now();
        for (int p = 0; p < 2 * Pages; ++p) {
            sqlite3_stmt* s = p < Pages ? down : up;
            sqlite3_bind_blob(s, 1, po.data(), static_cast<int>(po.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(s, 2, rid);
            sqlite3_bind_int(s, 3, BarePageRows);
            int rows = 0;
            while (sqlite3_step(s) == SQLITE_ROW) {
                rid = sqlite3_column_int64(s, 0);
                std::memcpy(buffer.data(), sqlite3_column_blob(s, 1),
                            std::min<std::size_t>(buffer.size(), sqlite3_column_bytes(s, 1)));
                po.assign(static_cast<const char*>(sqlite3_column_blob(s, 2)), sqlite3_column_bytes(s, 2));
                ++rows;
            }
            sqlite3_reset(s);
            if (rows == 0) std::exit(1);
        }
        best = std::min(best, ms(Clock::now() - start) / (2 * Pages));
    }
    sqlite3_finalize(down);
    sqlite3_finalize(up);
    sqlite3_close(db);
    return best;
}

// ---- 2. The purge

// `orders` closed orders of MAIN with their lines, through the data library.
void write_closed_orders(long orders) {
    for (FILEMANAGER* f : {&ACCESS.PO03POHEADER, &ACCESS.PO04PODetail})
        if (f->OPEN() != 0) std::exit(1);
    long done = 0;
    while (done < orders) {
        STRAN::TRANSACTIONMANAGER t;
        t.ADDFILE(ACCESS.PO03POHEADER);
        t.ADDFILE(ACCESS.PO04PODetail);
        if (t.BEGINLOGOUT() != 0) std::exit(1);
        for (long n = 0; n < 5000 && done < orders; ++n) {
            const std::string po = kov::bench::po_number(++done);
            ACCESS.PO03POHEADER.CLEAR();
            POH.LOCATION = "MAIN";
            POH.PONUMBER = po;
            POH.VENDCODE = "ACME";
            POH.Status = done % 2 ? "C" : "V";
            if (ACCESS.PO03POHEADER.TRYINSERT() != 0) std::exit(1);
            for (int l = 1; l <= LinesPerOrder; ++l) {
                ACCESS.PO04PODetail.CLEAR();
                POD.Location = "MAIN";
                POD.PONumber = po;
                POD.LINE = static_cast<std::uint16_t>(l);
                POD.ITEMNUMBER = "ITEM-" + std::to_string(l);
                POD.QTYORDER = kov::Num(l);
                if (ACCESS.PO04PODetail.TRYINSERT() != 0) std::exit(1);
            }
        }
        if (t.COMMIT() != 0) std::exit(1);
    }
    for (FILEMANAGER* f : {&ACCESS.PO03POHEADER, &ACCESS.PO04PODetail})
        f->CLOSE();
}

void purge_all(long orders) {
    if (RELATE.PO03POHEADER.OPEN() != 0 || RELATE.PO04PODetail.OPEN() != 0) std::exit(1);
    const int purged = purge::ProcessPurgeRange("MAIN", "00000001", "99999999", purge::PurgeMode::Delete);
    if (purged != orders || ACCESS.PO04PODetail.RECORDS() != 0) {
        std::printf("purged %d of %ld\n", purged, orders);
        std::exit(1);
    }
    RELATE.PO03POHEADER.CLOSE();
    RELATE.PO04PODetail.CLOSE();
}

void bare_closed_orders(const fs::path& file, long orders) {
    fs::remove(file);
    sqlite3* db = open_bare(file);
    for (const char* sql :
         {"CREATE TABLE h (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc BLOB, po BLOB, st BLOB)",
          "CREATE UNIQUE INDEX h1 ON h (loc, po)",
          "CREATE TABLE d (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc BLOB, po BLOB, line INTEGER)",
          "CREATE UNIQUE INDEX d1 ON d (loc, po, line)"})
        check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
    std::vector<unsigned char> header(sizeof(PO03POHEADERRecord), ' '), line(sizeof(PO04PODetailRecord), ' ');
    sqlite3_stmt* h = nullptr;
    sqlite3_stmt* d = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO h (ver, rec, loc, po, st) VALUES (1, ?, 'MAIN', ?, ?)", -1, &h,
                             nullptr),
          db);
    check(sqlite3_prepare_v2(db, "INSERT INTO d (ver, rec, loc, po, line) VALUES (1, ?, 'MAIN', ?, ?)", -1,
                             &d, nullptr),
          db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    for (long o = 1; o <= orders; ++o) {
        const std::string po = kov::bench::po_number(o);
        sqlite3_bind_blob(h, 1, header.data(), static_cast<int>(header.size()), SQLITE_STATIC);
        sqlite3_bind_blob(h, 2, po.data(), 8, SQLITE_TRANSIENT);
        sqlite3_bind_blob(h, 3, o % 2 ? "C" : "V", 1, SQLITE_STATIC);
        check(sqlite3_step(h), db);
        sqlite3_reset(h);
        for (int l = 1; l <= LinesPerOrder; ++l) {
            sqlite3_bind_blob(d, 1, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
            sqlite3_bind_blob(d, 2, po.data(), 8, SQLITE_TRANSIENT);
            sqlite3_bind_int(d, 3, l);
            check(sqlite3_step(d), db);
            sqlite3_reset(d);
        }
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_finalize(h);
    sqlite3_finalize(d);
    sqlite3_close(db);
}

// Walks the headers in key order; each closed or void one goes with its lines in a transaction
// of its own, its lines read and deleted one by one as a relation's cascade does.
void bare_purge(const fs::path& file, long orders) {
    sqlite3* db = open_bare(file);
    sqlite3_stmt* walk = nullptr;
    sqlite3_stmt* lines = nullptr;
    sqlite3_stmt* del_line = nullptr;
    sqlite3_stmt* del_header = nullptr;
    check(sqlite3_prepare_v2(db,
                             "SELECT rid, rec, po, st FROM h WHERE loc = 'MAIN' AND po > ? ORDER BY loc, po "
                             "LIMIT 1",
                             -1, &walk, nullptr),
          db);
    check(sqlite3_prepare_v2(db, "SELECT rid, ver, rec FROM d WHERE loc = 'MAIN' AND po = ? ORDER BY line",
                             -1, &lines, nullptr),
          db);
    check(sqlite3_prepare_v2(db, "DELETE FROM d WHERE rid = ? AND ver = ?", -1, &del_line, nullptr), db);
    check(sqlite3_prepare_v2(db, "DELETE FROM h WHERE rid = ?", -1, &del_header, nullptr), db);
    std::string po;
    long purged = 0;
    std::vector<std::pair<long long, long long>> found;
    for (;;) {
        sqlite3_bind_blob(walk, 1, po.data(), static_cast<int>(po.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(walk) != SQLITE_ROW) break;
        const long long rid = sqlite3_column_int64(walk, 0);
        po.assign(static_cast<const char*>(sqlite3_column_blob(walk, 2)), sqlite3_column_bytes(walk, 2));
        const char st = *static_cast<const char*>(sqlite3_column_blob(walk, 3));
        sqlite3_reset(walk);
        if (st != 'C' && st != 'V') continue;
        check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
        found.clear();
        sqlite3_bind_blob(lines, 1, po.data(), 8, SQLITE_TRANSIENT);
        while (sqlite3_step(lines) == SQLITE_ROW)
            found.emplace_back(sqlite3_column_int64(lines, 0), sqlite3_column_int64(lines, 1));
        sqlite3_reset(lines);
        for (auto [line, ver] : found) {
            sqlite3_bind_int64(del_line, 1, line);
            sqlite3_bind_int64(del_line, 2, ver);
            check(sqlite3_step(del_line), db);
            sqlite3_reset(del_line);
        }
        sqlite3_bind_int64(del_header, 1, rid);
        check(sqlite3_step(del_header), db);
        sqlite3_reset(del_header);
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        ++purged;
    }
    for (sqlite3_stmt* s : {walk, lines, del_line, del_header})
        sqlite3_finalize(s);
    sqlite3_close(db);
    if (purged != orders) std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    bool full = false;
    fs::path folder = "bench-po-receipts";
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--full")
            full = true;
        else
            folder = argv[i];
    }
    const long headers = full ? 1000000 : 100000;
    const long orders = full ? 100000 : 5000;
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // nothing buffered is copied into a child

    // The purge first, while the parent is small: each side written in one child, measured in another.
    const fs::path purges = folder / "purge";
    fs::remove_all(purges);
    kov::bench::in_child([&] {
        use_company(purges, "PURG");
        write_closed_orders(orders);
        kov::release_thread_connections();
    });
    const kov::bench::Figures ours = kov::bench::in_child([&] {
        use_company(purges, "PURG");
        purge_all(orders);
        kov::release_thread_connections();
    });
    kov::bench::in_child([&] { bare_closed_orders(purges / "bare.db", orders); });
    const kov::bench::Figures bare = kov::bench::in_child([&] { bare_purge(purges / "bare.db", orders); });

    // The browse: the small file, then the large one, each in the data library and bare.
    const char* tabs[] = {"PO Number", "Vendor", "PO Date"};
    double small[3] = {}, large[3] = {}, bare_small = 0, bare_large = 0;
    double browse_peak = 0;
    for (long count : {headers / 10, headers}) {
        // A company per size ("K100", "M1"), so each file keeps its own count between runs.
        const std::string name =
            count >= 1000000 ? "M" + std::to_string(count / 1000000) : "K" + std::to_string(count / 1000);
        const char* code = name.c_str();
        kov::bench::in_child([&] {
            use_company(folder, code);
            if (RELATE.PO03POHEADER.OPEN() != 0) std::exit(1);
            kov::bench::generate_po_headers(count);
            RELATE.PO03POHEADER.CLOSE();
            kov::release_thread_connections();
        });
        kov::bench::in_child([&] { bare_headers(folder / (std::string(code) + "-bare.db"), count); });
        std::printf("receipt browse over %ld headers\n", count);
        // Figures travel back from the measuring child through a pipe.
        int fds[2];
        if (::pipe(fds) != 0) return 1;
        const kov::bench::Figures run = kov::bench::in_child([&] {
            use_company(folder, code);
            double pages[4];
            for (int t = 0; t < 3; ++t)
                pages[t] = browse_page(t + 1);
            pages[3] = bare_page(folder / (std::string(code) + "-bare.db"));
            if (::write(fds[1], pages, sizeof pages) != sizeof pages) std::exit(1);
            kov::release_thread_connections();
        });
        double pages[4] = {};
        if (::read(fds[0], pages, sizeof pages) != sizeof pages) return 1;
        ::close(fds[0]);
        ::close(fds[1]);
        for (int t = 0; t < 3; ++t) {
            (count == headers ? large : small)[t] = pages[t];
            std::printf("  %-10s page %.3f ms\n", tabs[t], pages[t]);
        }
        (count == headers ? bare_large : bare_small) = pages[3];
        std::printf("  bare SQLite page %.3f ms (%d rows)\n", pages[3], BarePageRows);
        browse_peak = std::max(browse_peak, run.peak_mb);
    }
    std::printf("browse runs' peak memory %.0f MB\n", browse_peak);
    bool browse_ok = true;
    double worst_bare = 0, worst_scale = 0;
    for (int t = 0; t < 3; ++t) {
        worst_bare = std::max(worst_bare, large[t] / bare_large);
        worst_scale = std::max(worst_scale, large[t] / small[t]);
    }
    browse_ok = worst_bare <= 50 && worst_scale <= 2;
    const double ratio = ours.seconds / bare.seconds;
    std::printf(
        "purging %ld orders of %d lines: purge %.2f s (%.0f MB peak), bare SQLite %.2f s (%.0f MB peak)\n",
        orders, LinesPerOrder, ours.seconds, ours.peak_mb, bare.seconds, bare.peak_mb);
    std::printf("browse page %.1fx bare SQLite (target 50x), %.2fx the page over %ld headers (target 2x); "
                "purge %.2fx bare SQLite (target 10x): %s\n",
                worst_bare, worst_scale, headers / 10, ratio, browse_ok && ratio <= 10 ? "yes" : "NO");
    return browse_ok && ratio <= 10 ? 0 : 1;
}
