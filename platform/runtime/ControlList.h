// The format of a list control (its columns) and where its rows come from.
//
// A list shows rows of a queue. Each row is a sequence of fields: per column its value, then, as
// the column asks, four colour fields (text, background, selected text, selected background),
// an icon number, a style number and a tip; after the last column come carried fields the list
// does not show (a browse keeps a record's status or position there).
#pragma once

#include "platform/runtime/ControlType.h"
#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kov {

struct ListColumn {
    std::string heading;
    int width = 0;             // dialog units; 0 hides the column
    Align align = Align::Left; // of the cells
    int offset = 0;            // indent of the cells from the aligned side
    Align heading_align = Align::Left;
    int heading_offset = 0;
    std::string picture;    // display picture of the value ("n-14.2", "d2", "s20")
    bool resizable = false; // the right border can be dragged (and double-clicked)
    bool right_border = false;
    bool underline = false;
    bool fixed = false;    // stays when the list scrolls sideways
    bool colours = false;  // four colour fields follow the value
    bool icon = false;     // an icon number follows (after the colours)
    bool style = false;    // a style number follows (after the icon)
    bool tip = false;      // a tip text follows (after the style)
    bool new_line = false; // starts the second line of a two-line row
    int group = 0;         // columns of one heading group share a number (0 none)
    std::string group_heading;

    // Queue fields this column takes.
    int field_count() const {
        return 1 + (colours ? 4 : 0) + (icon ? 1 : 0) + (style ? 1 : 0) + (tip ? 1 : 0);
    }
};

// Per-cell font of a list style (a style number's settings).
struct ListStyle {
    std::optional<FontSpec> font;
    Colour text = ColourNone;
    Colour background = ColourNone;
};

struct ListFormat {
    std::vector<ListColumn> columns;
    std::vector<ListStyle> styles; // style n is styles[n - 1]
    // Queue field number (1-based) of column c's value (1-based), 0 when there is none.
    int value_field(int column) const;
    // Fields the shown columns take (carried fields follow).
    int shown_fields() const;
};

// Reads a list format as the window declarations write it, column after column:
//   width, alignment L R C D with an optional (indent), then in any order: | right border,
//   _ underline, F fixed, M resizable, * colours, I icon, Y style, P tip, ~heading~ with its
//   own optional alignment and (indent), @picture@, / (the next column starts the row's next
//   line); [ ... ] groups columns under one heading: ](width)~heading~. Settings this model
//   does not draw (E(...) colours, Z(...), #n#, S(n), T, Q, ?) are read past.
// E.g. "42R(2)|_FM*~Qty Open~L(1)@n-10.2@E(,,,09F5000H)". Throws std::invalid_argument on
// text it cannot read.
ListFormat parse_list_format(std::string_view format);

// Where a list's rows come from. Rows and fields are 1-based, as the system counts them.
class ListSource {
public:
    virtual ~ListSource() = default;
    virtual int row_count() const = 0;
    virtual Value field(int row, int field) const = 0;
};

// A list source over any container through two functions; handy for queues:
//   FunctionListSource src([&] { return int(q.records()); },
//                          [&](int r, int f) { return row_field(q.row(r), f); });
class FunctionListSource : public ListSource {
public:
    FunctionListSource(std::function<int()> rows, std::function<Value(int, int)> field)
        : rows_(std::move(rows)), field_(std::move(field)) {}
    int row_count() const override { return rows_(); }
    Value field(int row, int f) const override { return field_(row, f); }

private:
    std::function<int()> rows_;
    std::function<Value(int, int)> field_;
};

// Rows held as values, for fixed choices and tests.
class VectorListSource : public ListSource {
public:
    std::vector<std::vector<Value>> rows;
    int row_count() const override { return static_cast<int>(rows.size()); }
    Value field(int row, int f) const override;
};

} // namespace kov
