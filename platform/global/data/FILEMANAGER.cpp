/*
 * Moves records between one declared file and a caller's record buffer, either through a
 * per-thread database connection that ensure_open opens lazily or, for flat-driver files, through
 * a text file that only takes appended lines. Keyed reads, walks and writes each do their work in
 * a lower-case helper that answers a raw code. The upper-case public forms pass that code through
 * fail or succeed, which store it with its text and, for the non-TRY forms, report it.
 * driver_failure stages the driver's words and the next fail takes them, so that call must follow.
 * Opens are counted, and only the closing that brings the count to zero drops the connection,
 * walk, saves and current record.
 */
#include "platform/global/data/FILEMANAGER.h"

#include "platform/global/ERRORCLASS.h"
#include "platform/global/data/DataFolder.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/FileLock.h"
#include "platform/global/data/FileTable.h"
#include "platform/global/data/FlatFile.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Paths.h"

#include <algorithm>
#include <cstring>

using namespace kov;

namespace {

// Every SET starts its cursor with this page; SETRANGE replaces it with RangePage once the range
// is narrowed.
constexpr std::size_t FirstPage = 16;  // a form needs a record or two; a report soon asks for more
constexpr std::size_t RangePage = 512; // a range is read to its end as a rule, and never beyond

} // namespace

// walk_ starts at key -3, which no order chosen by set_walk equals (they are -1 or a key index of
// 0 and up), so the first SET always builds the cursor's statements.
FILEMANAGER::FILEMANAGER(const FileDecl& decl, void* buffer)
    : decl_(decl), table_(file_table(decl)), buffer_(buffer), walk_{false, KeysetCursor(table_), -3} {}

FILEMANAGER::~FILEMANAGER() = default;

int FILEMANAGER::succeed() {
    // Every successful call also drops any driver code still pending, so ERRORCODE and DRIVERCODE
    // read 0 after a success.
    error_ = 0;
    error_text_.clear();
    driver_code_ = 0;
    pending_driver_code_ = 0;
    pending_driver_text_.clear();
    return 0;
}

// A failure of the driver itself carries its own words and code to the caller and the message.
int FILEMANAGER::fail(int code, bool report, std::string detail) {
    // A pending driver failure is taken here and consumed, so it cannot attach to a later,
    // unrelated error. Its extended code becomes DRIVERCODE, and its text fills detail only when
    // the caller gave none.
    error_ = code;
    driver_code_ = 0;
    if (pending_driver_code_ != 0) {
        driver_code_ = pending_driver_code_;
        if (detail.empty()) detail = pending_driver_text_;
        pending_driver_code_ = 0;
        pending_driver_text_.clear();
    }
    // With no detail, the stored text falls back to the runtime's words for the code, but the
    // handler is passed detail as it stands, which may be empty.
    error_text_ = detail.empty() ? std::string(error_text(code)) : detail;
    if (report && errors_) errors_->THROWFILE(code, decl_.name, detail, driver_code_);
    return code;
}

int FILEMANAGER::driver_failure() {
    const DatabaseError& e = connection_->failure();
    // A duplicate key is the runtime's own error; the driver's words for it name inner columns.
    if (e.code != ErrDuplicateKey) {
        pending_driver_code_ = e.extended;
        pending_driver_text_ = e.text;
    }
    // The driver's code is answered so callers can return driver_failure() directly; the words
    // staged above wait for the next fail.
    return e.code;
}

int FILEMANAGER::note_error(int code, int driver_code, std::string_view driver_text, bool report) {
    // Stages the details as driver_failure would. A driver_code of 0 leaves DRIVERCODE at 0,
    // because fail only copies a nonzero pending code.
    pending_driver_code_ = driver_code;
    pending_driver_text_ = driver_text;
    return fail(code, report);
}

