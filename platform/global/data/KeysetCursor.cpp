/*
 * Runs a paged keyset walk: order_by, where and within shape the query, the positioning calls set
 * the bound, and next hands out the page's rows, calling load when the page is used up. load takes
 * SQL cached per range, bound, direction and cell count, binds its parameters, and copies rows
 * into fixed-stride buffers. Before each new page, and when turning around, the last row given
 * becomes an After bound, so the walk resumes just past it.
 */
#include "platform/global/data/KeysetCursor.h"

#include "platform/global/data/Database.h"
#include "platform/global/data/FilterSql.h"
#include "platform/runtime/ErrorCodes.h"

#include <algorithm>
#include <cstring>

namespace kov {

namespace {
// Pages start at first_rows_ and double with each load, up to this many rows.
constexpr std::size_t LargestPage = 512;
} // namespace

KeysetCursor::KeysetCursor(const FileTable& table) : table_(&table), stride_(table.decl().record_size) {}

// A negative key leaves no columns, so the order is by row id alone; each key part becomes a
// column with the key's nocase and the part's direction.
void KeysetCursor::order_by_key(int key) {
    std::vector<OrderColumn> columns;
    if (key >= 0) {
        const FileDecl& d = table_->decl();
        const KeyDecl& k = d.keys.at(static_cast<std::size_t>(key));
        for (std::size_t i = 0; i < k.parts.size(); ++i)
            columns.push_back(
                {table_->column(key, i), d.field(k.parts[i].field), k.nocase, k.parts[i].descending});
    }
    order_by(std::move(columns));
}

// The cached SQL depends on the columns, so it is dropped, and both the range and the position
// start over.
void KeysetCursor::order_by(std::vector<OrderColumn> columns) {
    columns_ = std::move(columns);
    sql_cache_.clear();
    range_count_ = 0;
    from_end();
}

OrderColumn KeysetCursor::field_column(const FieldDecl& field, bool descending) {
    std::string f = field_sql(field);
    return {descending ? "kov_invert(" + f + ")" : f, &field, false, descending};
}

void KeysetCursor::where(std::string sql, Binder binder) {
    condition_ = std::move(sql);
    binder_ = std::move(binder);
    sql_cache_.clear();
    reset_page();
}

void KeysetCursor::within(const void* record, std::size_t parts) {
    // parts is clamped to the order's columns; range_ only grows, so a later, smaller limit reuses
    // its cells.
    range_count_ = std::min(parts, columns_.size());
    if (range_.size() < range_count_) range_.resize(range_count_);
    for (std::size_t i = 0; i < range_count_; ++i) {
        const OrderColumn& c = columns_[i];
        FileTable::field_cell(*c.field, record, c.nocase, c.descending, range_[i]);
    }
    reset_page();
}

void KeysetCursor::from_end() {
    bound_ = Bound::None;
    cell_count_ = 0;
    given_ = false;
    reset_page();
}

void KeysetCursor::at(const void* record, std::size_t parts) {
    take_cells(static_cast<const unsigned char*>(record), parts);
    bound_ = cell_count_ > 0 ? Bound::At : Bound::None;
    given_ = false;
    reset_page();
}

void KeysetCursor::after(const void* record, long long rid) {
    take_cells(static_cast<const unsigned char*>(record), 0);
    bound_ = Bound::After;
    bound_rid_ = rid;
    given_ = false;
    reset_page();
}

// Clamped to 1..512, and it also applies at once to the next page loaded.
void KeysetCursor::first_page(std::size_t rows) {
    first_rows_ = std::clamp<std::size_t>(rows, 1, LargestPage);
    page_rows_ = first_rows_;
}

void KeysetCursor::reset_page() {
    count_ = pos_ = 0;
    exhausted_ = false;
    page_rows_ = first_rows_;
}

void KeysetCursor::take_cells(const unsigned char* record, std::size_t parts) {
    // A parts of 0, or more than the order has, means every column.
    const std::size_t n = parts == 0 || parts > columns_.size() ? columns_.size() : parts;
    if (cells_.size() < n) cells_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const OrderColumn& c = columns_[i];
        FileTable::field_cell(*c.field, record, c.nocase, c.descending, cells_[i]);
    }
    cell_count_ = n;
}

void KeysetCursor::hold_last() {
    // pos_ is one past the last row given; callers check pos_ > 0 first.
    const std::size_t last = pos_ - 1;
    take_cells(bytes_.data() + last * stride_, 0);
    bound_rid_ = rids_[last];
    bound_ = Bound::After;
}

void KeysetCursor::drop_page() {
    if (given_ && pos_ > 0) hold_last();
    count_ = pos_ = 0;
    exhausted_ = false;
}

std::string KeysetCursor::query(bool forward, const std::string& bound) const {
    std::string sql = "SELECT rid, ver, rec FROM " + table_->table();
    std::string where = condition_;
    if (!bound.empty()) where += (where.empty() ? "" : " AND ") + bound;
    if (!where.empty()) sql += " WHERE " + where;
    const char* dir = forward ? "" : " DESC";
    sql += " ORDER BY ";
    for (const OrderColumn& c : columns_)
        sql += c.sql + dir + ", ";
    sql += std::string("rid") + dir;
    return sql;
}

