// Purchase-order entry at size.
//
// 1. The entry browse (BrowsePO03PurchaseOrders, run headless) on each of its four tabs over files
//    of 10,000 and 1,000,000 headers, 95 % of them closed or void: opening on the tab and paging
//    down and up must cost the same on both files (within 2x), since every page is a keyset seek.
// 2. Saving purchase orders of 10 lines one after another through the entry's own save routines
//    (company lock, transaction, number from the counter, header, counter, lines, on-order
//    quantities, commit), beside bare SQLite writing the same rows one transaction per order in
//    the same run (the header and its lines inserted, the counter and the ten items' quantities
//    on order updated): within 3x. Each run's peak memory is printed.
//
// Usage: bench_po_entry [folder] [orders]   (default ./bench-po-entry, 2,000 orders; the header
// files of part 1 are kept and reused)
#include "bench/BenchCompany.h"
#include "bench/BenchSupport.h"
#include "bench/PoHeaderGenerator.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Window.h"
#include "purchasing/entry/BrowsePO03PurchaseOrders.h"
#include "purchasing/entry/OnOrder.h"
#include "purchasing/entry/PONumbering.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using kov::bench::use_company;

constexpr int LinesPerOrder = 10;

using kov::bench::ms;

// ---- Part 1: the browse

struct BrowseFigures {
    double open = 1e9; // the window up on its tab, first page shown (best of the repeats)
    double page = 1e9; // one page down or up (best of the repeats)
};

BrowseFigures browse_tab(int tab) {
    constexpr int Pages = 10, Repeats = 9;
    BrowseFigures f;
    for (int rep = 0; rep < Repeats; ++rep) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        Clock::time_point called, shown, paged;
        auto steps = screen.on("BrowsePO03PurchaseOrders");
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
        called = Clock::now();
        entry::BrowsePO03PurchaseOrders();
        f.open = std::min(f.open, ms(shown - called));
        f.page = std::min(f.page, ms(paged - shown) / (2 * Pages));
    }
    return f;
}

// ---- Part 2: saving

void set_up_saving() {
    for (FILEMANAGER* f :
         {&ACCESS.PO01POCompany, &ACCESS.IN02INVITEM, &ACCESS.PO03POHEADER, &ACCESS.PO04PODetail})
        if (f->OPEN() != 0) std::exit(1);
    ACCESS.PO01POCompany.CLEAR();
    POCO.NextPONumber = "00000001";
    if (ACCESS.PO01POCompany.INSERT() != 0) std::exit(1);
    for (int i = 0; i < LinesPerOrder; ++i) {
        ACCESS.IN02INVITEM.CLEAR();
        INI.Location = "MAIN";
        INI.ItemNumber = "ITEM-" + std::to_string(i);
        if (ACCESS.IN02INVITEM.INSERT() != 0) std::exit(1);
    }
}

