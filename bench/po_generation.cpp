// Generating purchase orders from requisitions at size.
//
// One location's requisitions, 20 per vendor over four due dates, go through the generation
// routine (one purchase order per vendor): each order in its own transaction with the company
// lock, the number from the counter, the requisitions deleted, header, lines and quantities on
// order written. Beside it, bare SQLite does the same reads and writes in the same run: the walk
// over the requisition index, the item read per requisition, per order the vendor read, the
// number check, the deletes, the header and line inserts, the counter and the items' on-order
// updates, one transaction per order. Each side runs in a child process of its own, which sets
// up its file first (not timed) and then times the generation; its peak memory is printed.
// Target: within 3x of bare SQLite.
//
// Usage: bench_po_generation [folder] [requisitions]   (default ./bench-po-generation, 10,000;
// the full size is 100,000 requisitions into 5,000 purchase orders)
#include "bench/BenchCompany.h"
#include "bench/BenchSupport.h"
#include "bench/PoHeaderGenerator.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/runtime/Settings.h"
#include "purchasing/entry/generation/GeneratePOs.h"

#include <sqlite3.h>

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

// Requisition r belongs to vendor r / 20, so each vendor gets 20 consecutive requisitions and so
// 20 lines on its order; main refuses fewer than 20 requisitions.
constexpr int PerVendor = 20;
// Items cycle as r % 50, so one vendor's 20 requisitions name 20 different items, and both sides
// seed exactly these 50 item rows.
constexpr int Items = 50;
// Due dates run from this value to this value plus 3 (r % 4), so each vendor's requisitions fall
// on four due dates.
constexpr std::int32_t FirstDue = 80000;

// The six-digit zero padding keeps the codes the same length, so their byte order matches numeric
// order: vendor 7 gives "V000007", which sorts before "V000012".
std::string vendor_code(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "V%06d", v);
    return text;
}
std::string item_code(int i) {
    return "ITEM-" + std::to_string(i);
}
// Requisition r: its vendor, item, due date and quantity.
int vendor_of(int r) {
    // Worked example: requisition 45 goes to vendor 2 (45 / 20), item 45 (45 % 50) and due date
    // FirstDue + 1 (45 % 4).
    return r / PerVendor;
}
int item_of(int r) {
    return r % Items;
}
std::int32_t due_of(int r) {
    return FirstDue + r % 4;
}

// Each child writes its generation time into its own folder, and main reads it back after the
// child has ended.
void write_seconds(const fs::path& file, double seconds) {
    std::ofstream(file) << seconds;
}
// Gives 0 when the file is missing or holds no number.
double read_seconds(const fs::path& file) {
    double s = 0;
    std::ifstream(file) >> s;
    return s;
}

// ---- Our side

void set_up_ours(int requisitions) {
    // One transaction holds the whole set-up, so every seed row is written in a single commit.
    STRAN::TRANSACTIONMANAGER t;
    for (FILEMANAGER* f : {&ACCESS.PO01POCompany, &ACCESS.IN02INVITEM, &ACCESS.IN03LOCATION,
                           &ACCESS.AP02VENDOR, &ACCESS.PO05REQUISITIONS}) {
        if (f->OPEN() != 0) std::exit(1);
        t.ADDFILE(*f);
    }
    // The logout starts only after every file has been opened and added, and all the inserts below
    // run inside it.
    if (t.BEGINLOGOUT() != 0) std::exit(1);
    ACCESS.PO01POCompany.CLEAR();
    // The counter starts at "00000001"; the bare side's numbers come from kov::bench::po_number
    // counting up from 1.
    POCO.NextPONumber = "00000001";
    POCO.SalesTaxRate = kov::Num(5);
    if (ACCESS.PO01POCompany.INSERT() != 0) std::exit(1);
    ACCESS.IN03LOCATION.CLEAR();
    INLO.Location = "MAIN";
    INLO.Name = "Main Warehouse";
    if (ACCESS.IN03LOCATION.INSERT() != 0) std::exit(1);
    for (int i = 0; i < Items; ++i) {
        ACCESS.IN02INVITEM.CLEAR();
        INI.Location = "MAIN";
        INI.ItemNumber = item_code(i);
        INI.UOM = "EA";
        if (ACCESS.IN02INVITEM.INSERT() != 0) std::exit(1);
    }
    // Vendors 0 through vendor_of(requisitions - 1) are created; with 10,000 requisitions that is
    // vendors 0 to 499, 500 in all.
    for (int v = 0; v <= vendor_of(requisitions - 1); ++v) {
        ACCESS.AP02VENDOR.CLEAR();
        APVEN.VendCode = vendor_code(v);
        APVEN.VENDNAME = "Vendor " + std::to_string(v);
        if (ACCESS.AP02VENDOR.INSERT() != 0) std::exit(1);
    }
    // Quantities cycle from 1 to 7 (1 + r % 7), and every requisition costs 2.
    for (int r = 0; r < requisitions; ++r) {
        ACCESS.PO05REQUISITIONS.CLEAR();
        PORQ.Location = "MAIN";
        PORQ.VendCode = vendor_code(vendor_of(r));
        PORQ.DueDate = due_of(r);
        PORQ.ItemNumber = item_code(item_of(r));
        PORQ.Description = "Requisition " + std::to_string(r);
        // Each requisition also gets a description and a cost below, so the generated lines have
        // values to carry.
        PORQ.Quantity = kov::Num(1 + r % 7);
        PORQ.Cost = kov::Num(2);
        if (ACCESS.PO05REQUISITIONS.INSERT() != 0) std::exit(1);
    }
    if (t.COMMIT() != 0) std::exit(1);
}

