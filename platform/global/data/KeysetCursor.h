// A walk through one file's records in an order, read a page at a time.
//
// Every page is one query that seeks to where the walk stands and reads on from there:
//
//     SELECT rid, ver, rec FROM t WHERE <condition> AND (c1, c2, rid) > (?, ?, ?)
//         ORDER BY c1, c2, rid LIMIT ?
//
// The row id ends every order, so records of equal order values come one after the other in a
// fixed sequence and a walk continues exactly after the last record it gave, however many share
// its values, even when that record was changed or deleted since. No page depends on where the
// file starts, so a page costs the same anywhere in a file of any size.
//
// The walk file managers, views, browses and form navigation share. A cursor keeps the rows of
// its page in buffers it reuses, and hands them out one at a time without copying them: reading
// a page allocates nothing per row.
#pragma once

#include "platform/global/data/FileTable.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kov {

class Connection;
class Statement;

// One column of an order: its SQL, and how the same value is taken from a record in memory.
struct OrderColumn {
    std::string sql;
    const FieldDecl* field = nullptr;
    bool nocase = false;
    bool descending = false;
};

// A row the cursor read; its bytes stay valid until the cursor reads or is positioned again.
struct CursorRow {
    long long rid = 0;
    long long version = 0;
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
};

class KeysetCursor {
public:
    explicit KeysetCursor(const FileTable& table);

    // The order: one of the file's keys (-1: the order rows were added in), or columns of its own.
    void order_by_key(int key);
    void order_by(std::vector<OrderColumn> columns);
    // A column of a field of the record (descending: the value inverted, so it sorts backwards).
    static OrderColumn field_column(const FieldDecl& field, bool descending);

    // What every record read must meet: SQL over the table's columns, and what binds its
    // parameters at each read (from parameter `first`; it answers the next index, or -1 when a
    // value cannot be had).
    using Binder = std::function<int(Statement& statement, int first)>;
    void where(std::string sql, Binder binder = {});

    // Keeps the walk to the records whose first `parts` order columns hold the record's values
    // (0: no such limit): past the last of them the walk ends, so a page never reads beyond it.
    // Positioning keeps the limit; a new order drops it.
    void within(const void* record, std::size_t parts);

    // Positioning (each forgets the page read so far):
    // from an end of the order: the start when reading forward, the end when reading back;
    void from_end();
    // at the record's values of the order's first `parts` columns (all when 0): the first record
    // at or after them reading forward, at or before them reading back;
    void at(const void* record, std::size_t parts = 0);
    // after the record's place in the order, its row id included: the record itself (or one that
    // has its values and row id) is never read again, in either direction.
    void after(const void* record, long long rid);

    // The rows the first page after a positioning holds (later pages double, up to 512).
    void first_page(std::size_t rows);

    // The next record reading forward (or back): 0 with `row` set, ErrRecordNotAvailable past the
    // end, or the error code of the database's failure (the connection's failure() tells more);
    // ErrFileSystem when the condition's binder failed. Turning around continues from the last
    // record read, or from the position when none was read since it was set.
    int next(Connection& connection, bool forward, CursorRow& row);

    // Forgets the rows read ahead (the file changed under them): the next read asks the database
    // again, continuing after the last record read.
    void drop_page();

    // The query of the whole walk forward from the start, without pages: its parameters are the
    // condition's (a caller reading a file from end to end through one open query runs it).
    std::string scan_sql() const;

    // Whether a record was read since the last positioning.
    bool started() const { return given_; }

private:
    enum class Bound { None, At, After };

    int load(Connection& connection, bool forward);
    void hold_last(); // the last record given becomes the After bound
    void take_cells(const unsigned char* record, std::size_t parts);
    const std::string& sql(bool forward);
    std::string query(bool forward, const std::string& bound) const; // without LIMIT
    void reset_page();

    const FileTable* table_;
    std::vector<OrderColumn> columns_;
    std::string condition_;
    Binder binder_;
    std::vector<std::string> sql_cache_; // per bound, direction and cells bound

    Bound bound_ = Bound::None;
    std::vector<KeyCell> cells_; // the bound's values
    std::vector<KeyCell> range_; // the values of the columns `within` holds
    std::size_t range_count_ = 0;
    std::size_t cell_count_ = 0;
    long long bound_rid_ = 0;
    bool given_ = false;

    // The page: rows pos_..count_-1 are still to give; bytes are `stride_` apart.
    std::vector<long long> rids_, versions_;
    std::vector<std::size_t> sizes_;
    std::vector<unsigned char> bytes_;
    std::size_t stride_ = 0;
    std::size_t count_ = 0, pos_ = 0;
    bool page_forward_ = true;
    bool exhausted_ = false;
    std::size_t first_rows_ = 16;
    std::size_t page_rows_ = 16;
};

} // namespace kov
