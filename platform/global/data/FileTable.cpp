#include "platform/global/data/FileTable.h"

#include "platform/global/data/Database.h"
#include "platform/runtime/ErrorCodes.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace kov {

namespace {

std::string sql_name(std::string_view name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

long long packed_units(const unsigned char* p, std::size_t size) {
    long long units = 0;
    for (std::size_t n = 1; n < size * 2; ++n)
        units = units * 10 + (n % 2 == 0 ? p[n / 2] >> 4 : p[n / 2] & 0x0F);
    return (p[0] >> 4) == 0xF ? -units : units;
}

long long le(const unsigned char* p, std::size_t n) {
    unsigned long long v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<unsigned long long>(p[i]) << (8 * i);
    return static_cast<long long>(v);
}

} // namespace

void FileTable::field_cell(const FieldDecl& f, const void* record, bool nocase, bool descending,
                           KeyCell& cell) {
    const auto* p = static_cast<const unsigned char*>(record) + f.offset;
    cell.number = 0;
    cell.text = f.kind == FieldKind::Text;
    if (cell.text) {
        // Filled in place: a cell kept between pages reuses its bytes.
        cell.bytes.assign(reinterpret_cast<const char*>(p), f.size);
        for (char& ch : cell.bytes) {
            if (nocase) ch = upper_char(ch);
            if (descending) ch = static_cast<char>(~static_cast<unsigned char>(ch));
        }
        return;
    }
    cell.bytes.clear();
    switch (f.kind) {
    case FieldKind::Text:
        break;
    case FieldKind::Packed:
        cell.number = packed_units(p, f.size);
        break;
    case FieldKind::UInt16:
        cell.number = le(p, 2);
        break;
    case FieldKind::Int16:
        cell.number = static_cast<std::int16_t>(le(p, 2));
        break;
    case FieldKind::Int32:
        cell.number = static_cast<std::int32_t>(le(p, 4));
        break;
    case FieldKind::UInt32:
        cell.number = static_cast<std::uint32_t>(le(p, 4));
        break;
    }
    if (descending) cell.number = -cell.number;
}

KeyCell FileTable::field_cell(const FieldDecl& f, const void* record, bool nocase, bool descending) {
    KeyCell cell;
    field_cell(f, record, nocase, descending, cell);
    return cell;
}

namespace {

bool same_order(const FileDecl& d, const KeyDecl& a, const KeyDecl& b) {
    if (a.nocase != b.nocase || a.parts.size() != b.parts.size()) return false;
    for (std::size_t i = 0; i < a.parts.size(); ++i)
        if (a.parts[i].descending != b.parts[i].descending ||
            d.field(a.parts[i].field) != d.field(b.parts[i].field))
            return false;
    return true;
}

} // namespace

FileTable::FileTable(const FileDecl& decl) : decl_(decl), table_(sql_name(decl.name)) {
    // A key of the same components as an earlier one is stored in that key's columns; a unique
    // key keeps its own, for the constraint its index holds.
    for (std::size_t k = 0; k < decl.keys.size(); ++k) {
        int owner = static_cast<int>(k);
        for (std::size_t j = 0; j < k && !decl.keys[k].unique; ++j)
            if (owns_columns(j) && same_order(decl, decl.keys[j], decl.keys[k])) {
                owner = static_cast<int>(j);
                break;
            }
        stored_key_.push_back(owner);
    }
    std::string cols, marks;
    for (std::size_t k = 0; k < decl.keys.size(); ++k)
        for (std::size_t i = 0; i < decl.keys[k].parts.size() && owns_columns(k); ++i) {
            key_fields_.push_back(decl.field(decl.keys[k].parts[i].field));
            cols += ", " + column(static_cast<int>(k), i);
            marks += ", ?";
        }
    for (const PartialIndexDecl& p : decl.partial_indexes) {
        cols += ", p_" + p.name;
        marks += ", ?";
    }
    for (const std::string& name : decl.index_fields)
        if (const FieldDecl* f = decl.field(name)) index_fields_.push_back(f);
    for (const FieldDecl* f : index_fields_) {
        cols += ", " + stored_column(*f);
        marks += ", ?";
    }
    insert_sql_ = "INSERT INTO " + table_ + " (ver, rec" + cols + ") VALUES (1, ?" + marks + ")";
    std::string sets = "rec = ?", same;
    for (std::size_t k = 0; k < decl.keys.size(); ++k)
        for (std::size_t i = 0; i < decl.keys[k].parts.size() && owns_columns(k); ++i) {
            sets += ", " + column(static_cast<int>(k), i) + " = ?";
            same += column(static_cast<int>(k), i) + " IS ? AND ";
        }
    for (const PartialIndexDecl& p : decl.partial_indexes) {
        sets += ", p_" + p.name + " = ?";
        same += "p_" + p.name + " IS ? AND ";
    }
    for (const FieldDecl* f : index_fields_) {
        sets += ", " + stored_column(*f) + " = ?";
        same += stored_column(*f) + " IS ? AND ";
    }
    update_sql_ = "UPDATE " + table_ + " SET ver = ver + 1, " + sets + " WHERE rid = ? AND ver = ?";
    update_record_sql_ =
        "UPDATE " + table_ + " SET ver = ver + 1, rec = ? WHERE " + same + "rid = ? AND ver = ?";
    delete_sql_ = "DELETE FROM " + table_ + " WHERE rid = ? AND ver = ?";
    for (std::size_t k = 0; k < decl.keys.size(); ++k) {
        std::string where;
        for (std::size_t i = 0; i < decl.keys[k].parts.size(); ++i)
            where += std::string(i ? " AND " : "") + column(static_cast<int>(k), i) + " = ?";
        fetch_sql_.push_back("SELECT rid, ver, rec FROM " + table_ + " WHERE " + where +
                             " ORDER BY rid LIMIT 1");
    }
    first_sql_ = "SELECT rid, ver, rec FROM " + table_ + " ORDER BY rid LIMIT 1";
}

std::string FileTable::column(int key, std::size_t part) const {
    return "k" + std::to_string(stored_key_.at(key)) + "_" + std::to_string(part);
}

std::string FileTable::stored_column(const FieldDecl& field) const {
    for (const FieldDecl* f : index_fields_)
        if (f == &field) return "f_" + f->name;
    return {};
}

std::vector<KeyCell> FileTable::key_cells(int key, const void* record, std::size_t parts) const {
    const KeyDecl& k = decl_.keys.at(key);
    std::size_t n = parts == 0 || parts > k.parts.size() ? k.parts.size() : parts;
    std::vector<KeyCell> cells;
    cells.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const FieldDecl* f = decl_.field(k.parts[i].field);
        cells.push_back(field_cell(*f, record, k.nocase, k.parts[i].descending));
    }
    return cells;
}

