// A view: one file walked in the order of one of its keys or in an order of its own fields,
// limited by ranges and a filter, with an optional second file outer-joined to each record.
//
//     ViewClass v(ACCESS.PO03POHEADER);
//     v.SETORDER(POH.AKPONUM);
//     v.SETFILTER("(POH:Status = 'N' OR POH:Status = 'O')");
//     v.JOIN(ACCESS.AP02VENDOR, APVEN.UKVENDCODE, {"POH:VENDCODE"});
//     v.OPEN();
//     while (v.NEXT() == 0) ... POH and APVEN hold the record and its vendor (blank when none)
//     v.CLOSE();
//
// Ranges and the parts of the filter that SQL can take run inside the database query, with
// parameters; the rest is evaluated per record on the buffers. Records are read a page at a
// time from the key position of the last one (KeysetCursor), so a browse page costs the same
// anywhere in a file of any size, and a report streams.
#pragma once

#include "platform/global/data/FILEMANAGER.h"
#include "platform/runtime/Expression.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ViewState;

class ViewClass {
public:
    explicit ViewClass(FILEMANAGER& primary);
    ~ViewClass();
    ViewClass(const ViewClass&) = delete;
    ViewClass& operator=(const ViewClass&) = delete;

    // The order: a key of the file, or fields ("POH:DATE, -POH:PONUMBER"; "-" descending).
    void SETORDER(const kov::Key& key);
    int SETORDER(std::string_view fields);
    // Only records whose field lies between low and high (both included).
    int ADDRANGE(std::string_view field, const kov::Value& low, const kov::Value& high);
    int ADDRANGE(std::string_view field, const kov::Value& equal) { return ADDRANGE(field, equal, equal); }
    void CLEARRANGES();
    // The filter, an expression over the file's fields and bound names; "" removes it. 0, or
    // an error code when it does not parse or names something not bound.
    int SETFILTER(std::string_view expression);
    // A name the filter may use besides the files' fields (BIND('MOD:Status', MOD:Status)).
    void BIND(std::string_view name, kov::FieldRef variable);
    // Outer join: for each record, `second` is read by `key`, whose leading components are
    // primed from these fields of the primary file; when none matches, its buffer is cleared.
    void JOIN(FILEMANAGER& second, const kov::Key& key, std::vector<std::string> primary_fields);

    int OPEN();
    int CLOSE();
    // Positions the walk at the primary buffer's values of the order's first `parts` parts
    // (all when 0); without it a walk starts at the beginning (NEXT) or the end (PREVIOUS).
    void SETPOSITION(std::size_t parts = 0);
    // The same at a record's values held elsewhere (the buffer is left alone).
    void position_at(const void* record, std::size_t parts = 0);
    // Continues after (reading back: before) a record's place in the order, its row id last: the
    // walk goes on from a row shown elsewhere, even when that row was deleted since.
    void position_after(const void* record, long long rid);
    // The rows the first page read after a positioning holds (as many as the caller shows).
    void first_page(std::size_t rows);
    int NEXT();
    int PREVIOUS();

    // Diagnostics: whether the whole filter runs in SQL, and the query's WHERE text.
    bool filter_in_sql() const;
    std::string sql_where() const;
    // Evaluates every filter part per record instead of in SQL (to compare both ways).
    void SETSQLFILTERS(bool on);

private:
    int open();
    int answer(int code);

    std::unique_ptr<ViewState> state_;
};
