#include "platform/global/data/Database.h"

#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Str.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <thread>

namespace kov {

int error_code_for_sqlite(int extended) {
    switch (extended & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return ErrNone;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrFileLocked;
    case SQLITE_CONSTRAINT:
        return (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY)
                   ? ErrDuplicateKey
                   : ErrFileSystem;
    case SQLITE_CANTOPEN:
        return ErrFileNotFound;
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return ErrAccessDenied;
    case SQLITE_NOMEM:
        return ErrInsufficientMemory;
    case SQLITE_NOTADB:
        return ErrInvalidDataFile;
    // A damaged page is a failure of the driver itself (90): its own words and code say what
    // it met, and the messages show them.
    default:
        return ErrFileSystem;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::reset() {
    sqlite3_reset(stmt_);
    return *this;
}
Statement& Statement::bind(int index, long long value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}
Statement& Statement::bind_blob(int index, const void* data, std::size_t size) {
    sqlite3_bind_blob64(stmt_, index, data, size, SQLITE_TRANSIENT);
    return *this;
}
Statement& Statement::bind_text(int index, std::string_view text) {
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}
Statement& Statement::bind_null(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
}
Step Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return Step::Row;
    if (rc == SQLITE_DONE) return Step::Done;
    connection_.note_failure(true);
    return Step::Failed;
}
long long Statement::column_int(int index) const {
    return sqlite3_column_int64(stmt_, index);
}
const unsigned char* Statement::column_blob(int index) const {
    return static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, index));
}
std::size_t Statement::column_bytes(int index) const {
    return static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index));
}
bool Statement::column_is_null(int index) const {
    return sqlite3_column_type(stmt_, index) == SQLITE_NULL;
}

namespace {

// kov_field(rec, offset, size, kind, places): a field of a record blob as SQL sees it, so a
// filter or an ad-hoc order can name any field, not only key components.
// kind: 0 text (a blob of its bytes), 1 packed decimal (scaled integer), 2 U16, 3 I16, 4 I32, 5 U32.
void kov_field(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto* rec = static_cast<const unsigned char*>(sqlite3_value_blob(argv[0]));
    int bytes = sqlite3_value_bytes(argv[0]);
    long long offset = sqlite3_value_int64(argv[1]);
    long long size = sqlite3_value_int64(argv[2]);
    int kind = sqlite3_value_int(argv[3]);
    if (!rec || offset < 0 || size <= 0 || offset + size > bytes) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* p = rec + offset;
    switch (kind) {
    case 0:
        sqlite3_result_blob64(ctx, p, static_cast<sqlite3_uint64>(size), SQLITE_TRANSIENT);
        return;
    case 1: {
        long long units = 0;
        for (long long n = 1; n < size * 2; ++n) {
            int nib = n % 2 == 0 ? p[n / 2] >> 4 : p[n / 2] & 0x0F;
            units = units * 10 + nib;
        }
        sqlite3_result_int64(ctx, (p[0] >> 4) == 0xF ? -units : units);
        return;
    }
    case 2:
        sqlite3_result_int64(ctx, p[0] | (p[1] << 8));
        return;
    case 3:
        sqlite3_result_int64(ctx, static_cast<std::int16_t>(p[0] | (p[1] << 8)));
        return;
    case 4:
        sqlite3_result_int64(ctx, static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (p[1] << 8) |
                                                            (p[2] << 16) |
                                                            (static_cast<std::uint32_t>(p[3]) << 24)));
        return;
    case 5:
        sqlite3_result_int64(ctx,
                             static_cast<long long>(static_cast<std::uint32_t>(p[0]) | (p[1] << 8) |
                                                    (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24)));
        return;
    default:
        sqlite3_result_null(ctx);
    }
}

// kov_rtrim(blob): a text without its trailing blanks, so texts compare as the runtime compares
// them ("AB" equals "AB   ").
void kov_rtrim(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto* p = static_cast<const unsigned char*>(sqlite3_value_blob(argv[0]));
    int n = sqlite3_value_bytes(argv[0]);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    while (n > 0 && p[n - 1] == ' ')
        --n;
    sqlite3_result_blob(ctx, n ? p : reinterpret_cast<const unsigned char*>(""), n, SQLITE_TRANSIENT);
}