int FILEMANAGER::ensure_open() {
    // Already connected: later opens cost nothing, so OPEN can count repeated opens without
    // touching the database.
    if (connection_) return 0;
    DataLocation where = company_database();
    if (!where.ok()) return fail(where.code, false, where.message);
    DatabaseError e;
    try {
        auto c = thread_connection(where.database);
        e = table_.ensure(*c);
        // The connection is kept only once the table exists. If ensure fails or throws,
        // connection_ stays empty and the next call starts over.
        if (!e) connection_ = std::move(c);
    } catch (const DatabaseException& x) {
        e = x.error();
    }
    if (e) {
        pending_driver_code_ = e.extended;
        pending_driver_text_ = e.text;
        return fail(e.code, false);
    }
    // The lock file sits beside the database, named after it and the file: database /d/co.db and
    // file PO03POHEADER give /d/co.db-PO03POHEADER.lock. A lock made for a different path is
    // replaced, and one for the same path is kept with its held state.
    std::filesystem::path lock_file = where.database.string() + "-" + decl_.name + ".lock";
    if (!lock_ || lock_->path() != lock_file) lock_ = std::make_unique<FileLock>(lock_file);
    return 0;
}

int FILEMANAGER::flat_path(std::string& host_path) {
    std::string name = decl_.flat_name ? decl_.flat_name() : std::string();
    // A declaration without a name function, or a name that is blank after clip, answers file not
    // found before any mapping is tried.
    if (clip(name).empty()) return fail(ErrFileNotFound, false);
    MappedPath mapped = map_path(name);
    if (!mapped.ok()) return fail(ErrPathNotFound, false, mapped.error);
    host_path = mapped.path.string();
    return 0;
}

int FILEMANAGER::CREATE() {
    // A table is created by opening it once, which makes ensure_open build it, and closing again.
    // On an open failure, the code OPEN stored is answered.
    if (!is_flat()) return OPEN() == 0 ? CLOSE() : error_;
    // As the runtime's CREATE: the code and the system's words for it, no message; the caller
    // tells the person (with the path it tried).
    std::string path, reason;
    if (int e = flat_path(path)) return e;
    if (int e = FlatFile::create(path, &reason)) return fail(e, false, reason);
    return succeed();
}

int FILEMANAGER::OPEN() {
    if (is_flat()) {
        // Only the first open of a flat file opens the text file; later opens just count. A
        // failing path or open is reported and leaves opens_ unchanged.
        if (opens_ == 0) {
            std::string path;
            int e = flat_path(path);
            auto f = std::make_unique<FlatFile>();
            if (!e) e = f->open(path);
            if (e) return fail(e, true);
            flat_ = std::move(f);
        }
        ++opens_;
        return succeed();
    }
    // ensure_open fails without a report, so the report is made here with the text and driver code
    // that fail stored.
    if (int e = ensure_open()) {
        if (errors_) errors_->THROWFILE(e, decl_.name, error_text_, driver_code_);
        return e;
    }
    ++opens_;
    return succeed();
}

int FILEMANAGER::USEFILE(int) {
    // The first USEFILE takes OPEN's whole path, including opening a flat file or connecting.
    if (opens_ == 0) return OPEN();
    ++opens_;
    return succeed();
}

int FILEMANAGER::CLOSE() {
    // Closing more often than opening answers a code and never takes the count below zero.
    if (opens_ == 0) return fail(ErrFileNotOpen, false);
    if (--opens_ == 0) {
        if (flat_) {
            // The text file is dropped even when closing it fails. On that failure, the method
            // answers before the walk, saves and connection below are reset.
            int e = flat_->close();
            flat_.reset();
            if (e) return fail(e, true);
        }
        // A lock taken for an open transaction outlives the file's closing: the transaction
        // releases it after its COMMIT or ROLLBACK, never before.
        bool in_transaction = connection_ && connection_->in_transaction();
        if (lock_ && !in_transaction) lock_->release();
        walk_.active = false;
        walk_.cursor.from_end();
        saved_.clear();
        current_rid_ = 0;
        quick_scan_ = false;
        // Only this manager's share of the connection is released; holders of shared_connection
        // keep theirs.
        connection_.reset();
    }
    return succeed();
}

void FILEMANAGER::CLEAR() {
    decl_.clear(buffer_);
}

int FILEMANAGER::key_of(const Key& key) const {
    // A key with no file name pointer is refused. An empty file name matches any file; otherwise
    // names compare case-insensitively, so a key of another file answers -1.
    if (!key.file || (*key.file && upper(key.file) != upper(decl_.name))) return -1;
    return decl_.key_index(key.name);
}