bool FileTable::in_partial(const PartialIndexDecl& p, const void* record) const {
    const FieldDecl* f = decl_.field(p.field);
    if (!f) return false;
    KeyCell cell = field_cell(*f, record);
    for (const std::string& v : p.values) {
        if (cell.text ? compare_text(cell.bytes, v) == 0 : std::to_string(cell.number) == v)
            return !p.excluding;
    }
    return p.excluding;
}

void bind_cell(Statement& s, int index, const KeyCell& cell) {
    if (cell.text)
        s.bind_blob(index, cell.bytes.data(), cell.bytes.size());
    else
        s.bind(index, cell.number);
}

int FileTable::bind_record(Statement& s, int first, const void* record) const {
    int i = first;
    s.bind_blob(i++, record, decl_.record_size);
    for (std::size_t k = 0; k < decl_.keys.size(); ++k) {
        if (!owns_columns(k)) continue;
        for (const KeyCell& cell : key_cells(static_cast<int>(k), record))
            bind_cell(s, i++, cell);
    }
    for (const PartialIndexDecl& p : decl_.partial_indexes) {
        if (in_partial(p, record))
            s.bind(i++, 1);
        else
            s.bind_null(i++);
    }
    // As the record's field reads in SQL (kov_field): texts as their bytes, numbers scaled.
    for (const FieldDecl* f : index_fields_)
        bind_cell(s, i++, field_cell(*f, record));
    return i;
}

