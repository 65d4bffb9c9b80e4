// Turning a filter over bound names into SQL over a file's records, as far as it goes.
//
// A filter is split at its top-level ANDs. Each part that compares fields of the file with
// texts, numbers, bound variables or other fields (=, <>, <, <=, >, >=, joined by AND, OR and
// NOT) becomes SQL with parameters; the values themselves never enter the SQL text. Every
// other part (arithmetic, functions, fields of a joined file, a text compared with a number)
// stays for per-record evaluation by kov::evaluate. SQL and evaluation follow the same rules:
// texts compare byte by byte with trailing blanks ignored, numbers compare exactly.
#pragma once

#include "platform/global/data/FileDeclaration.h"
#include "platform/global/data/FileTable.h"
#include "platform/runtime/Expression.h"

#include <optional>
#include <string>
#include <vector>

namespace kov {

// A parameter of the compiled SQL: a constant, or a bound variable read when the statement is
// bound (so a filter over MOD:Status follows the variable without being compiled again).
struct SqlParam {
    bool text = false;
    std::optional<KeyCell> constant;
    std::string name; // bound name, when not constant
    int scale = 0;    // numbers: the places the SQL side counts in
    std::size_t pad =
        0; // texts: padded with blanks to this size when bound (compared with a field as stored)
};

struct CompiledFilter {
    std::string sql;              // "" when nothing went to SQL
    std::vector<SqlParam> params; // in order of the ?s in sql
    std::vector<Expr> residual;   // parts left for per-record evaluation (all must pass)
    // When the whole filter is "field = 'a' OR field = 'b' ..." on one field of the file: the
    // field and the values, so a partial index declared for that set can serve it.
    // Also "field <> 'a' AND field <> 'b' ...", then with equality_excluding set.
    std::string equality_field;
    std::vector<std::string> equality_values;
    bool equality_excluding = false;
};

// Compiles `filter` for `file`, whose fields are named with its prefix (POH:STATUS); names
// bound in `bindings` that are not fields of the file are variables.
CompiledFilter compile_filter(const Expr& filter, const FileDecl& file, const Bindings& bindings);

// The SQL expression of a field as stored in the record blob (numbers in units of its places,
// texts as their bytes).
std::string field_sql(const FieldDecl& f);
// The value a parameter has now; throws ExpressionError for a name no longer bound.
KeyCell param_value(const SqlParam& p, const Bindings& bindings);

} // namespace kov