// ---- keyed reads ----

// Takes the one row a prepared read finds as the current record; without one the buffer is
// cleared as a failed read leaves it.
int FILEMANAGER::read_one(Statement& s) {
    // Column 0 is the row id, 1 the version and 2 the record bytes. The statement is reset on
    // every path so the prepared statement can be used again.
    Step st = s.step();
    if (st == Step::Row) {
        take_record(s.column_int(0), s.column_int(1), s.column_blob(2), s.column_bytes(2));
        s.reset();
        return 0;
    }
    s.reset();
    CLEAR();
    current_rid_ = 0;
    // Done means no row matched (record not found). Any other step is the driver's failure, staged
    // for fail.
    return st == Step::Done ? ErrRecordNotFound : driver_failure();
}

int FILEMANAGER::fetch(const Key& key) {
    if (!connection_) return ErrFileNotOpen;
    // An injected fault answers before any read, so unlike a real failed read it leaves the buffer
    // as it was.
    if (int f = take_fault(decl_.name, FaultOperation::Fetch)) return f;
    int k = key_of(key);
    if (k < 0) return ErrInvalidRecordDeclaration;
    // The key's component values come from the buffer and are bound in order, from parameter 1.
    std::vector<KeyCell> cells = table_.key_cells(k, buffer_);
    Statement* s = connection_->prepare(table_.fetch_sql(k));
    for (std::size_t i = 0; i < cells.size(); ++i)
        bind_cell(*s, static_cast<int>(i) + 1, cells[i]);
    return read_one(*s);
}

int FILEMANAGER::TRYFETCH(const Key& key) {
    int e = fetch(key);
    return e ? fail(e, false) : succeed();
}

int FILEMANAGER::FETCH(const Key& key) {
    int e = fetch(key);
    return e ? fail(e, true) : succeed();
}

int FILEMANAGER::fetch_first() {
    if (!connection_) return ErrFileNotOpen;
    // Clears the buffer and answers codes as a keyed read does, through the table's first-row
    // statement.
    return read_one(*connection_->prepare(table_.first_sql()));
}

int FILEMANAGER::TRYFETCHFIRST() {
    int e = fetch_first();
    return e ? fail(e, false) : succeed();
}

int FILEMANAGER::FETCHFIRST() {
    int e = fetch_first();
    return e ? fail(e, true) : succeed();
}

void FILEMANAGER::take_record(long long rid, long long version, const void* bytes, std::size_t size) {
    // A stored record shorter than the declared size is copied over a cleared buffer, so its tail
    // reads blank and zero; a longer one is cut at record_size. For example, 80 stored bytes for a
    // 100-byte record leave bytes 80 to 99 as CLEAR set them.
    if (size < decl_.record_size) CLEAR();
    std::memcpy(buffer_, bytes, std::min(size, decl_.record_size));
    current_rid_ = rid;
    current_version_ = version;
}

int FILEMANAGER::take_fetched(long long rid, long long version, const void* bytes, std::size_t size) {
    // Null bytes stand for a view's read that found nothing.
    if (bytes) {
        take_record(rid, version, bytes, size);
        return succeed();
    }
    CLEAR();
    current_rid_ = 0;
    return fail(ErrRecordNotFound, false);
}

// ---- walks ----

void FILEMANAGER::set_walk(int key) {
    // Keys of -1 and up start an active walk. A key this file lacks arrives as -2: it leaves the
    // walk inactive, so NEXT answers record not available, and the cursor takes row order.
    walk_.active = key >= -1;
    const int order = key < 0 ? -1 : key;
    // A new order rebuilds the statements. The same order keeps them and only resets the range to
    // zero parts and the position with from_end.
    if (walk_.key != order) {
        walk_.cursor.order_by_key(order); // its statements are built anew
        walk_.key = order;
    } else {
        walk_.cursor.within(buffer_, 0);
        walk_.cursor.from_end();
    }
    walk_.cursor.first_page(FirstPage);
}

void FILEMANAGER::SET() {
    set_walk(-1);
}

void FILEMANAGER::SET(const Key& key) {
    const int k = key_of(key);
    set_walk(k < 0 ? -2 : k);
}

