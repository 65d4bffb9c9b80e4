/*
 * Damages an SQLite database file two ways for tests. damage_database_page finds one page of a
 * table or index through sqlite_master or dbstat and overwrites the whole page with one repeated
 * byte. cut_database_at_next installs a fault probe that truncates the file to its first page on
 * the nth Next on a given file.
 */
#include "tests/support/DamagedDatabase.h"

#include "platform/global/data/Database.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/runtime/Str.h"

#include <atomic>
#include <memory>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace kov::test {

void damage_database_page(const std::filesystem::path& database, const std::string& object,
                          DamagedPage which) {
    long long page = 0, size = 0;
    {
        // The connection lives only in this block, so it is closed before the file is opened for
        // the raw write.
        Connection c(database);
        Statement* s = c.prepare(which == DamagedPage::Root
                                     ? "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                                       "sqlite_master WHERE name = ?"
                                     : "SELECT max(pageno), (SELECT page_size FROM pragma_page_size) FROM "
                                       "dbstat WHERE name = ? AND pagetype = 'leaf'");
        s->bind_text(1, object);
        if (s->step() != Step::Row) throw std::runtime_error("no pages of " + object);
        page = s->column_int(0);
        size = s->column_int(1);
        s->reset();
    }
    if (page <= 0) throw std::runtime_error("no pages of " + object);
    std::fstream f(database, std::ios::in | std::ios::out | std::ios::binary);
    // Pages are numbered from 1, so page p starts at (p - 1) × size. For example, page 3 of
    // 4096-byte pages starts at byte 8192.
    f.seekp((page - 1) * size);
    std::string garbage(static_cast<std::size_t>(size), '\x5A');
    f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    if (!f.good()) throw std::runtime_error("cannot damage " + database.string());
}

void cut_database_at_next(const std::filesystem::path& database, const std::string& file, int nth) {
    // The page size is in the file's header (bytes 16 and 17, most significant first).
    unsigned char header[18] = {};
    {
        std::ifstream in(database, std::ios::binary);
        in.read(reinterpret_cast<char*>(header), sizeof header);
        if (!in) throw std::runtime_error("cannot read " + database.string());
    }
    // The size is stored big-endian. The stored value 1 means 65536, the one size that does not
    // fit in 16 bits.
    long page = header[16] << 8 | header[17];
    if (page == 1) page = 65536;
    // The counter is shared so every copy of the lambda counts together. It is atomic because the
    // probe may run on any thread.
    auto seen = std::make_shared<std::atomic<int>>(0);
    const std::string name = kov::upper(file);
    set_fault_probe([database, page, seen, name, nth](std::string_view f, FaultOperation operation) {
        // Only Next on the named file counts, compared upper-cased. Only the call that makes the
        // count equal nth truncates; later calls count past it and do nothing.
        if (operation != FaultOperation::Next || kov::upper(f) != name || ++*seen != nth) return;
        if (::truncate(database.c_str(), page) != 0)
            throw std::runtime_error("cannot cut " + database.string());
    });
}

} // namespace kov::test