int FileTable::partial_for(int key, std::string_view field, const std::vector<std::string>& values,
                           bool excluding) const {
    if (key < 0) return -1;
    auto has = [](const std::vector<std::string>& set, const std::string& v) {
        for (const std::string& w : set)
            if (compare_text(v, w) == 0) return true;
        return false;
    };
    // An index holds every record the filter lets through when its set covers the filter's: the
    // filter itself is still tested on each entry, so one index serves each narrower filter. An
    // index of exactly the filter's set is taken before a wider one.
    int wider = -1;
    for (std::size_t i = 0; i < decl_.partial_indexes.size(); ++i) {
        const PartialIndexDecl& p = decl_.partial_indexes[i];
        const int served = decl_.key_index(p.key);
        if (served < 0 || stored_key(served) != stored_key(key) || upper(p.field) != upper(field)) continue;
        bool exact = p.excluding == excluding && p.values.size() == values.size();
        for (const std::string& v : p.values)
            exact = exact && has(values, v);
        if (exact) return static_cast<int>(i);
        bool covers = true;
        if (!excluding && !p.excluding)
            for (const std::string& v : values)
                covers = covers && has(p.values, v);
        else if (!excluding && p.excluding)
            for (const std::string& v : values)
                covers = covers && !has(p.values, v);
        else if (excluding && p.excluding)
            for (const std::string& v : p.values)
                covers = covers && has(values, v);
        else
            covers = false; // an excluding filter lets through values no list can name
        if (covers && wider < 0) wider = static_cast<int>(i);
    }
    return wider;
}

std::string FileTable::signature() const {
    std::string s = "v4;" + std::to_string(decl_.record_size);
    for (std::size_t n = 0; n < decl_.keys.size(); ++n) {
        const KeyDecl& k = decl_.keys[n];
        s += ";" + k.name + (k.unique ? "!" : "") + (k.nocase ? "~" : "");
        // "=KEY": stored in that earlier key's columns.
        if (!owns_columns(n)) s += "=" + decl_.keys[static_cast<std::size_t>(stored_key_[n])].name;
        for (const KeyPart& p : k.parts) {
            const FieldDecl* f = decl_.field(p.field);
            s += "," + std::string(p.descending ? "-" : "+") + std::to_string(f ? f->offset : 0) + ":" +
                 std::to_string(f ? f->size : 0) + ":" + std::to_string(f ? static_cast<int>(f->kind) : 0);
        }
    }
    for (const FieldDecl* f : index_fields_)
        s += ";f " + f->name;
    for (const PartialIndexDecl& p : decl_.partial_indexes) {
        // "k": the index holds the key and the carried fields, not the record.
        s += ";p " + p.name + "=" + p.key + "/" + p.field + (p.excluding ? "!" : "") + "/k";
        for (const std::string& v : p.values)
            s += "," + v;
    }
    return s;
}

int FileTable::create(Connection& c) const {
    std::string cols;
    for (std::size_t k = 0; k < decl_.keys.size(); ++k)
        for (std::size_t i = 0; i < decl_.keys[k].parts.size() && owns_columns(k); ++i)
            cols += ", " + column(static_cast<int>(k), i);
    for (const PartialIndexDecl& p : decl_.partial_indexes)
        cols += ", p_" + p.name + " INTEGER";
    std::string carried;
    for (const FieldDecl* f : index_fields_) {
        cols += ", " + stored_column(*f);
        carried += ", " + stored_column(*f);
    }
    if (int e = c.exec("CREATE TABLE " + table_ +
                       " (rid INTEGER PRIMARY KEY AUTOINCREMENT, ver INTEGER NOT NULL, rec BLOB NOT NULL" +
                       cols + ")"))
        return e;
    for (std::size_t k = 0; k < decl_.keys.size(); ++k) {
        if (!owns_columns(k)) continue; // the earlier key's index serves it
        const KeyDecl& key = decl_.keys[k];
        std::string list;
        for (std::size_t i = 0; i < key.parts.size(); ++i)
            list += (i ? ", " : "") + column(static_cast<int>(k), i);
        // The fields the file's indexes carry follow the row id, so the index keeps the order
        // of the key and then the row id that every walk reads in. A unique key's index is the
        // key alone, for the constraint: a second index beside it only to carry the fields would
        // cost every save one more index to write.
        const bool carries = !carried.empty() && !key.unique;
        if (int e = c.exec(std::string("CREATE ") + (key.unique ? "UNIQUE " : "") + "INDEX " +
                           sql_name(decl_.name + "__" + key.name) + " ON " + table_ + " (" + list +
                           (carries ? ", rid" + carried : std::string()) + ")"))
            return e;
    }
    for (const PartialIndexDecl& p : decl_.partial_indexes) {
        int k = decl_.key_index(p.key);
        std::string list;
        for (std::size_t i = 0; i < column_count(k); ++i)
            list += column(k, i) + ", ";
        // The index holds the key, the row id and the fields the file's indexes carry, so a
        // filter narrower than its set is tested in the index and only the records shown are
        // read; the record itself stays in the table, so a save writes a few bytes per index.
        // (Its own flag is in it too, so the flag the query names is read from the index.)
        if (int e = c.exec("CREATE INDEX " + sql_name(decl_.name + "__p_" + p.name) + " ON " + table_ + " (" +
                           list + "rid" + carried + ", p_" + p.name + ") WHERE p_" + p.name + " = 1"))
            return e;
    }
    return 0;
}

