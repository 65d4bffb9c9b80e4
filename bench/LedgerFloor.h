// What the ledger benchmarks share: the sizes they compare, reading a report's CSV back as cents,
// and, for their bare-SQLite floors, opening the generated ledger database as the data library does.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace kov::bench {

// The amount a report printed, in cents: its digits, negative when a minus sign is among them.
long long cents_of(std::string_view text);

// The fields of one line of a CSV file whose fields are all quoted.
std::vector<std::string> csv_fields(const std::string& line);

// A field as a floor writes it: trailing blanks cut; quoted, with quotes doubled.
std::string trimmed(std::string_view s);
std::string quote(std::string_view s);

// The last line of a ledger benchmark: each figure against its target, then whether the sums
// agreed; `exit_code` answers 1 when a target was missed or the sums differed.
class Verdict {
public:
    explicit Verdict(bool sums_ok) : sums_ok_(sums_ok), ok_(sums_ok) {}
    void target(const std::string& what, double value, double limit, const char* unit);
    int print(std::size_t large, std::size_t small) const;

private:
    bool sums_ok_, ok_;
    std::string line_;
};

// Ends the program (with SQLite's message) when `rc` is an error.
void check(int rc, sqlite3* db);

// The company database of the ledger in `data`, read-only, with the page cache the data library
// gives each connection and, as there, no memory map (every page read through the driver), so a
// floor does the same work and holds what it holds. Ends the program when it cannot be opened.
sqlite3* open_ledger_database(const std::filesystem::path& data);

// The two ledger sizes a benchmark compares, in lines: 10,000 and 100,000 by default, 100,000 and
// 1,000,000 with --full, or the two counts given.
std::pair<std::size_t, std::size_t> ledger_sizes(int argc, char** argv);

} // namespace kov::bench
