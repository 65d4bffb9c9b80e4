/*
 * A view over a file's table. Callers set an order (a key or an ad-hoc field list), ranges, a
 * filter, bound variables and an optional joined file. OPEN compiles the ranges and filter into
 * SQL where it can, and NEXT or PREVIOUS then walk the records by keyset paging: each page is a
 * SELECT ordered by the order columns and then rid, continuing past the last row's values. Each
 * row is loaded into the primary file's buffer, its joined record is fetched, and conditions SQL
 * could not take are tested per record. Changing the order, ranges or filter restarts the walk.
 */
#include "platform/global/ViewClass.h"

#include "platform/global/Database.h"
#include "platform/global/FaultInjection.h"
#include "platform/global/FileTable.h"
#include "platform/global/FilterSql.h"
#include "platform/runtime/ErrorCodes.h"

#include <algorithm>

using namespace kov;

namespace {
// Pages start small so a short walk reads little, and double with each load up to LargestPage: 32,
// 64, 128, 256, 512, 512 and so on.
constexpr std::size_t FirstPage = 32;
constexpr std::size_t LargestPage = 512;

// One part of an ad-hoc order; a descending part is sorted through kov_invert in SQL and bound as
// an inverted cell.
struct OrderPart {
    const FieldDecl* field;
    bool descending;
};

struct Row {
    long long rid = 0, version = 0;
    std::vector<unsigned char> bytes;
};

// Text cells bind as blobs of their bytes, the others as numbers.
void bind_cell(Statement& s, int i, const KeyCell& c) {
    if (c.text)
        s.bind_blob(i, c.bytes.data(), c.bytes.size());
    else
        s.bind(i, c.number);
}
} // namespace

// Everything a view holds behind ViewClass's pointer: its settings, the compiled condition and the
// walk's progress.
struct ViewState {
    explicit ViewState(FILEMANAGER& p)
        : primary(p), decl(p.declaration()), table(file_table(p.declaration())) {}

    FILEMANAGER& primary;
    const FileDecl& decl;
    const FileTable& table;

    int key = -1;                 // order by a key, or by `order` when -1
    std::vector<OrderPart> order; // ad-hoc order
    std::vector<Expr> ranges;
    std::optional<Expr> filter;
    Bindings user;
    Bindings all;
    // When false, OPEN keeps the whole condition for per-record testing instead of compiling it to
    // SQL.
    bool sql_filters = true;

    // The joined file, the index of its key, and the primary fields whose values fill that key's
    // parts in order.
    FILEMANAGER* second = nullptr;
    int second_key = -1;
    std::vector<const FieldDecl*> join_fields;

    bool open = false;
    CompiledFilter compiled;
    DatabaseError driver; // the driver's failure behind the last error, if it failed
    // Index of the partial index whose flag column limits the query, or -1 for none; OPEN chooses
    // it from the filter's equality.
    int partial = -1;

    // walk
    bool started = false;
    bool forward = true;
    // The row last handed out; the next page continues strictly after it (or before it when
    // walking backward).
    std::vector<unsigned char> last;
    long long last_rid = 0;
    // The SETPOSITION start point, used by each page load made before the walk has started.
    bool positioned = false;
    std::size_t position_parts = 0;
    std::vector<unsigned char> position;
    std::vector<Row> page;
    std::size_t pos = 0;
    bool exhausted = false;
    std::size_t page_size = FirstPage;

