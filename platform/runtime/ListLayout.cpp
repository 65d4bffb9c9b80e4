/*
 * Places list cells by walking the columns, where each new_line column after the first starts a
 * new line at x 0.
 */
#include "platform/runtime/ListLayout.h"

namespace kov {

ListCellPlace list_cell_place(const ListFormat& format, int column) {
    ListCellPlace place;
    int c = 0;
    for (const ListColumn& col : format.columns) {
        // The c > 0 test ignores new_line on the first column, so a row never opens with an empty
        // line.
        if (col.new_line && c > 0) {
            ++place.line;
            place.x = 0;
        }
        if (++c == column) {
            place.width = col.width;
            return place;
        }
        place.x += col.width;
    }
    return {};
}

int list_row_lines(const ListFormat& format) {
    int lines = 1;
    for (std::size_t i = 1; i < format.columns.size(); ++i)
        if (format.columns[i].new_line) ++lines;
    return lines;
}

int list_heading_lines(const ListFormat& format) {
    for (const ListColumn& col : format.columns)
        if (!col.heading.empty()) return list_row_lines(format);
    return 0;
}

} // namespace kov
