#include "platform/global/data/ViewClass.h"

#include "platform/global/data/Database.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/FileTable.h"
#include "platform/global/data/FilterSql.h"
#include "platform/global/data/KeysetCursor.h"
#include "platform/runtime/ErrorCodes.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

using namespace kov;

namespace {
constexpr std::size_t FirstPage = 32;
constexpr std::size_t JoinedRecords = 4096; // joined records a streamed walk keeps at most

struct OrderPart {
    const FieldDecl* field;
    bool descending;
};
} // namespace

struct ViewState {
    explicit ViewState(FILEMANAGER& p)
        : primary(p), decl(p.declaration()), table(file_table(p.declaration())), cursor(table) {}
    ~ViewState() { close_stream(); }
    ViewState(const ViewState&) = delete;
    ViewState& operator=(const ViewState&) = delete;

    FILEMANAGER& primary;
    const FileDecl& decl;
    const FileTable& table;

    int key = -1;                 // order by a key, or by `order` when -1
    std::vector<OrderPart> order; // ad-hoc order
    std::vector<Expr> ranges;
    std::optional<Expr> filter;
    Bindings user;
    Bindings all;
    bool sql_filters = true;

    FILEMANAGER* second = nullptr;
    int second_key = -1;
    std::vector<const FieldDecl*> join_fields;

    bool open = false;
    CompiledFilter compiled;
    DatabaseError driver; // the driver's failure behind the last error, if it failed
    int partial = -1;

    // walk
    KeysetCursor cursor;
    std::size_t first_rows = FirstPage;
    bool unbound = false; // the last read could not bind the filter's variables
    bool positioned = false;

    // A walk from the start to the end of a file in quick-scan mode (a report) reads through one
    // query, kept open between records; a browse pages. Pages of an order no index serves each
    // sorted the whole file again: a report of a million lines in such an order took thousands
    // of sorts.
    Statement* stream = nullptr;
    bool streamed = false; // the walk read through its query: the cursor goes on from its end
    std::vector<unsigned char> last;
    long long last_rid = 0;

    // The joined records the open query met, by the primary's bytes of the join fields. The open
    // query holds the connection's read snapshot, so a keyed read of the second file answers the
    // same for the same key until this connection itself writes (`joined_at` changes counted).
    // A report in account order reads one account's record thousands of times over.
    struct Joined {
        long long rid = 0, version = 0;
        std::vector<unsigned char> bytes; // empty: no record has the key
    };
    std::unordered_map<std::string, Joined> joined;
    long long joined_at = -1; // the connection's total changes when `joined` was filled; -1: off
    std::string join_key;

    void close_stream() {
        if (stream && primary.connection()) stream->reset();
        stream = nullptr;
        joined.clear();
        joined_at = -1;
    }