namespace {

// What the database itself holds of one file: the catalogue's row and the table.
struct Stored {
    DatabaseError error;
    std::optional<std::string> signature; // the catalogue's row, when there is one
    bool table = false;                   // the table exists
};

Stored look_up(Connection& c, const std::string& name) {
    Stored out;
    Statement* s = c.prepare("SELECT signature FROM kov_schema WHERE name = ?");
    s->bind_blob(1, name.data(), name.size());
    Step st = s->step();
    if (st == Step::Row)
        out.signature.emplace(reinterpret_cast<const char*>(s->column_blob(0)), s->column_bytes(0));
    s->reset();
    if (st == Step::Failed) {
        out.error = c.failure();
        return out;
    }
    Statement* t = c.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    t->bind_text(1, name); // the catalogue holds names as text: a blob never equals them
    st = t->step();
    t->reset();
    if (st == Step::Failed) out.error = c.failure();
    out.table = st == Step::Row;
    return out;
}

DatabaseError disagreement(const std::string& name, bool table) {
    return {ErrInvalidDataFile, 0,
            table ? "table " + name + " holds records the file catalogue does not describe"
                  : "the file catalogue names table " + name + ", which the database does not hold"};
}

} // namespace

DatabaseError FileTable::ensure(Connection& c) const {
    if (c.table_ready(decl_.name)) return {};
    if (DatabaseError e =
            c.run("CREATE TABLE IF NOT EXISTS kov_schema (name TEXT PRIMARY KEY, signature TEXT NOT NULL)"))
        return e;
    const std::string sig = signature();
    Stored before = look_up(c, decl_.name);
    if (before.error) return before.error;
    if (before.signature == sig && before.table) {
        c.mark_table_ready(decl_.name);
        return {};
    }
    // Create or rebuild in a transaction, so another station never sees half a table; the
    // check is repeated inside it in case that station did the same a moment ago.
    // Outside a transaction the change takes the write lock at once (BEGIN IMMEDIATE waits for
    // it), so two stations opening a new file together queue instead of one failing.
    const bool own = !c.in_transaction();
    if (DatabaseError e = c.run(own ? "BEGIN IMMEDIATE" : "SAVEPOINT kov_schema_change")) return e;
    DatabaseError e;
    try {
        e = change(c, sig);
    } catch (const DatabaseException& x) {
        e = x.error();
    }
    if (!e) e = c.run(own ? "COMMIT" : "RELEASE kov_schema_change");
    if (e) {
        // The error is kept as it stood: the ROLLBACK after it would leave "not an error".
        if (own) {
            c.exec("ROLLBACK");
        } else {
            c.exec("ROLLBACK TO kov_schema_change");
            c.exec("RELEASE kov_schema_change");
        }
        return e;
    }
    c.mark_table_ready(decl_.name);
    return {};
}

