/*
 * Helpers for the ledger floor benchmarks. They read amounts and quoted CSV fields from report
 * output, quote text for CSV, gather target verdicts into one line, open the generated ledger's
 * SQLite file read-only, and take the two sizes from the command line.
 */
#include "bench/LedgerFloor.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace kov::bench {

// Keeps only the digits and any minus sign: "-1,234.56" gives -123456, and "12.5" gives 125, so
// the text needs exactly two decimals.
long long cents_of(std::string_view text) {
    long long v = 0;
    bool negative = false;
    for (char c : text) {
        if (c == '-') negative = true;
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return std::string(s);
}

// Doubles each inner quote: a"b becomes "a""b".
std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void Verdict::target(const std::string& what, double value, double limit, const char* unit) {
    const bool met = value <= limit;
    // Once any target is missed, ok_ stays false.
    ok_ = ok_ && met;
    char b[256];
    std::snprintf(b, sizeof b, "%s %.2f%s (<= %g%s) %s; ", what.c_str(), value, unit, limit, unit,
                  met ? "met" : "MISSED");
    line_ += b;
}

int Verdict::print(std::size_t large, std::size_t small) const {
    std::printf("%zu vs %zu lines: %ssums %s\n", large, small, line_.c_str(), sums_ok_ ? "equal" : "DIFFER");
    return ok_ ? 0 : 1;
}

std::vector<std::string> csv_fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    // Reads only quoted fields; the first field that does not start with a quote ends the list.
    while (i < line.size() && line[i] == '"') {
        std::string f;
        for (++i; i < line.size(); ++i) {
            if (line[i] == '"') {
                // A doubled quote inside a field stands for one quote; a single quote closes the
                // field.
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    f += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            } else {
                f += line[i];
            }
        }
        out.push_back(std::move(f));
        if (i < line.size() && line[i] == ',') ++i;
    }
    return out;
}

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::_Exit(1);
    }
}

sqlite3* open_ledger_database(const std::filesystem::path& data) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2((data / "KOVDATA-01.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    // A negative cache_size counts KiB, so this gives a 16 MiB page cache; mmap_size 0 turns
    // memory mapping off.
    check(sqlite3_exec(db, "PRAGMA cache_size=-16384", nullptr, nullptr, nullptr), db);
    check(sqlite3_exec(db, "PRAGMA mmap_size=0", nullptr, nullptr, nullptr), db);
    return db;
}

std::pair<std::size_t, std::size_t> ledger_sizes(int argc, char** argv) {
    std::size_t small = 10000, large = 100000;
    // --full compares 100,000 with 1,000,000 lines; otherwise two numbers give the sizes, and a
    // lone plain argument leaves the defaults.
    if (argc > 1 && std::string(argv[1]) == "--full") {
        small = 100000;
        large = 1000000;
    } else if (argc > 2) {
        small = std::strtoul(argv[1], nullptr, 10);
        large = std::strtoul(argv[2], nullptr, 10);
    }
    return {small, large};
}

} // namespace kov::bench