    // Number of order columns: the key's column count, or the number of ad-hoc parts.
    std::size_t order_size() const { return key >= 0 ? table.column_count(key) : order.size(); }
    // SQL for order column i: the key's stored column, or the field's expression, wrapped in
    // kov_invert when that part is descending.
    std::string order_sql(std::size_t i) const {
        if (key >= 0) return table.column(key, i);
        std::string f = field_sql(*order[i].field);
        return order[i].descending ? "kov_invert(" + f + ")" : f;
    }
    // A record's order values as bind cells. Parts 0, or more than the order has, means all of
    // them; parts 2 of a 3-field order gives the first two.
    std::vector<KeyCell> order_cells(const void* record, std::size_t parts) const {
        if (key >= 0) return table.key_cells(key, record, parts);
        std::vector<KeyCell> cells;
        std::size_t n = parts == 0 || parts > order.size() ? order.size() : parts;
        for (std::size_t i = 0; i < n; ++i)
            cells.push_back(FileTable::field_cell(*order[i].field, record, false, order[i].descending));
        return cells;
    }
    // Accepts a field with or without the file's prefix, upper-cased first: with prefix "CUS",
    // both "cus:name" and "NAME" look up NAME.
    const FieldDecl* field_named(std::string_view name) const {
        std::string n = upper(name);
        std::string prefix = upper(decl.prefix) + ":";
        if (n.compare(0, prefix.size(), prefix) == 0) n = n.substr(prefix.size());
        return decl.field(n);
    }
    // Forgets the page and progress so the next NEXT or PREVIOUS starts from the beginning (or
    // from the SETPOSITION point), with the page size back at 32; the direction is kept.
    void reset_walk() {
        started = false;
        page.clear();
        pos = 0;
        exhausted = false;
        page_size = FirstPage;
    }
    // Rebuilds the names a condition can use: the caller's BIND variables plus each bindable field
    // of the primary and joined file as PREFIX:NAME. These point into the record buffers, so each
    // record is seen as it is loaded.
    void rebind() {
        all = user;
        auto bind_file = [&](const FileDecl& d, void* buffer) {
            for (const FieldDecl& f : d.fields)
                if (f.bind) all.bind(d.prefix + ":" + f.name, f.bind(buffer));
        };
        bind_file(decl, primary.buffer());
        if (second) bind_file(second->declaration(), second->buffer());
    }
    // Loads the joined record for the current primary record by copying the join fields into the
    // second key's leading parts. When every part is given, this is a direct fetch. Otherwise the
    // first record whose leading parts match is taken. On no match, the second buffer is cleared.
    void join() {
        if (!second) return;
        const FileDecl& sd = second->declaration();
        const KeyDecl& k = sd.keys.at(second_key);
        second->CLEAR();
        for (std::size_t i = 0; i < join_fields.size() && i < k.parts.size(); ++i) {
            const FieldDecl* cf = sd.field(k.parts[i].field);
            if (cf && cf->bind && join_fields[i]->bind)
                cf->bind(second->buffer()).set(join_fields[i]->bind(primary.buffer()).get());
        }
        Key key{sd.name.c_str(), k.name.c_str()};
        if (join_fields.size() >= k.parts.size()) {
            second->TRYFETCH(key);
            return;
        }
        const FileTable& st = file_table(sd);
        auto wanted = st.key_cells(second_key, second->buffer(), join_fields.size());
        // The second file's position is saved and restored around the lookup, and the found record
        // is copied out before RESTOREFILE and written back after it, so the buffer ends holding
        // the match.
        int saved = second->SAVEFILE();
        second->SET(key, key, join_fields.size());
        // TRYNEXT from the SET point gives the first record at or after the partial key, and it
        // counts only if its leading cells equal the wanted ones; with key (CUST, DATE) and one
        // join field, this finds the customer's first record.
        bool found = second->TRYNEXT() == 0 &&
                     st.key_cells(second_key, second->buffer(), join_fields.size()) == wanted;
        std::vector<unsigned char> hit;
        if (found) {
            const auto* b = static_cast<const unsigned char*>(second->buffer());
            hit.assign(b, b + sd.record_size);
        }
        second->RESTOREFILE(saved);
        if (found)
            std::memcpy(second->buffer(), hit.data(), hit.size());
        else
            second->CLEAR();
    }
    // Conditions not compiled to SQL are evaluated against the bound buffers, and every one must
    // pass.
    bool passes_residual() {
        for (const Expr& e : compiled.residual) {
            try {
                if (!kov::passes(e, all)) return false;
            } catch (const std::exception&) {
                return false; // e.g. a division by zero on this record: it does not pass
            }
        }
        return true;
    }
    // Builds and runs the query for one page. The WHERE joins the partial-index flag, the compiled
    // SQL and a row-value comparison that carries the walk on. Parameters bind in the order they
    // appear: the filter's parameters, then the position cells, then last_rid, then the LIMIT.
    int load_page() {
        Connection* c = primary.connection();
        std::string where;
        auto add = [&](const std::string& t) { where += (where.empty() ? "" : " AND ") + t; };
        if (partial >= 0) add("p_" + decl.partial_indexes[static_cast<std::size_t>(partial)].name + " = 1");
        if (!compiled.sql.empty()) add(compiled.sql);
        std::size_t n = order_size();
        std::vector<KeyCell> cells;
        bool after = started;
        if (started) {
            cells = order_cells(last.data(), 0);
            std::string cols, marks;
            for (std::size_t i = 0; i < n; ++i) {
                cols += order_sql(i) + ", ";
                marks += "?, ";
            }
            // Example: walking forward after a row whose order value is "Ann" with rid 7 gives
            // (col, rid) > (?, ?) bound to "Ann" and 7, so further "Ann" rows with a higher rid
            // come next and no row repeats.
            add("(" + cols + "rid) " + (forward ? ">" : "<") + " (" + marks + "?)");
        } else if (positioned && n > 0) {
            cells = order_cells(position.data(), position_parts);
            std::string cols, marks;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                cols += (i ? ", " : "") + order_sql(i);
                marks += i ? ", ?" : "?";
            }
            // The start point compares only as many columns as parts were given, with no rid, and
            // >= lets records equal to it be included.
            add("(" + cols + ") " + (forward ? ">=" : "<=") + " (" + marks + ")");
        }
        // rid is the last sort column, so rows with equal order values still keep one fixed order
        // that the continuation comparison can follow.
        std::string dir = forward ? "" : " DESC";
        std::string sql = "SELECT rid, ver, rec FROM " + table.table();
        if (!where.empty()) sql += " WHERE " + where;
        sql += " ORDER BY ";
        for (std::size_t i = 0; i < n; ++i)
            sql += order_sql(i) + dir + ", ";
        sql += "rid" + dir + " LIMIT ?";

