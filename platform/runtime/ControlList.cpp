/*
 * Implements the list format's field arithmetic, the vector-backed list source and the reader that
 * turns a format string into columns. The reader walks the text once with a single position: each
 * column starts with its width digits, then a required alignment and optional indent, then
 * settings until the next digit or bracket. Brackets give the columns they enclose a shared group
 * number and the closing heading; a '/' is remembered and applied to the following column. Text
 * that cannot be read throws std::invalid_argument naming the 1-based position.
 */
#include "platform/runtime/ControlList.h"

#include <cctype>
#include <stdexcept>

namespace kov {

// Each earlier column adds its field_count. E.g. with column 1 taking colours and an icon (1 + 4 +
// 1 = 6 fields), column 2's value is field 7.
int ListFormat::value_field(int column) const {
    if (column < 1 || column > static_cast<int>(columns.size())) return 0;
    int field = 1;
    for (int c = 1; c < column; ++c)
        field += columns[static_cast<std::size_t>(c - 1)].field_count();
    return field;
}

int ListFormat::shown_fields() const {
    int n = 0;
    for (const ListColumn& c : columns)
        n += c.field_count();
    return n;
}

// Rows or fields out of range give an empty Value rather than throwing, so a short row reads as
// blanks.
Value VectorListSource::field(int row, int f) const {
    if (row < 1 || row > row_count()) return Value();
    const auto& r = rows[static_cast<std::size_t>(row - 1)];
    if (f < 1 || f > static_cast<int>(r.size())) return Value();
    return r[static_cast<std::size_t>(f - 1)];
}

namespace {

class FormatReader {
public:
    explicit FormatReader(std::string_view text) : s_(text) {}

    ListFormat read() {
        ListFormat f;
        // group is the number of the bracket being read (0 outside any), groups counts brackets
        // opened so far: the first [ ... ] is group 1, the second group 2.
        int group = 0, groups = 0;
        std::size_t group_start = 0;
        bool break_next = false;
        while (!done()) {
            char c = peek();
            if (c == '[') {
                ++pos_;
                group = ++groups;
                group_start = f.columns.size();
                continue;
            }
            if (c == ']') {
                ++pos_;
                // The group's settings go into a throwaway column; only its heading is kept,
                // copied onto every column read since the matching '['. The (width) after ']' is
                // read and dropped.
                ListColumn settings; // the group's own heading and width
                if (peek() == '(') number_in_parens();
                attributes(settings, break_next);
                for (std::size_t i = group_start; i < f.columns.size(); ++i)
                    f.columns[i].group_heading = settings.heading;
                group = 0;
                continue;
            }
            // Anything that is not a bracket must start a column with its width.
            if (!std::isdigit(static_cast<unsigned char>(c))) fail("a column width");
            ListColumn col;
            col.width = digits();
            col.align = alignment(true);
            if (peek() == '(') col.offset = number_in_parens();
            // A '/' read in the previous column's settings marks this column as starting the next
            // line; the flag is reset before this column's own settings, which may set it again
            // for the one after.
            col.new_line = break_next;
            break_next = false;
            attributes(col, break_next);
            col.group = group;
            f.columns.push_back(std::move(col));
        }
        return f;
    }

private:
    bool done() const { return pos_ >= s_.size(); }
    char peek() const { return done() ? '\0' : s_[pos_]; }
    // The position is shown 1-based: a failure at pos_ 3 reports "at 4".
    [[noreturn]] void fail(const char* what) const {
        throw std::invalid_argument("list format: " + std::string(what) + " expected at " +
                                    std::to_string(pos_ + 1) + " of \"" + std::string(s_) + "\"");
    }
    int digits() {
        int n = 0;
        bool any = false;
        while (std::isdigit(static_cast<unsigned char>(peek()))) {
            n = n * 10 + (s_[pos_++] - '0');
            any = true;
        }
        if (!any) fail("a number");
        return n;
    }
    int number_in_parens() {
        ++pos_; // (
        // "()" reads as 0.
        int n = peek() == ')' ? 0 : digits();
        if (peek() != ')') fail("')'");
        ++pos_;
        return n;
    }
    // Moves past the first ')' after the current position; when there is no '(' here nothing is
    // read.
    void skip_parens() {
        if (peek() != '(') return;
        std::size_t close = s_.find(')', pos_);
        if (close == std::string_view::npos) fail("')'");
        pos_ = close + 1;
    }
    // Returns the text between the mark at pos_ and the next same mark: at "~Qty~L" it returns
    // "Qty" and leaves pos_ at 'L'.
    std::string until(char end) {
        ++pos_; // opening mark
        std::size_t close = s_.find(end, pos_);
        if (close == std::string_view::npos) fail("a closing mark");
        std::string text(s_.substr(pos_, close - pos_));
        pos_ = close + 1;
        return text;
    }
    // Only the column's alignment is required; the heading's is read with false, which answers
    // Left and moves nothing when no letter is there.
    Align alignment(bool required) {
        switch (peek()) {
        case 'L':
            ++pos_;
            return Align::Left;
        case 'R':
            ++pos_;
            return Align::Right;
        case 'C':
            ++pos_;
            return Align::Centre;
        case 'D':
            ++pos_;
            return Align::Decimal;
        default:
            if (required) fail("an alignment (L, R, C or D)");
            return Align::Left;
        }
    }
    // Everything after a column's alignment, up to the next column.
    void attributes(ListColumn& col, bool& break_next) {
        while (!done()) {
            char c = peek();
            // A digit or bracket begins the next column or group, so it ends this column's
            // settings unread.
            if (std::isdigit(static_cast<unsigned char>(c)) || c == '[' || c == ']') return;
            switch (c) {
            case '|':
                col.right_border = true;
                ++pos_;
                break;
            case '_':
                col.underline = true;
                ++pos_;
                break;
            case 'F':
                col.fixed = true;
                ++pos_;
                break;
            case 'M':
                col.resizable = true;
                ++pos_;
                break;
            case '*':
                col.colours = true;
                ++pos_;
                break;
            case 'I':
            case 'J':
                col.icon = true;
                ++pos_;
                break;
            case 'Y':
                col.style = true;
                ++pos_;
                break;
            case 'P':
                col.tip = true;
                ++pos_;
                break;
            case '/':
                break_next = true;
                ++pos_;
                break;
            case '~':
                col.heading = until('~');
                // The heading takes the cell alignment unless a letter follows it: "~Qty
                // Open~L(1)" gives heading "Qty Open", heading_align Left and heading_offset 1.
                col.heading_align = col.align;
                if (peek() == 'L' || peek() == 'R' || peek() == 'C' || peek() == 'D')
                    col.heading_align = alignment(false);
                if (peek() == '(') col.heading_offset = number_in_parens();
                break;
            case '@':
                col.picture = until('@');
                break;
            case '#':
                // The text between '#' marks is read past and dropped.
                until('#');
                break;
            default:
                // Unknown letters are dropped together with a parenthesised argument right after
                // them, e.g. "S(3)".
                ++pos_; // a setting this model does not draw, with its arguments
                skip_parens();
                break;
            }
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

} // namespace

// A new reader per call, so no position or group count carries from one format to the next.
ListFormat parse_list_format(std::string_view format) {
    return FormatReader(format).read();
}

} // namespace kov