DatabaseError FileTable::change(Connection& c, const std::string& sig) const {
    Stored now = look_up(c, decl_.name);
    if (now.error) return now.error;
    // Whether the table exists is the database's word. A catalogue that disagrees is a damaged
    // file: nothing is created over the records, nor dropped.
    if (now.signature.has_value() != now.table) return disagreement(decl_.name, now.table);
    if (now.signature == sig) return {};
    const bool exists = now.table;
    const std::string old_name = decl_.name + "__old";
    const std::string old = sql_name(old_name);
    if (exists) {
        if (DatabaseError e = c.run("ALTER TABLE " + table_ + " RENAME TO " + old)) return e;
        std::vector<std::string> indexes;
        Statement* s = c.prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                 "AND sql IS NOT NULL");
        s->bind_text(1, old_name);
        Step st;
        while ((st = s->step()) == Step::Row)
            indexes.emplace_back(reinterpret_cast<const char*>(s->column_blob(0)), s->column_bytes(0));
        s->reset();
        if (st == Step::Failed) return c.failure();
        for (const std::string& i : indexes)
            if (DatabaseError e = c.run("DROP INDEX " + sql_name(i))) return e;
    }
    if (create(c)) return c.failure();
    if (exists) {
        // The highest row id the file ever gave is never given again, the rebuild included.
        Statement* q = c.prepare("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                                 "coalesce((SELECT max(rid) FROM " +
                                 old + "), 0))");
        q->bind_text(1, old_name);
        long long sequence = 0;
        Step st = q->step();
        if (st == Step::Row) sequence = q->column_int(0);
        q->reset();
        if (st == Step::Failed) return c.failure();
        // Re-extract the key columns of every stored record under the new declaration.
        std::vector<unsigned char> record(decl_.record_size);
        Statement* read = c.prepare("SELECT rid, ver, rec FROM " + old);
        std::string ins = "INSERT INTO " + table_ + " (rid, ver, rec";
        std::string marks = "?, ?, ?";
        for (std::size_t k = 0; k < decl_.keys.size(); ++k)
            for (std::size_t i = 0; i < decl_.keys[k].parts.size() && owns_columns(k); ++i) {
                ins += ", " + column(static_cast<int>(k), i);
                marks += ", ?";
            }
        for (const PartialIndexDecl& p : decl_.partial_indexes) {
            ins += ", p_" + p.name;
            marks += ", ?";
        }
        for (const FieldDecl* f : index_fields_) {
            ins += ", " + stored_column(*f);
            marks += ", ?";
        }
        ins += ") VALUES (" + marks + ")";
        while ((st = read->step()) == Step::Row) {
            decl_.clear(record.data());
            std::memcpy(record.data(), read->column_blob(2), std::min(record.size(), read->column_bytes(2)));
            Statement* w = c.prepare(ins);
            w->bind(1, read->column_int(0)).bind(2, read->column_int(1));
            bind_record(*w, 3, record.data());
            Step ws = w->step();
            w->reset();
            if (ws == Step::Failed) {
                DatabaseError e = c.failure();
                read->reset();
                return e;
            }
        }
        read->reset();
        if (st == Step::Failed) return c.failure();
        if (DatabaseError e = c.run("DROP TABLE " + old)) return e;
        Statement* forget = c.prepare("DELETE FROM sqlite_sequence WHERE name = ?");
        forget->bind_text(1, decl_.name);
        st = forget->step();
        forget->reset();
        if (st == Step::Failed) return c.failure();
        Statement* keep = c.prepare("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)");
        keep->bind_text(1, decl_.name).bind(2, sequence);
        st = keep->step();
        keep->reset();
        if (st == Step::Failed) return c.failure();
    }
    Statement* s = c.prepare("INSERT OR REPLACE INTO kov_schema (name, signature) VALUES (?, ?)");
    s->bind_blob(1, decl_.name.data(), decl_.name.size()).bind_blob(2, sig.data(), sig.size());
    Step st = s->step();
    s->reset();
    if (st == Step::Failed) return c.failure();
    return {};
}

const FileTable& file_table(const FileDecl& decl) {
    static std::mutex mutex;
    static std::map<const FileDecl*, std::unique_ptr<FileTable>> tables;
    std::lock_guard lock(mutex);
    auto& slot = tables[&decl];
    if (!slot) slot = std::make_unique<FileTable>(decl);
    return *slot;
}

} // namespace kov