        Statement* s = c->prepare(sql);
        int i = 1;
        try {
            // A parameter whose value cannot be read from the bindings fails the page as a
            // file-system error.
            for (const SqlParam& p : compiled.params)
                bind_cell(*s, i++, param_value(p, all));
        } catch (const std::exception&) {
            return ErrFileSystem;
        }
        for (const KeyCell& cell : cells)
            bind_cell(*s, i++, cell);
        if (after) s->bind(i++, last_rid);
        s->bind(i, static_cast<long long>(page_size));
        page.clear();
        pos = 0;
        Step st;
        while ((st = s->step()) == Step::Row) {
            Row r;
            r.rid = s->column_int(0);
            r.version = s->column_int(1);
            const unsigned char* b = s->column_blob(2);
            r.bytes.assign(b, b + s->column_bytes(2));
            // A stored record shorter than the declaration is zero-padded, so every row holds
            // record_size bytes.
            if (r.bytes.size() < decl.record_size) r.bytes.resize(decl.record_size, 0);
            page.push_back(std::move(r));
        }
        s->reset();
        // The driver's error is kept so answer() can report it in the driver's words.
        if (st == Step::Failed) {
            driver = c->failure();
            return driver.code;
        }
        // A short page means no more rows lie in this direction, so reaching its end stops the
        // walk without another query.
        exhausted = page.size() < page_size;
        page_size = std::min(page_size * 2, LargestPage);
        return 0;
    }
    // Hands out the next matching row in the given direction, loading pages as needed and skipping
    // rows that fail the residual conditions. Every row visited, passing or not, becomes the
    // continuation point.
    int walk(bool fwd) {
        if (!open) return ErrFileNotOpen;
        if (int f = take_fault(decl.name, FaultOperation::Next)) return f;
        // Turning direction discards the page but keeps last and started, so the walk continues
        // back from the last row it visited.
        if (fwd != forward) {
            forward = fwd;
            page.clear();
            pos = 0;
            exhausted = false;
            page_size = FirstPage;
        }
        for (;;) {
            if (pos >= page.size()) {
                if (exhausted) return ErrRecordNotAvailable;
                if (int e = load_page()) return e;
                if (page.empty()) return ErrRecordNotAvailable;
            }
            Row& r = page[pos++];
            last = r.bytes;
            last_rid = r.rid;
            started = true;
            // The primary file takes the row before the join and the residual test, since both
            // read its buffer.
            primary.take_record(r.rid, r.version, r.bytes.data(), r.bytes.size());
            join();
            if (passes_residual()) return 0;
        }
    }
};

