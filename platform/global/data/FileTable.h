// How one declared file is stored in SQLite: one table holding each record's bytes whole (so
// unnamed bytes round-trip), a version number per row for optimistic updates, and one column
// per key component, extracted from the record when it is written.
//
// Key columns hold a form that sorts in key order under plain ascending comparison: texts as
// their bytes (upper-cased for a case-blind key), numbers as scaled integers, and a descending
// component inverted (texts byte-complemented, numbers negated). Every key index is therefore
// ascending, and one row-value comparison "(k1, k2, rid) > (?, ?, ?)" pages through any key,
// however its components are ordered (KeysetCursor).
#pragma once

#include "platform/global/data/FileDeclaration.h"

#include <string>
#include <vector>

namespace kov {

class Connection;
class Statement;
struct DatabaseError;

// One key column's value.
struct KeyCell {
    bool text = false;
    long long number = 0;
    std::string bytes;
    friend bool operator==(const KeyCell&, const KeyCell&) = default;
};

// Binds a cell to parameter `index`: a text as its bytes, a number as itself.
void bind_cell(Statement& s, int index, const KeyCell& cell);

// The first `n` key columns compared with as many parameters as one row value:
// "(c0, c1) >= (?, ?)". `column(i)` gives the SQL of column i.
template <class ColumnSql>
std::string row_value_bound(std::size_t n, ColumnSql column, const char* op) {
    std::string cols, marks;
    for (std::size_t i = 0; i < n; ++i) {
        cols += (i ? ", " : "") + std::string(column(i));
        marks += i ? ", ?" : "?";
    }
    return "(" + cols + ") " + op + " (" + marks + ")";
}

class FileTable {
public:
    explicit FileTable(const FileDecl& decl);

    const FileDecl& decl() const { return decl_; }
    const std::string& table() const { return table_; } // quoted

    // Makes sure the table and its indexes exist in this database with the declared layout,
    // rebuilding the key columns from the stored records when the declaration changed. Whether
    // the table exists is asked of the database: a file catalogue that disagrees with it is
    // error 36 and nothing is created or dropped. No error (code 0), or the error as it stood.
    DatabaseError ensure(Connection& c) const;

    // The key columns' values of a record for key k (the first `parts` components; all when 0).
    std::vector<KeyCell> key_cells(int key, const void* record, std::size_t parts = 0) const;
    // A record's value of one field, for an SQL parameter: numbers scaled, texts as bytes.
    static KeyCell field_cell(const FieldDecl& f, const void* record, bool nocase = false,
                              bool descending = false);
    static void field_cell(const FieldDecl& f, const void* record, bool nocase, bool descending,
                           KeyCell& cell);

    // Statements (SQL texts; the same text gets the same prepared statement).
    const std::string& insert_sql() const { return insert_sql_; } // ver, rec, key columns...
    const std::string& update_sql() const { return update_sql_; } // rec, key columns..., rid, ver
    // The same update of the record alone, which changes no row whose stored key columns,
    // partial-index flags or carried fields differ from the record's: most updates change no
    // key, and this one writes no index. Same parameters as update_sql().
    const std::string& update_record_sql() const { return update_record_sql_; }
    const std::string& delete_sql() const { return delete_sql_; }              // rid, ver
    const std::string& fetch_sql(int key) const { return fetch_sql_.at(key); } // key columns
    const std::string& first_sql() const { return first_sql_; } // the first record in row order
    // Binds the record's bytes and key columns from parameter `first`; answers the next index.
    int bind_record(Statement& s, int first, const void* record) const;

    // The partial index serving key `key` for a set of values of one field, or -1.
    int partial_for(int key, std::string_view field, const std::vector<std::string>& values,
                    bool excluding = false) const;

    std::size_t column_count(int key) const { return decl_.keys.at(key).parts.size(); }
    // Key columns are stored once per distinct key: a key of the same components as an earlier
    // one (a second name for one order) reads that key's columns and index.
    std::string column(int key, std::size_t part) const;
    int stored_key(int key) const { return stored_key_.at(key); }
    // The column holding a field the key indexes carry ("f_Status"), or "" when none does.
    std::string stored_column(const FieldDecl& field) const;

private:
    bool in_partial(const PartialIndexDecl& p, const void* record) const;
    bool owns_columns(std::size_t key) const { return stored_key_[key] == static_cast<int>(key); }
    std::string signature() const;
    int create(Connection& c) const;
    DatabaseError change(Connection& c, const std::string& signature) const;

    const FileDecl& decl_;
    std::string table_;
    std::vector<const FieldDecl*> key_fields_;   // per key column, in column order
    std::vector<int> stored_key_;                // per key, the key whose columns hold it
    std::vector<const FieldDecl*> index_fields_; // the fields every key index carries
    std::string insert_sql_, update_sql_, update_record_sql_, delete_sql_, first_sql_;
    std::vector<std::string> fetch_sql_;
};

// The storage description of a declared file (built once, shared by every thread).
const FileTable& file_table(const FileDecl& decl);

} // namespace kov
