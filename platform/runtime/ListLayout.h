// How a list lays its rows out, in dialog units: the heading and every line of a row are one line
// high; a format with "/" breaks gives each row as many lines, and the columns after a break start
// again at the list's left edge. Displays draw lists by it and in-list editors sit by it, so an
// editor covers the cell it edits.
#pragma once

#include "platform/runtime/ControlList.h"

namespace kov {

inline constexpr int ListLineHeight = 10;

struct ListCellPlace {
    int line = 0;  // 0: the row's first line
    int x = 0;     // from the list's left edge
    int width = 0; // 0: a hidden column
};

// Column is 1-based; an unknown column has no place (width 0).
ListCellPlace list_cell_place(const ListFormat& format, int column);
int list_row_lines(const ListFormat& format);
// Lines of the heading: as many as a row has, none when no column has a heading.
int list_heading_lines(const ListFormat& format);

} // namespace kov