ViewClass::ViewClass(FILEMANAGER& primary) : state_(std::make_unique<ViewState>(primary)) {}
ViewClass::~ViewClass() = default;

// Ordering by a key drops any ad-hoc order.
void ViewClass::SETORDER(const Key& key) {
    state_->key = state_->decl.key_index(key.name);
    state_->order.clear();
    state_->reset_walk();
}

// Parses a comma-separated list such as "-CUS:DATE, NAME": a leading '-' sorts that field
// descending, while '+' or no sign sorts it ascending, and blank items are skipped. An unknown
// field fails with ErrFileSystem and leaves the current order unchanged.
int ViewClass::SETORDER(std::string_view fields) {
    std::vector<OrderPart> parts;
    std::size_t start = 0;
    // Using <= reads the item after the last comma; a trailing comma gives a blank item, which is
    // skipped.
    while (start <= fields.size()) {
        std::size_t end = fields.find(',', start);
        if (end == std::string_view::npos) end = fields.size();
        std::string item(clip(fields.substr(start, end - start)));
        item.erase(0, item.find_first_not_of(' '));
        if (!item.empty()) {
            bool desc = item[0] == '-';
            if (item[0] == '-' || item[0] == '+') item.erase(0, 1);
            const FieldDecl* f = state_->field_named(item);
            if (!f) return ErrFileSystem;
            parts.push_back({f, desc});
        }
        start = end + 1;
    }
    state_->key = -1;
    state_->order = std::move(parts);
    state_->reset_walk();
    return 0;
}

// Adds low <= field <= high as two comparisons on the prefixed, upper-cased name. Ranges
// accumulate until CLEARRANGES and take effect at the next OPEN.
int ViewClass::ADDRANGE(std::string_view field, const Value& low, const Value& high) {
    const FieldDecl* f = state_->field_named(field);
    if (!f) return ErrFileSystem;
    auto name = [&] {
        Expr n;
        n.kind = Expr::Kind::Name;
        n.name = upper(state_->decl.prefix + ":" + f->name);
        n.spelled = n.name;
        return n;
    };
    auto literal = [](const Value& v) {
        Expr l;
        l.kind = Expr::Kind::Literal;
        l.value = v;
        return l;
    };
    auto compare = [](BinaryOp op, Expr a, Expr b) {
        Expr c;
        c.kind = Expr::Kind::Binary;
        c.binary = op;
        c.operands = {std::move(a), std::move(b)};
        return c;
    };
    state_->ranges.push_back(compare(BinaryOp::GreaterEqual, name(), literal(low)));
    state_->ranges.push_back(compare(BinaryOp::LessEqual, name(), literal(high)));
    state_->reset_walk();
    return 0;
}

void ViewClass::CLEARRANGES() {
    state_->ranges.clear();
    state_->reset_walk();
}

// A blank expression removes the filter, and an unparsable one fails with ErrFileSystem and keeps
// the old filter. Either way the walk restarts, and the change takes effect at the next OPEN.
int ViewClass::SETFILTER(std::string_view expression) {
    state_->reset_walk();
    if (clip(expression).find_first_not_of(' ') == std::string_view::npos) {
        state_->filter.reset();
        return 0;
    }
    ParsedExpression parsed = parse_expression(expression);
    if (!parsed.ok) return ErrFileSystem;
    state_->filter = std::move(parsed.expr);
    return 0;
}

// Bound variables join the condition's names at the next OPEN.
void ViewClass::BIND(std::string_view name, FieldRef variable) {
    state_->user.bind(name, std::move(variable));
}

// Names are matched in order to the second key's parts, and names that are not found are left out.
// A key index below zero makes OPEN fail with ErrFileSystem.
void ViewClass::JOIN(FILEMANAGER& second, const Key& key, std::vector<std::string> primary_fields) {
    state_->second = &second;
    state_->second_key = second.declaration().key_index(key.name);
    state_->join_fields.clear();
    for (const std::string& f : primary_fields)
        if (const FieldDecl* d = state_->field_named(f)) state_->join_fields.push_back(d);
}