std::string KeysetCursor::scan_sql() const {
    return query(true, {});
}

namespace {
const std::string Rid = "rid";
} // namespace

const std::string& KeysetCursor::sql(bool forward) {
    const std::size_t n = columns_.size();
    // Worked slot: with 2 columns, no range, an After bound, forward and 2 cells,
    // ((0*3+2)*2+1)*3+2 = 17. The cache holds (n+1)*6*(n+1) = 54 slots: range counts 0..n, times 3
    // bounds, times 2 directions, times cell counts 0..n.
    const std::size_t slot =
        ((range_count_ * 3 + static_cast<std::size_t>(bound_)) * 2 + (forward ? 1 : 0)) * (n + 1) +
        cell_count_;
    if (sql_cache_.size() <= slot) sql_cache_.resize((n + 1) * 6 * (n + 1));
    std::string& sql = sql_cache_[slot];
    if (!sql.empty()) return sql;
    std::string range;
    for (std::size_t i = 0; i < range_count_; ++i)
        range += (i ? " AND " : "") + columns_[i].sql + " = ?";
    std::string bound;
    const auto column = [&](std::size_t i) -> const std::string& { return i < n ? columns_[i].sql : Rid; };
    // After compares all n columns plus the row id strictly, so rows that share the key are still
    // told apart; At compares only the cells taken, inclusively.
    if (bound_ == Bound::After)
        bound = row_value_bound(n + 1, column, forward ? ">" : "<"); // the key, then the row id
    else if (bound_ == Bound::At)
        bound = row_value_bound(cell_count_, column, forward ? ">=" : "<=");
    if (!range.empty()) bound = bound.empty() ? range : range + " AND " + bound;
    sql = query(forward, bound) + " LIMIT ?";
    return sql;
}

int KeysetCursor::load(Connection& c, bool forward) {
    if (given_ && pos_ > 0) hold_last();
    count_ = pos_ = 0;
    page_forward_ = forward;
    Statement* s = c.prepare(sql(forward));
    int i = 1;
    if (binder_) {
        i = binder_(*s, i);
        if (i < 0) return ErrFileSystem;
    }
    // Parameters follow the order of the ?s in the SQL: condition, range cells, bound cells, the
    // After row id, then LIMIT.
    for (std::size_t n = 0; n < range_count_; ++n)
        bind_cell(*s, i++, range_[n]);
    if (bound_ != Bound::None) {
        for (std::size_t n = 0; n < cell_count_; ++n)
            bind_cell(*s, i++, cells_[n]);
        if (bound_ == Bound::After) s->bind(i++, bound_rid_);
    }
    s->bind(i, static_cast<long long>(page_rows_));
    if (rids_.size() < page_rows_) {
        rids_.resize(page_rows_);
        versions_.resize(page_rows_);
        sizes_.resize(page_rows_);
    }
    Step st = Step::Done;
    while (count_ < page_rows_ && (st = s->step()) == Step::Row) {
        // A blob longer than the stride is cut to it; a shorter one keeps its own size in sizes_.
        const std::size_t size = std::min(s->column_bytes(2), stride_);
        // The bytes grow with the rows that come (a short walk never pays for a full page).
        if (bytes_.size() < (count_ + 1) * stride_) bytes_.resize((count_ + 1) * stride_);
        rids_[count_] = s->column_int(0);
        versions_[count_] = s->column_int(1);
        sizes_[count_] = size;
        if (size) std::memcpy(bytes_.data() + count_ * stride_, s->column_blob(2), size);
        ++count_;
    }
    // Reset so the statement can be run again.
    s->reset();
    if (st == Step::Failed) {
        count_ = 0;
        return c.failure().code;
    }
    // A short page means the query has nothing more, so the next call past it answers
    // ErrRecordNotAvailable without a query.
    exhausted_ = count_ < page_rows_;
    // Page sizes run 16, 32, 64 and so on, up to 512 rows.
    page_rows_ = std::min(page_rows_ * 2, LargestPage);
    return 0;
}

int KeysetCursor::next(Connection& c, bool forward, CursorRow& row) {
    // drop_page turns the last row given into an After bound, so reading the other way never
    // returns that row again.
    if (forward != page_forward_) {
        // Turning around: on from the last record given, or from the position itself.
        drop_page();
        page_rows_ = first_rows_;
        page_forward_ = forward;
    }
    if (pos_ >= count_) {
        if (exhausted_) return ErrRecordNotAvailable;
        if (int e = load(c, forward)) return e;
        if (count_ == 0) return ErrRecordNotAvailable;
    }
    row.rid = rids_[pos_];
    row.version = versions_[pos_];
    row.bytes = bytes_.data() + pos_ * stride_;
    row.size = sizes_[pos_];
    ++pos_;
    given_ = true;
    return 0;
}

} // namespace kov