void FILEMANAGER::SET(const Key& key, const Key&, std::size_t parts) {
    SET(key);
    // Only a known key takes its position from the buffer; the second key is not used.
    if (walk_.active) walk_.cursor.at(buffer_, parts);
}

void FILEMANAGER::SETRANGE(const Key& key, std::size_t range_parts, std::size_t parts) {
    SET(key);
    if (!walk_.active) return;
    // The order matters: SET resets range and page, then the range narrows, the larger page is
    // set, and only then is the position taken from the buffer.
    walk_.cursor.within(buffer_, range_parts);
    walk_.cursor.first_page(RangePage);
    walk_.cursor.at(buffer_, parts);
}

int FILEMANAGER::walk(bool forward) {
    if (int f = take_fault(decl_.name, FaultOperation::Next)) return f;
    if (is_flat()) return ErrRecordNotAvailable; // written, never read back
    if (!connection_) return ErrFileNotOpen;
    if (!walk_.active) return ErrRecordNotAvailable;
    CursorRow r;
    if (int e = walk_.cursor.next(*connection_, forward, r))
        return e == ErrRecordNotAvailable ? e : driver_failure();
    // At the end nothing is taken, so the buffer keeps the last record read.
    take_record(r.rid, r.version, r.bytes, r.size);
    return 0;
}

int FILEMANAGER::TRYNEXT() {
    int e = walk(true);
    return e ? fail(e, false) : succeed();
}
int FILEMANAGER::NEXT() {
    int e = walk(true);
    // Reaching the end is answered but not reported.
    return e ? fail(e, e != ErrRecordNotAvailable) : succeed();
}
int FILEMANAGER::TRYPREVIOUS() {
    int e = walk(false);
    return e ? fail(e, false) : succeed();
}
int FILEMANAGER::PREVIOUS() {
    int e = walk(false);
    return e ? fail(e, e != ErrRecordNotAvailable) : succeed();
}

// ---- writes ----

int FILEMANAGER::insert() {
    if (int f = take_fault(decl_.name, FaultOperation::Insert)) return f;
    // A flat file gets the buffer appended as one CSV line, and no row id or version is recorded
    // for it.
    if (is_flat()) return flat_ ? flat_->add(csv_line(decl_, buffer_)) : ErrFileNotOpen;
    if (!connection_) return ErrFileNotOpen;
    Statement* s = connection_->prepare(table_.insert_sql());
    table_.bind_record(*s, 1, buffer_);
    Step st = s->step();
    s->reset();
    if (st == Step::Failed) return driver_failure();
    // The new row becomes the current record at version 1, so an UPDATE right after it matches.
    // Cached cursor pages are dropped after each write so walks reread changed rows.
    current_rid_ = connection_->last_insert_rowid();
    current_version_ = 1;
    drop_pages();
    return 0;
}

int FILEMANAGER::update() {
    if (int f = take_fault(decl_.name, FaultOperation::Update)) return f;
    if (!connection_) return ErrFileNotOpen;
    // Nothing was read, or the record was deleted, so there is no row to match.
    if (!current_rid_) return ErrRecordNotAvailable;
    // The record alone first: when its keys are as stored, no index is written. Otherwise the
    // whole row, keys included.
    for (const std::string* sql : {&table_.update_record_sql(), &table_.update_sql()}) {
        Statement* s = connection_->prepare(*sql);
        int next = table_.bind_record(*s, 1, buffer_);
        // bind_record answers the next free parameter index, after which both statements take the
        // row id and the version last read.
        s->bind(next, current_rid_).bind(next + 1, current_version_);
        Step st = s->step();
        s->reset();
        if (st == Step::Failed) return driver_failure();
        if (connection_->changes() != 0) {
            // The kept version rises by one, so after a record read at version 4 is written, the
            // next UPDATE or DELETE binds 5.
            ++current_version_;
            drop_pages();
            return 0;
        }
    }
    // No row matched: another station changed or deleted the record since it was read here.
    return ErrRecordChanged;
}