int ViewClass::OPEN() {
    return answer(open());
}

// Checks that both files are open, rebinds the names, joins the ranges and filter with AND, and
// splits the result into SQL and residual parts. Any unbound name fails the open with
// ErrFileSystem.
int ViewClass::open() {
    ViewState& s = *state_;
    if (int f = take_fault(s.decl.name, FaultOperation::ViewOpen)) return f;
    if (!s.primary.opened()) return ErrFileNotOpen;
    if (s.second && !s.second->opened()) return ErrFileNotOpen;
    if (s.second && s.second_key < 0) return ErrFileSystem;
    s.rebind();
    // The whole condition: ranges and filter, joined by AND.
    std::optional<Expr> all;
    auto conj = [&](const Expr& e) {
        if (!all) {
            all = e;
            return;
        }
        Expr a;
        a.kind = Expr::Kind::Binary;
        a.binary = BinaryOp::And;
        a.operands = {std::move(*all), e};
        all = std::move(a);
    };
    for (const Expr& r : s.ranges)
        conj(r);
    if (s.filter) conj(*s.filter);
    // The compiled condition and the partial index are rebuilt from scratch on every OPEN.
    s.compiled = CompiledFilter{};
    s.partial = -1;
    if (all) {
        if (std::string missing = first_unbound_name(*all, s.all); !missing.empty()) return ErrFileSystem;
        if (s.sql_filters) {
            // Only the names bound as variables become parameters: the joined file's fields
            // change with each record and stay for per-record evaluation.
            s.compiled = compile_filter(*all, s.decl, s.user);
            // The filter alone is compiled again to find an equality on one field that a partial
            // index can serve under the current key.
            if (s.filter) {
                CompiledFilter f = compile_filter(*s.filter, s.decl, s.user);
                if (!f.equality_field.empty())
                    s.partial =
                        s.table.partial_for(s.key, f.equality_field, f.equality_values, f.equality_excluding);
            }
        } else {
            s.compiled.residual.push_back(*all);
        }
    }
    s.open = true;
    s.reset_walk();
    return 0;
}

int ViewClass::CLOSE() {
    state_->open = false;
    state_->reset_walk();
    return 0;
}

// Takes the start point from the primary buffer: the walk begins at the first record whose first
// `parts` order values are at or past it, and 0 means all parts.
void ViewClass::SETPOSITION(std::size_t parts) {
    ViewState& s = *state_;
    s.reset_walk();
    s.positioned = true;
    s.position_parts = parts;
    const auto* b = static_cast<const unsigned char*>(s.primary.buffer());
    s.position.assign(b, b + s.decl.record_size);
}

// An error of the walk is also the primary file's last error, in the driver's words when it
// failed, so a report that asks its file what went wrong is told.
int ViewClass::answer(int code) {
    ViewState& s = *state_;
    // ErrRecordNotAvailable is the normal end of a walk, so it is not recorded on the file.
    if (code != 0 && code != ErrRecordNotAvailable)
        s.primary.note_error(code, s.driver.extended, s.driver.text, false);
    // Clearing the driver detail keeps it from being attached to a later, unrelated error.
    s.driver = {};
    return code;
}

int ViewClass::NEXT() {
    return answer(state_->walk(true));
}
int ViewClass::PREVIOUS() {
    return answer(state_->walk(false));
}

// True only when the view is open and every condition went into SQL.
bool ViewClass::filter_in_sql() const {
    return state_->open && state_->compiled.residual.empty();
}

// The same WHERE text that load_page builds, without the paging comparison.
std::string ViewClass::sql_where() const {
    std::string w;
    if (state_->partial >= 0)
        w = "p_" + state_->decl.partial_indexes[static_cast<std::size_t>(state_->partial)].name + " = 1";
    if (!state_->compiled.sql.empty()) w += (w.empty() ? "" : " AND ") + state_->compiled.sql;
    return w;
}

// Takes effect at the next OPEN.
void ViewClass::SETSQLFILTERS(bool on) {
    state_->sql_filters = on;
}
