// Damaging a database file the way a failing disk does: one page overwritten with garbage, so
// the driver meets it for real and answers in its own words.
#pragma once

#include <filesystem>
#include <string>

namespace kov::test {

enum class DamagedPage {
    Root,     // the page holding the root of the table or index
    LastLeaf, // the last page holding its entries: a walk in key order reads the pages before it
};

// Overwrites one page of `object` (a table or an index) in `database`, whose connections must all
// be closed (so nothing of it waits in a write-ahead log or a page cache).
void damage_database_page(const std::filesystem::path& database, const std::string& object,
                          DamagedPage which);

// Cuts `database` down to its first page when the `nth` NEXT on `file` (any view or manager of it,
// on any thread) is about to read, as a disk that stops giving pages back would leave it while a
// report or a browse reads: what the walk had not read yet is gone. Answers at once; the cut
// happens during the run that follows. Lasts until the process ends (run it in a child).
void cut_database_at_next(const std::filesystem::path& database, const std::string& file, int nth);

} // namespace kov::test