int FILEMANAGER::remove() {
    if (int f = take_fault(decl_.name, FaultOperation::Delete)) return f;
    if (!connection_) return ErrFileNotOpen;
    if (!current_rid_) return ErrRecordNotAvailable;
    Statement* s = connection_->prepare(table_.delete_sql());
    s->bind(1, current_rid_).bind(2, current_version_);
    Step st = s->step();
    s->reset();
    if (st == Step::Failed) return driver_failure();
    // No row had that id and version. The current record is kept as it was.
    if (connection_->changes() == 0) return ErrRecordChanged;
    // The buffer no longer stands for a stored row, so a second DELETE answers record not
    // available.
    current_rid_ = 0;
    drop_pages();
    return 0;
}

// The TRY form answers the code quietly; the plain form also reports it through the error handler,
// with the driver's own words where it was the driver that failed.
int FILEMANAGER::answer_write(int e, bool report) {
    return e ? fail(e, report) : succeed();
}

int FILEMANAGER::TRYINSERT() {
    return answer_write(insert(), false);
}
int FILEMANAGER::INSERT() {
    return answer_write(insert(), true);
}
int FILEMANAGER::TRYUPDATE() {
    return answer_write(update(), false);
}
int FILEMANAGER::UPDATE() {
    return answer_write(update(), true);
}
int FILEMANAGER::TRYDELETE() {
    return answer_write(remove(), false);
}
int FILEMANAGER::DELETE() {
    return answer_write(remove(), true);
}

// ---- sizes, saves, locks ----

long long FILEMANAGER::RECORDS() {
    if (!connection_) {
        fail(ErrFileNotOpen, false);
        return 0;
    }
    // Counts rows with its own statement. On a driver failure the count is 0, and the error is
    // stored without a report.
    Statement* s = connection_->prepare("SELECT count(*) FROM " + table_.table());
    Step st = s->step();
    long long n = st == Step::Row ? s->column_int(0) : 0;
    s->reset();
    if (st == Step::Failed) fail(driver_failure(), false);
    return n;
}

long long FILEMANAGER::BYTES() {
    // A closed or empty file gives 0 bytes.
    return RECORDS() * static_cast<long long>(decl_.record_size);
}

int FILEMANAGER::SAVEFILE() {
    const auto* b = static_cast<const unsigned char*>(buffer_);
    // The save copies the whole walk, cursor included, with the buffer and the current record. Its
    // id is its 1-based place on the stack.
    saved_.push_back({walk_, {b, b + decl_.record_size}, current_rid_, current_version_});
    return static_cast<int>(saved_.size());
}

void FILEMANAGER::RESTOREFILE(int id) {
    // Unknown ids are ignored. Restoring id 2 of 3 saves puts back save 2 and forgets saves 2 and
    // 3.
    if (id < 1 || id > static_cast<int>(saved_.size())) return;
    Saved& s = saved_[static_cast<std::size_t>(id - 1)];
    walk_ = std::move(s.walk);
    std::memcpy(buffer_, s.buffer.data(), decl_.record_size);
    current_rid_ = s.rid;
    current_version_ = s.version;
    saved_.erase(saved_.begin() + (id - 1), saved_.end());
}

std::string FILEMANAGER::SEND(std::string_view command) {
    // Commands are trimmed and compared in upper case, so "quickscan=on " counts. Other commands
    // leave the flag as it is, and every command answers an empty text.
    const std::string c = kov::upper(kov::clip(command));
    if (c == "QUICKSCAN=ON") quick_scan_ = true;
    if (c == "QUICKSCAN=OFF") quick_scan_ = false;
    return {};
}

int FILEMANAGER::LOCK(int seconds) {
    // lock_ is made only by ensure_open, so before a database open this answers file not open.
    if (!lock_) return fail(ErrFileNotOpen, false);
    // Waiting for a lock while this thread's transaction holds the database could deadlock
    // against the holder; inside a transaction a lock is taken at once or not at all.
    if (connection_ && connection_->in_transaction()) seconds = 0;
    int e = lock_->acquire(seconds);
    return e ? fail(e, false) : succeed();
}

void FILEMANAGER::UNLOCK() {
    // Releases whether or not a transaction is open, unlike CLOSE.
    if (lock_) lock_->release();
}

bool FILEMANAGER::locked() const {
    return lock_ && lock_->held();
}