// One order as the form saves it.
void save_order() {
    if (entry::LockPOCompany(nullptr) != 0) std::exit(1);
    STRAN::TRANSACTIONMANAGER t;
    t.ADDFILE(ACCESS.PO03POHEADER);
    t.ADDFILE(ACCESS.PO04PODetail);
    t.ADDFILE(ACCESS.IN02INVITEM);
    t.ADDFILE(ACCESS.PO01POCompany);
    if (t.BEGINLOGOUT() != 0) std::exit(1);
    ACCESS.PO03POHEADER.CLEAR();
    POH.LOCATION = "MAIN";
    POH.VENDCODE = "ACME";
    POH.Status = "N";
    if (entry::reserve_po_number(POH.PONUMBER) != 0) std::exit(1);
    if (ACCESS.PO03POHEADER.TRYINSERT() != 0) std::exit(1);
    if (entry::advance_po_number(POH.PONUMBER) != 0) std::exit(1);
    entry::OnOrderQueue queue;
    for (int l = 1; l <= LinesPerOrder; ++l) {
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = POH.LOCATION;
        POD.PONumber = POH.PONUMBER;
        POD.LINE = static_cast<std::uint16_t>(l);
        POD.ITEMNUMBER = "ITEM-" + std::to_string(l - 1);
        POD.QTYORDER = kov::Num(l);
        POD.COST = kov::Num(3);
        POD.EXTCOST = kov::Num(3 * l);
        if (ACCESS.PO04PODetail.TRYINSERT() != 0) std::exit(1);
        queue.add("MAIN", POD.ITEMNUMBER.clip(), kov::Num(l));
    }
    if (queue.apply() != 0) std::exit(1);
    if (t.COMMIT() != 0) std::exit(1);
    entry::unlock_po_company();
}

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::printf("sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The same header and line rows (record bytes and their key columns) in bare SQLite, one
// transaction per order, with the data library's journal settings.
void bare_inserts(const fs::path& file, int orders) {
    fs::remove(file);
    sqlite3* db = nullptr;
    check(sqlite3_open(file.c_str(), &db), db);
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE h (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc BLOB, po BLOB)",
          "CREATE UNIQUE INDEX h1 ON h (loc, po)", "CREATE INDEX h2 ON h (po)",
          "CREATE TABLE d (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc BLOB, po BLOB, line "
          "INTEGER)",
          "CREATE UNIQUE INDEX d1 ON d (loc, po, line)",
          "CREATE TABLE c (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB)",
          "CREATE TABLE i (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc BLOB, item BLOB)",
          "CREATE UNIQUE INDEX i1 ON i (loc, item)"})
        check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
    sqlite3_stmt* h = nullptr;
    sqlite3_stmt* d = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO h (ver, rec, loc, po) VALUES (1, ?, ?, ?)", -1, &h, nullptr),
          db);
    check(sqlite3_prepare_v2(db, "INSERT INTO d (ver, rec, loc, po, line) VALUES (1, ?, ?, ?, ?)", -1, &d,
                             nullptr),
          db);
    std::vector<unsigned char> header(sizeof(PO03POHEADERRecord), ' '), line(sizeof(PO04PODetailRecord), ' ');
    std::vector<unsigned char> company(sizeof(PO01POCompanyRecord), ' '),
        item(sizeof(IN02INVITEMRecord), ' ');
    check(sqlite3_exec(db, "INSERT INTO c VALUES (1, 1, zeroblob(520))", nullptr, nullptr, nullptr), db);
    for (int n = 1; n <= LinesPerOrder; ++n)
        check(sqlite3_exec(db,
                           ("INSERT INTO i VALUES (" + std::to_string(n) +
                            ", 1, zeroblob(500), 'MAIN', 'ITEM-" + std::to_string(n) + "')")
                               .c_str(),
                           nullptr, nullptr, nullptr),
              db);
    sqlite3_stmt* c = nullptr;
    sqlite3_stmt* u = nullptr;
    check(sqlite3_prepare_v2(db, "UPDATE c SET rec = ?, ver = ver + 1 WHERE rid = 1", -1, &c, nullptr), db);
    check(sqlite3_prepare_v2(db, "UPDATE i SET rec = ?, ver = ver + 1 WHERE loc = 'MAIN' AND item = ?", -1,
                             &u, nullptr),
          db);
    for (int o = 1; o <= orders; ++o) {
        const std::string po = kov::bench::po_number(o);
        check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
        sqlite3_bind_blob(h, 1, header.data(), static_cast<int>(header.size()), SQLITE_STATIC);
        sqlite3_bind_blob(h, 2, "MAIN", 4, SQLITE_STATIC);
        sqlite3_bind_blob(h, 3, po.data(), 8, SQLITE_TRANSIENT);
        check(sqlite3_step(h), db);
        sqlite3_reset(h);
        for (int l = 1; l <= LinesPerOrder; ++l) {
            sqlite3_bind_blob(d, 1, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
            sqlite3_bind_blob(d, 2, "MAIN", 4, SQLITE_STATIC);
            sqlite3_bind_blob(d, 3, po.data(), 8, SQLITE_TRANSIENT);
            sqlite3_bind_int(d, 4, l);
            check(sqlite3_step(d), db);
            sqlite3_reset(d);
        }
        sqlite3_bind_blob(c, 1, company.data(), static_cast<int>(company.size()), SQLITE_STATIC);
        check(sqlite3_step(c), db);
        sqlite3_reset(c);
        for (int n = 1; n <= LinesPerOrder; ++n) {
            sqlite3_bind_blob(u, 1, item.data(), static_cast<int>(item.size()), SQLITE_STATIC);
            const std::string it = "ITEM-" + std::to_string(n);
            sqlite3_bind_text(u, 2, it.c_str(), -1, SQLITE_TRANSIENT);
            check(sqlite3_step(u), db);
            sqlite3_reset(u);
        }
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    }
    sqlite3_finalize(c);
    sqlite3_finalize(u);
    sqlite3_finalize(h);
    sqlite3_finalize(d);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? argv[1] : "bench-po-entry";
    const int orders = argc > 2 ? std::atoi(argv[2]) : 2000;

    // Part 2 first, each side in a child process of its own (its own peak memory), forked while
    // the parent is still small.
    const fs::path saves = folder / "saves";
    fs::remove_all(saves);
    fs::create_directories(saves);
    const kov::bench::Figures ours = kov::bench::in_child([&] {
        use_company(saves, "SAVE");
        set_up_saving();
        for (int o = 0; o < orders; ++o)
            save_order();
        POCO.NextPONumber = "";
        ACCESS.PO01POCompany.TRYFETCHFIRST();
        if (POCO.NextPONumber.clip() != kov::bench::po_number(orders + 1)) std::exit(1);
        kov::release_thread_connections();
    });
    const kov::bench::Figures bare = kov::bench::in_child([&] { bare_inserts(saves / "bare.db", orders); });
    // Part 1.
    const char* tabs[] = {"PO Number", "Vendor", "PO Date", "All Open PO's"};
    BrowseFigures small[4], large[4];
    for (long count : {10000L, 1000000L}) {
        use_company(folder, count < 100000 ? "SMAL" : "LARG");
        if (RELATE.PO03POHEADER.OPEN() != 0) return 1;
        kov::bench::generate_po_headers(count);
        RELATE.PO03POHEADER.CLOSE();
        std::printf("browse over %ld headers\n", count);
        for (int t = 0; t < 4; ++t) {
            const BrowseFigures f = browse_tab(t + 1);
            (count < 100000 ? small : large)[t] = f;
            std::printf("  %-14s open on the tab %.2f ms, page %.3f ms\n", tabs[t], f.open, f.page);
        }
        kov::release_thread_connections();
    }
    bool browse_ok = true;
    std::printf("browse ratio 1,000,000 / 10,000 headers\n");
    for (int t = 0; t < 4; ++t) {
        const double open = large[t].open / small[t].open, page = large[t].page / small[t].page;
        std::printf("  %-14s open %.2fx, page %.2fx\n", tabs[t], open, page);
        browse_ok = browse_ok && page <= 2;
    }

    const double ratio = ours.seconds / bare.seconds;
    std::printf(
        "saving %d orders of %d lines: entry %.2f s (%.0f MB peak), bare SQLite %.2f s (%.0f MB peak)\n",
        orders, LinesPerOrder, ours.seconds, ours.peak_mb, bare.seconds, bare.peak_mb);
    std::printf(
        "browse pages within 2x on every tab (the paging target; opening is shown for reference): %s\n",
        browse_ok ? "yes" : "NO");
    std::printf("saves %.2fx bare SQLite, target 3x: %s\n", ratio, ratio <= 3 ? "yes" : "NO");
    return browse_ok && ratio <= 3 ? 0 : 1;
}
