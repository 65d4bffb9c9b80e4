/*
 * Reads a file's records in key order through one SELECT made at the first NEXT: SET picks the key
 * and drops the bounds, FROM and THRU keep the bounding key values, and open turns them into a
 * WHERE clause, binds them and begins the reading. Each failure closes the scan and is noted on
 * the file manager.
 */
#include "platform/global/data/SortedScan.h"

#include "platform/global/data/Database.h"
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/runtime/ErrorCodes.h"

namespace kov {

namespace {

// The values of the first `parts` components of key `key` that `record` holds.
std::vector<KeyCell> bound_cells(const FileTable& table, int key, const void* record, std::size_t parts) {
    // No key or zero parts gives an empty bound, which open leaves out of the WHERE clause.
    if (key < 0 || parts == 0) return {};
    // Parts past the key's columns are dropped: parts 5 on a two-column key binds 2 values.
    const std::size_t n = std::min(parts, table.column_count(key));
    return table.key_cells(key, record, n);
}

} // namespace

SortedScan::SortedScan(FILEMANAGER& file) : file_(file), table_(file_table(file.declaration())) {}

SortedScan::~SortedScan() {
    CLOSE();
}

void SortedScan::SET(const Key& key) {
    CLOSE();
    // A negative index makes the first NEXT fail with ErrInvalidRecordDeclaration.
    key_ = file_.declaration().key_index(key.name);
    from_.clear();
    thru_.clear();
}

void SortedScan::FROM(const void* record, std::size_t parts) {
    from_ = bound_cells(table_, key_, record, parts);
}

void SortedScan::THRU(const void* record, std::size_t parts) {
    thru_ = bound_cells(table_, key_, record, parts);
}

void SortedScan::CLOSE() {
    // The statement is reset before the reading ends and the connection goes; done_ is cleared so
    // the next NEXT runs the query afresh from the start.
    if (statement_) statement_->reset();
    statement_ = nullptr;
    reading_.end();
    connection_.reset();
    done_ = false;
}

int SortedScan::open() {
    if (!file_.connection()) return ErrFileNotOpen;
    if (key_ < 0) return ErrInvalidRecordDeclaration;
    const std::size_t n = table_.column_count(key_);
    std::string columns, order;
    for (std::size_t i = 0; i < n; ++i) {
        columns += (i ? ", " : "") + table_.column(key_, i);
        order += table_.column(key_, i) + ", ";
    }
    std::string where;
    for (const auto* bound : {&from_, &thru_}) {
        if (bound->empty()) continue;
        where += (where.empty() ? " WHERE " : " AND ") +
                 row_value_bound(
                     bound->size(), [&](std::size_t i) { return table_.column(key_, i); },
                     bound == &from_ ? ">=" : "<=");
    }
    // Unbounded, no index serves the order: the table is read in row order and sorted, never
    // looked up row by row from an index. Bounded, the database chooses: a narrow range is read
    // through the index.
    Statement* s =
        file_.connection()->prepare("SELECT rid, ver, rec FROM " + table_.table() +
                                    (where.empty() ? " NOT INDEXED" : where) + " ORDER BY " + order + "rid");
    // Parameters run on across both bounds in the order the WHERE clause named them: FROM of 2
    // parts and THRU of 1 bind 1, 2 and 3.
    int i = 1;
    for (const auto* bound : {&from_, &thru_})
        for (const KeyCell& c : *bound)
            bind_cell(*s, i++, c);
    statement_ = s;
    connection_ = file_.shared_connection();
    // One reading from the first record to CLOSE, beyond the statement's own end.
    reading_.begin(file_);
    return 0;
}

int SortedScan::fail(int code) {
    CLOSE();
    return file_.note_error(code, 0, {}, false);
}

int SortedScan::NEXT() {
    if (int f = take_fault(file_.name(), FaultOperation::Next)) return fail(f);
    // Past the end, each NEXT answers 33 until SET or CLOSE starts over.
    if (done_) return file_.note_error(ErrRecordNotAvailable, 0, {}, false);
    if (!statement_)
        if (int e = open()) return fail(e);
    const Step st = statement_->step();
    if (st == Step::Failed) {
        // Read before CLOSE resets the statement and ends the reading.
        const DatabaseError e = file_.connection()->failure();
        CLOSE();
        return file_.note_error(e.code, e.extended, e.text, false);
    }
    if (st == Step::Done) {
        // The statement goes, but the reading holds until CLOSE.
        statement_->reset();
        statement_ = nullptr;
        done_ = true;
        return file_.note_error(ErrRecordNotAvailable, 0, {}, false);
    }
    file_.take_record(statement_->column_int(0), statement_->column_int(1), statement_->column_blob(2),
                      statement_->column_bytes(2));
    return 0;
}

} // namespace kov