// kov_upper(blob): Windows-1252 upper case (ASCII and the Latin-1 letters).
void kov_upper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* p = static_cast<const char*>(sqlite3_value_blob(argv[0]));
    int n = sqlite3_value_bytes(argv[0]);
    std::string u = upper(std::string_view(p ? p : "", static_cast<std::size_t>(n)));
    sqlite3_result_blob(ctx, u.data(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

// kov_invert(x): the value that sorts in the opposite order (numbers negated, text bytes
// complemented), so an order with descending parts pages with one row-value comparison.
void kov_invert(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        sqlite3_result_int64(ctx, -sqlite3_value_int64(argv[0]));
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* p = static_cast<const unsigned char*>(sqlite3_value_blob(argv[0]));
    int n = sqlite3_value_bytes(argv[0]);
    std::string out(static_cast<std::size_t>(n), '\0');
    for (int i = 0; i < n; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<char>(~p[i]);
    sqlite3_result_blob(ctx, out.data(), n, SQLITE_TRANSIENT);
}

} // namespace

Connection::Connection(const std::filesystem::path& file) : file_(file) {
    int rc = sqlite3_open_v2(file.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        DatabaseError e{error_code_for_sqlite(rc), rc, db_ ? sqlite3_errmsg(db_) : "cannot open"};
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseException(e);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, static_cast<int>(BusyTimeout.count()));
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function(db_, "kov_field", 4, flags, nullptr, kov_field, nullptr, nullptr);
    sqlite3_create_function(db_, "kov_rtrim", 1, flags, nullptr, kov_rtrim, nullptr, nullptr);
    sqlite3_create_function(db_, "kov_upper", 1, flags, nullptr, kov_upper, nullptr, nullptr);
    sqlite3_create_function(db_, "kov_invert", 1, flags, nullptr, kov_invert, nullptr, nullptr);
    // WAL lets a report stream while another station writes. FULL sync writes the log to disk at
    // every commit, so a committed transaction survives a power cut or a system crash as well as
    // a killed process: a purchase order printed under its number keeps its save. Reads go
    // through the driver's own reads, never a memory map: a page the disk cannot give back (or
    // a file cut short meanwhile) is then a read error the driver reports in its words (90),
    // where a mapped page would end the whole process, every open window with it, on a signal.
    // Switching a new database to WAL needs it to itself for a moment, and SQLite answers "database
    // is locked" at once there instead of calling the busy handler: stations opening a new company
    // together retry within the same timeout as any other lock.
    const auto deadline = std::chrono::steady_clock::now() + BusyTimeout;
    auto pause = std::chrono::milliseconds(1);
    // A sort (a report reading a file in key order through the sorter, SortedScan) may use
    // worker threads beside the calling one.
    for (const char* pragma :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=OFF",
          "PRAGMA cache_size=-16384", "PRAGMA mmap_size=0", SorterThreadsPragma}) {
        DatabaseError e;
        while ((e = run(pragma)).code == ErrFileLocked && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
        if (e) {
            sqlite3_close(db_);
            db_ = nullptr;
            throw DatabaseException(e);
        }
    }
}

Connection::~Connection() {
    statements_.clear();
    if (db_) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
}

int Connection::exec(std::string_view sql) {
    return run(sql).code;
}

DatabaseError Connection::run(std::string_view sql) {
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return {};
    note_failure();
    return failure_;
}

int Connection::note_failure(bool running) {
    int ext = sqlite3_extended_errcode(db_);
    failure_ = {error_code_for_sqlite(ext), ext, sqlite3_errmsg(db_)};
    if (failure_.code == ErrNone) failure_.code = ErrFileSystem; // a failure is never "no error"
    // A file a running statement cannot open is its temporary storage (a sort's spill): the
    // driver failed, whatever the database file itself.
    if (running && failure_.code == ErrFileNotFound) failure_.code = ErrFileSystem;
    return failure_.code;
}

Statement* Connection::prepare(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        it->second->reset();
        return it->second.get();
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                &stmt, nullptr);
    if (rc != SQLITE_OK) {
        note_failure();
        throw DatabaseException(failure_);
    }
    auto& slot = statements_[sql];
    slot = std::make_unique<Statement>(stmt, *this);
    return slot.get();
}

bool Connection::in_transaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}
long long Connection::changes() const {
    return sqlite3_changes64(db_);
}
long long Connection::total_changes() const {
    return sqlite3_total_changes64(db_);
}
long long Connection::last_insert_rowid() const {
    return sqlite3_last_insert_rowid(db_);
}

namespace {
std::map<std::string, std::shared_ptr<Connection>>& thread_connections() {
    thread_local std::map<std::string, std::shared_ptr<Connection>> connections;
    return connections;
}
} // namespace

std::shared_ptr<Connection> thread_connection(const std::filesystem::path& file) {
    auto& all = thread_connections();
    auto it = all.find(file.string());
    if (it != all.end()) return it->second;
    auto c = std::make_shared<Connection>(file);
    all[file.string()] = c;
    return c;
}

void release_thread_connections() {
    auto& all = thread_connections();
    for (auto it = all.begin(); it != all.end();)
        it = it->second.use_count() == 1 ? all.erase(it) : std::next(it);
}

} // namespace kov