// The set-up runs before the clock starts, so only GeneratePOsFromRequisitions is timed.
void run_ours(const fs::path& folder, int requisitions) {
    use_company(folder, "GEN");
    set_up_ours(requisitions);
    entry::generation::GenerationCriteria c;
    c.location = "MAIN";
    c.one_per_vendor = true;
    const auto start = Clock::now();
    const auto result = entry::generation::GeneratePOsFromRequisitions(c);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const int vendors = vendor_of(requisitions - 1) + 1;
    // The run counts only if there is exactly one order per vendor, no requisitions are left, and
    // there is one detail line per requisition; otherwise the message is printed and the child
    // exits 1.
    if (result.error != 0 || static_cast<int>(result.orders.size()) != vendors ||
        ACCESS.PO05REQUISITIONS.RECORDS() != 0 || ACCESS.PO04PODetail.RECORDS() != requisitions) {
        std::printf("generation: %s (%zu orders)\n", result.message.c_str(), result.orders.size());
        std::exit(1);
    }
    // The time is written only after these checks pass.
    write_seconds(folder / "seconds", seconds);
    kov::release_thread_connections();
}

// ---- Bare SQLite

sqlite3* db = nullptr;

// SQLITE_ROW also counts as success because every step result passes through here; any other code
// prints the connection's message and exits.
void check(int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::printf("sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}
void exec(const char* sql) {
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}
sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &s, nullptr));
    return s;
}
// Strings are bound with SQLITE_TRANSIENT so SQLite takes its own copy; callers pass temporaries
// such as item_code(n).
void blob(sqlite3_stmt* s, int n, const std::string& v) {
    sqlite3_bind_blob(s, n, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}
// Buffers are bound with SQLITE_STATIC, which needs them to stay unchanged until the statement is
// reset or rebound; every buffer lives for the whole of run_bare.
void blob(sqlite3_stmt* s, int n, const std::vector<unsigned char>& v) {
    sqlite3_bind_blob(s, n, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
}
// The code is returned so the walk loop can tell SQLITE_ROW from SQLITE_DONE.
int step(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    check(rc);
    return rc;
}
// Runs a statement once for its effect, then resets it so it can be bound and run again.
void done(sqlite3_stmt* s) {
    step(s);
    sqlite3_reset(s);
}

// A requisition taken into the current group: the row id it is deleted by, and its trimmed item
// number for the line's item read and on-order update.
struct Taken {
    sqlite3_int64 rid;
    std::string item;
};

void run_bare(const fs::path& folder, int requisitions) {
    const fs::path file = folder / "bare.db";
    fs::create_directories(folder);
    fs::remove(file);
    check(sqlite3_open(file.c_str(), &db));
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE r (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc BLOB, vend BLOB, due INTEGER)",
          "CREATE INDEX r1 ON r (loc, vend, due)",
          "CREATE TABLE h (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc BLOB, po BLOB)",
          "CREATE UNIQUE INDEX h1 ON h (loc, po)", "CREATE INDEX h2 ON h (po)",
          "CREATE TABLE d (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc BLOB, po BLOB, line INTEGER)",
          "CREATE UNIQUE INDEX d1 ON d (loc, po, line)",
          "CREATE TABLE c (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB)",
          "CREATE TABLE v (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, vend BLOB)",
          "CREATE UNIQUE INDEX v1 ON v (vend)",
          "CREATE TABLE i (rid INTEGER PRIMARY KEY, ver INTEGER, rec BLOB, loc BLOB, item BLOB)",
          "CREATE UNIQUE INDEX i1 ON i (loc, item)"})
        exec(sql);
    // Record-sized buffers filled with spaces stand for the rows' record bytes, so each row is as
    // large as the entry's records.
    std::vector<unsigned char> req(sizeof(PO05REQUISITIONSRecord), ' '),
        header(sizeof(PO03POHEADERRecord), ' '), line(sizeof(PO04PODetailRecord), ' '),
        company(sizeof(PO01POCompanyRecord), ' '), item(sizeof(IN02INVITEMRecord), ' '),
        vendor(sizeof(AP02VENDORRecord), ' ');
    // Set-up, not timed.
    exec("BEGIN");
    // The counter row is stored as rid 1; the timed loop reads and updates that row once per
    // order.
    exec("INSERT INTO c VALUES (1, 1, zeroblob(520))");
    sqlite3_stmt* add_item = prepare("INSERT INTO i (ver, rec, loc, item) VALUES (1, ?, 'MAIN', ?)");
    for (int n = 0; n < Items; ++n) {
        blob(add_item, 1, item);
        blob(add_item, 2, item_code(n));
        done(add_item);
    }
    sqlite3_stmt* add_vendor = prepare("INSERT INTO v (ver, rec, vend) VALUES (1, ?, ?)");
    for (int n = 0; n <= vendor_of(requisitions - 1); ++n) {
        blob(add_vendor, 1, vendor);
        blob(add_vendor, 2, vendor_code(n));
        done(add_vendor);
    }
    sqlite3_stmt* add_req = prepare("INSERT INTO r (ver, rec, loc, vend, due) VALUES (1, ?, 'MAIN', ?, ?)");
    for (int r = 0; r < requisitions; ++r) {
        const std::string it = item_code(item_of(r));
        // The item code is written at byte 21 of the requisition record, and the walk reads 25
        // bytes back from the same offset.
        std::copy(it.begin(), it.end(), req.begin() + 21);
        blob(add_req, 1, req);
        blob(add_req, 2, vendor_code(vendor_of(r)));
        sqlite3_bind_int(add_req, 3, due_of(r));
        done(add_req);
    }
    exec("COMMIT");
    for (sqlite3_stmt* s : {add_item, add_vendor, add_req})
        sqlite3_finalize(s);

    // The clock starts after the set-up commit and covers the statement preparation as well.
    const auto start = Clock::now();
    // The walk: the location's requisitions in key order, from the group's first.
    sqlite3_stmt* walk =
        prepare("SELECT rid, rec, vend FROM r WHERE loc = 'MAIN' AND (vend, due, rid) > (?, ?, ?) "
                "ORDER BY loc, vend, due, rid");
    sqlite3_stmt* get_item = prepare("SELECT rec FROM i WHERE loc = 'MAIN' AND item = ?");
    sqlite3_stmt* get_vendor = prepare("SELECT rec FROM v WHERE vend = ?");
    sqlite3_stmt* get_company = prepare("SELECT rec FROM c WHERE rid = 1");
    sqlite3_stmt* po_used = prepare("SELECT rid FROM h WHERE po = ?");
    // "ver = 1" deletes the row only if its version is still the seeded one; the check after each
    // delete exits unless exactly one row went.
    sqlite3_stmt* del = prepare("DELETE FROM r WHERE rid = ? AND ver = 1");
    sqlite3_stmt* add_header = prepare("INSERT INTO h (ver, rec, loc, po) VALUES (1, ?, 'MAIN', ?)");
    sqlite3_stmt* add_line = prepare("INSERT INTO d (ver, rec, loc, po, line) VALUES (1, ?, 'MAIN', ?, ?)");
    sqlite3_stmt* set_company = prepare("UPDATE c SET rec = ?, ver = ver + 1 WHERE rid = 1");
    sqlite3_stmt* set_item = prepare("UPDATE i SET rec = ?, ver = ver + 1 WHERE loc = 'MAIN' AND item = ?");
    std::string from_vendor;
    int from_due = 0;
    sqlite3_int64 from_rid = 0;
    int orders = 0;
    // Each pass reads one vendor's group of requisitions, then writes that vendor's order in one
    // transaction; a pass that finds no rows ends the loop.
    for (;;) {
        std::vector<Taken> group;
        std::string group_vendor;
        blob(walk, 1, from_vendor);
        sqlite3_bind_int(walk, 2, from_due);
        sqlite3_bind_int64(walk, 3, from_rid);
        while (step(walk) == SQLITE_ROW) {
            const auto* rec = static_cast<const char*>(sqlite3_column_blob(walk, 1));
            const std::string vend(static_cast<const char*>(sqlite3_column_blob(walk, 2)),
                                   static_cast<std::size_t>(sqlite3_column_bytes(walk, 2)));
            // The first row of a different vendor ends the group; that row is read again by the
            // next pass's seek.
            if (!group.empty() && vend != group_vendor) break;
            group_vendor = vend;
            std::string it(rec + 21, 25);
            it.erase(it.find_last_not_of(' ') + 1);
            // Each requisition's item is read during the walk, before the transaction, to match
            // the generation routine's item read per requisition.
            blob(get_item, 1, it);
            step(get_item);
            sqlite3_reset(get_item);
            group.push_back({sqlite3_column_int64(walk, 0), it});
        }
        sqlite3_reset(walk);
        if (group.empty()) break;
        // Appending 0x7f moves the seek past every row of this vendor: "V000001\x7f" is greater
        // than "V000001" but less than "V000002", because '2' is greater than '1' at the seventh
        // byte.
        from_vendor = group_vendor + "\x7f";
        from_due = 0;
        from_rid = 0;
        const std::string po = kov::bench::po_number(++orders);
        // BEGIN IMMEDIATE takes the write lock at the start, as the company lock does before each
        // order on the entry side.
        exec("BEGIN IMMEDIATE");
        for (const Taken& t : group) {
            sqlite3_bind_int64(del, 1, t.rid);
            done(del);
            if (sqlite3_changes(db) != 1) std::exit(1);
        }
        // The vendor read, the counter read and the number check stand for the routine's reads
        // before it writes the header.
        blob(get_vendor, 1, group_vendor);
        step(get_vendor);
        sqlite3_reset(get_vendor);
        step(get_company);
        sqlite3_reset(get_company);
        blob(po_used, 1, po);
        step(po_used);
        sqlite3_reset(po_used);
        blob(add_header, 1, header);
        blob(add_header, 2, po);
        done(add_header);
        blob(set_company, 1, company);
        done(set_company);
        // Lines are numbered from 1 within each order, matching the unique (loc, po, line) index.
        int n = 0;
        for (const Taken& t : group) {
            blob(add_line, 1, line);
            blob(add_line, 2, po);
            sqlite3_bind_int(add_line, 3, ++n);
            done(add_line);
            // Each line re-reads its item and then rewrites it, standing for the on-order update.
            blob(get_item, 1, t.item);
            step(get_item);
            sqlite3_reset(get_item);
            blob(set_item, 1, item);
            blob(set_item, 2, t.item);
            done(set_item);
        }
        exec("COMMIT");
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (sqlite3_stmt* s :
         {walk, get_item, get_vendor, get_company, po_used, del, add_header, add_line, set_company, set_item})
        sqlite3_finalize(s);
    // One order per vendor is required; otherwise the child exits without writing its time.
    if (orders != vendor_of(requisitions - 1) + 1) std::exit(1);
    sqlite3_close(db);
    write_seconds(folder / "seconds", seconds);
}

} // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? argv[1] : "bench-po-generation";
    const int requisitions = argc > 2 ? std::atoi(argv[2]) : 10000;
    // Exits with 2 before any work when there are fewer than 20 requisitions.
    if (requisitions < PerVendor) return 2;
    // The whole folder is removed first, so both children start without any files from an earlier
    // run.
    fs::remove_all(folder);
    const fs::path ours_folder = folder / "ours", bare_folder = folder / "bare";
    // Our side runs first, then bare SQLite, each in its own child process, so each peak memory
    // figure covers only one side.
    const kov::bench::Figures ours = kov::bench::in_child([&] { run_ours(ours_folder, requisitions); });
    const kov::bench::Figures bare = kov::bench::in_child([&] { run_bare(bare_folder, requisitions); });
    const double ours_s = read_seconds(ours_folder / "seconds"),
                 bare_s = read_seconds(bare_folder / "seconds");
    // Worked example: 10,000 requisitions give vendor_of(9,999) + 1 = 500 orders.
    const int orders = vendor_of(requisitions - 1) + 1;
    std::printf("generating %d purchase orders from %d requisitions (%d lines each)\n", orders, requisitions,
                PerVendor);
    std::printf("  generation  %.2f s (%.0f orders/s), peak %.0f MB (set-up included)\n", ours_s,
                orders / ours_s, ours.peak_mb);
    std::printf("  bare SQLite %.2f s (%.0f orders/s), peak %.0f MB (set-up included)\n", bare_s,
                orders / bare_s, bare.peak_mb);
    // The ratio compares the two generation times only; set-up time is not part of either.
    const double ratio = ours_s / bare_s;
    std::printf("generation %.2fx bare SQLite, target 3x: %s\n", ratio, ratio <= 3 ? "yes" : "NO");
    // Exits 0 only when generation takes at most three times as long as bare SQLite.
    return ratio <= 3 ? 0 : 1;
}