    // The cursor's order, as SETORDER chose it.
    // An ad-hoc order's leading parts that a key's leading columns hold as they are (the same
    // fields, ascending, the key not blind to case) are read from the key's columns, so the
    // database walks that key's index instead of sorting the whole file.
    void set_order() {
        if (key >= 0) {
            cursor.order_by_key(key);
            return;
        }
        int led_by = -1;
        std::size_t led_parts = 0;
        for (std::size_t k = 0; k < decl.keys.size(); ++k) {
            const KeyDecl& kd = decl.keys[k];
            std::size_t n = 0;
            while (n < order.size() && n < kd.parts.size() && holds_as_is(kd, n, order[n]))
                ++n;
            if (n > led_parts) led_by = static_cast<int>(k), led_parts = n;
        }
        std::vector<OrderColumn> columns;
        for (std::size_t i = 0; i < order.size(); ++i) {
            OrderColumn c = KeysetCursor::field_column(*order[i].field, order[i].descending);
            if (i < led_parts)
                c.sql = table.column(led_by, i);
            else if (std::string stored = key_column_of(order[i]); !stored.empty())
                c.sql = std::move(stored);
            columns.push_back(std::move(c));
        }
        cursor.order_by(std::move(columns));
    }
    // Whether part `n` of a key stores an ascending order part's field as it is: the key not
    // blind to case, both ascending, the same field.
    static bool holds_as_is(const KeyDecl& kd, std::size_t n, const OrderPart& part) {
        return !kd.nocase && !part.descending && !kd.parts[n].descending &&
               upper(kd.parts[n].field) == upper(part.field->name);
    }
    // A key column holding an ascending order part's field as it is (a key not blind to case, the
    // part ascending): the sort reads the stored value instead of taking it out of each record.
    std::string key_column_of(const OrderPart& part) const {
        if (part.descending) return {};
        for (std::size_t k = 0; k < decl.keys.size(); ++k) {
            const KeyDecl& kd = decl.keys[k];
            for (std::size_t n = 0; n < kd.parts.size(); ++n)
                if (holds_as_is(kd, n, part)) return table.column(static_cast<int>(k), n);
        }
        return {};
    }
    const FieldDecl* field_named(std::string_view name) const {
        std::string n = upper(name);
        std::string prefix = upper(decl.prefix) + ":";
        if (n.compare(0, prefix.size(), prefix) == 0) n = n.substr(prefix.size());
        return decl.field(n);
    }
    void reset_walk() {
        close_stream();
        streamed = positioned = false;
        cursor.from_end();
        cursor.first_page(first_rows);
    }
    void rebind() {
        all = user;
        auto bind_file = [&](const FileDecl& d, void* buffer) {
            for (const FieldDecl& f : d.fields)
                if (f.bind) all.bind(d.prefix + ":" + f.name, f.bind(buffer));
        };
        bind_file(decl, primary.buffer());
        if (second) bind_file(second->declaration(), second->buffer());
    }
    // Reads the joined record of the primary record in the buffer: 0, also when there is none (a
    // cleared buffer), or the error of a read that failed.
    int join() {
        if (!second) return 0;
        const FileDecl& sd = second->declaration();
        const KeyDecl& k = sd.keys.at(second_key);
        const bool whole_key = join_fields.size() >= k.parts.size();
        if (whole_key && joined_before()) return 0;
        second->CLEAR();
        for (std::size_t i = 0; i < join_fields.size() && i < k.parts.size(); ++i) {
            const FieldDecl* cf = sd.field(k.parts[i].field);
            if (cf && cf->bind && join_fields[i]->bind)
                cf->bind(second->buffer()).set(join_fields[i]->bind(primary.buffer()).get());
        }
        Key key{sd.name.c_str(), k.name.c_str()};
        if (whole_key) return fetch_joined(key);
        const FileTable& st = file_table(sd);
        auto wanted = st.key_cells(second_key, second->buffer(), join_fields.size());
        int saved = second->SAVEFILE();
        second->SET(key, key, join_fields.size());
        const int e = second->TRYNEXT();
        if (e != 0 && e != ErrRecordNotAvailable) {
            second->RESTOREFILE(saved);
            return e;
        }
        bool found = e == 0 && st.key_cells(second_key, second->buffer(), join_fields.size()) == wanted;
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
        return 0;
    }
    // A joined record that could not be read ends the walk as a failed read of the view would:
    // the line cannot be reported without it (nor tested by a condition on its fields).
    int joined_failed(int e) {
        driver = DatabaseError{e, second->DRIVERCODE(), second->ERROR()};
        close_stream();
        return e;
    }
    // During an open query: the joined record read before for the primary's values of the join
    // fields, taken as the keyed read left it (true), or false with `join_key` naming them.
    bool joined_before() {
        if (joined_at < 0) return false;
        if (const long long now = primary.connection()->total_changes(); now != joined_at) {
            joined.clear(); // this connection wrote: what it read before may be gone
            joined_at = now;
        }
        join_key.clear();
        const auto* p = static_cast<const unsigned char*>(primary.buffer());
        for (const FieldDecl* f : join_fields)
            join_key.append(reinterpret_cast<const char*>(p + f->offset), f->size);
        const auto it = joined.find(join_key);
        if (it == joined.end()) return false;
        const Joined& j = it->second;
        second->take_fetched(j.rid, j.version, j.bytes.empty() ? nullptr : j.bytes.data(), j.bytes.size());
        return true;
    }
    // The keyed read of the second file, primed by join(); during an open query its answer is
    // kept for the next record with the same values (joined_before).
    int fetch_joined(const Key& key) {
        if (joined_at < 0) return absent_as_cleared(second->TRYFETCH(key));
        const int e = second->TRYFETCH(key);
        if (e != 0 && e != ErrRecordNotFound) return absent_as_cleared(e); // asked again next time
        if (joined.size() >= JoinedRecords) joined.clear();
        Joined& j = joined[join_key];
        if (e == 0) {
            const auto state = second->write_state();
            j.rid = state.rid;
            j.version = state.version;
            const auto* b = static_cast<const unsigned char*>(second->buffer());
            j.bytes.assign(b, b + second->declaration().record_size);
        }
        return absent_as_cleared(e);
    }
    // No joined record (or one held by another station) leaves the second file cleared: the line
    // lists with blank fields. Any other error is the caller's.
    int absent_as_cleared(int e) {
        if (e != ErrRecordNotFound && e != ErrRecordNotAvailable) return e;
        second->CLEAR();
        return 0;
    }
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
    // The condition every page's query carries: the partial index's flag and the filter's SQL,
    // its parameters read from the bound variables at each page.
    void set_condition() {
        std::string where;
        if (partial >= 0)
            where = "p_" + decl.partial_indexes[static_cast<std::size_t>(partial)].name + " = 1";
        if (!compiled.sql.empty()) where += (where.empty() ? "" : " AND ") + compiled.sql;
        KeysetCursor::Binder binder;
        if (!compiled.params.empty()) binder = [this](Statement& s, int i) { return bind_params(s, i); };
        cursor.where(std::move(where), std::move(binder));
    }
    int bind_params(Statement& s, int i) {
        try {
            for (const SqlParam& p : compiled.params)
                bind_cell(s, i++, param_value(p, all));
        } catch (const std::exception&) {
            unbound = true; // a variable no longer bound: no driver failure behind it
            return -1;
        }
        return i;
    }
    // Opens the query of the whole walk; 0 or the error code.
    int open_stream() {
        unbound = false;
        Statement* s = primary.connection()->prepare(cursor.scan_sql());
        if (bind_params(*s, 1) < 0) return ErrFileSystem;
        stream = s;
        // Joined records are kept only when the second file is read through the same
        // connection, inside the open query's snapshot.
        if (second && second->connection() == primary.connection())
            joined_at = primary.connection()->total_changes();
        return 0;
    }
    // The next record of the open query that passes; at its end the cursor takes over after the
    // last record read.
    int stream_next() {
        for (;;) {
            const Step st = stream->step();
            if (st == Step::Failed) {
                driver = primary.connection()->failure();
                close_stream();
                return driver.code;
            }
            if (st != Step::Row) {
                close_stream();
                streamed = true;
                if (!last.empty()) cursor.after(last.data(), last_rid);
                return ErrRecordNotAvailable;
            }
            last_rid = stream->column_int(0);
            const unsigned char* b = stream->column_blob(2);
            last.assign(b, b + stream->column_bytes(2));
            if (last.size() < decl.record_size) last.resize(decl.record_size, 0);
            primary.take_record(last_rid, stream->column_int(1), last.data(), last.size());
            if (int e = join()) return joined_failed(e);
            if (passes_residual()) return 0;
        }
    }
    int walk(bool fwd) {
        if (!open) return ErrFileNotOpen;
        if (int f = take_fault(decl.name, FaultOperation::Next)) return f;
        if (stream) {
            if (fwd) return stream_next();
            close_stream(); // turning back: the cursor goes on from the last record read
            streamed = true;
            cursor.after(last.data(), last_rid);
        } else if (fwd && !streamed && !positioned && !cursor.started() && primary.quick_scan()) {
            last.clear();
            if (int e = open_stream()) return e;
            return stream_next();
        }
        CursorRow r;
        for (;;) {
            unbound = false;
            if (int e = cursor.next(*primary.connection(), fwd, r)) {
                if (e != ErrRecordNotAvailable && !unbound) driver = primary.connection()->failure();
                return e;
            }
            primary.take_record(r.rid, r.version, r.bytes, r.size);
            if (int e = join()) return joined_failed(e);
            if (passes_residual()) return 0;
        }
    }
};

ViewClass::ViewClass(FILEMANAGER& primary) : state_(std::make_unique<ViewState>(primary)) {}
ViewClass::~ViewClass() = default;

void ViewClass::SETORDER(const Key& key) {
    state_->key = state_->decl.key_index(key.name);
    state_->order.clear();
    state_->set_order();
    state_->reset_walk();
}

int ViewClass::SETORDER(std::string_view fields) {
    std::vector<OrderPart> parts;
    std::size_t start = 0;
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
    state_->set_order();
    state_->reset_walk();
    return 0;
}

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

void ViewClass::BIND(std::string_view name, FieldRef variable) {
    state_->user.bind(name, std::move(variable));
}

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
    s.compiled = CompiledFilter{};
    s.partial = -1;
    if (all) {
        if (std::string missing = first_unbound_name(*all, s.all); !missing.empty()) return ErrFileSystem;
        if (s.sql_filters) {
            // Only the names bound as variables become parameters: the joined file's fields
            // change with each record and stay for per-record evaluation.
            s.compiled = compile_filter(*all, s.decl, s.user);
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
    s.set_condition();
    s.open = true;
    s.reset_walk();
    return 0;
}

int ViewClass::CLOSE() {
    state_->open = false;
    state_->reset_walk();
    return 0;
}

void ViewClass::SETPOSITION(std::size_t parts) {
    position_at(state_->primary.buffer(), parts);
}

void ViewClass::position_at(const void* record, std::size_t parts) {
    state_->reset_walk();
    state_->positioned = true;
    state_->cursor.at(record, parts);
}

void ViewClass::position_after(const void* record, long long rid) {
    state_->reset_walk();
    state_->positioned = true;
    state_->cursor.after(record, rid);
}

void ViewClass::first_page(std::size_t rows) {
    state_->first_rows = std::max<std::size_t>(rows, 1);
    state_->cursor.first_page(state_->first_rows);
}

// An error of the walk is also the primary file's last error, in the driver's words when it
// failed, so a report that asks its file what went wrong is told.
int ViewClass::answer(int code) {
    ViewState& s = *state_;
    if (code != 0 && code != ErrRecordNotAvailable)
        s.primary.note_error(code, s.driver.extended, s.driver.text, false);
    s.driver = {};
    return code;
}

int ViewClass::NEXT() {
    return answer(state_->walk(true));
}
int ViewClass::PREVIOUS() {
    return answer(state_->walk(false));
}

bool ViewClass::filter_in_sql() const {
    return state_->open && state_->compiled.residual.empty();
}

std::string ViewClass::sql_where() const {
    std::string w;
    if (state_->partial >= 0)
        w = "p_" + state_->decl.partial_indexes[static_cast<std::size_t>(state_->partial)].name + " = 1";
    if (!state_->compiled.sql.empty()) w += (w.empty() ? "" : " AND ") + state_->compiled.sql;
    return w;
}

void ViewClass::SETSQLFILTERS(bool on) {
    state_->sql_filters = on;
}
