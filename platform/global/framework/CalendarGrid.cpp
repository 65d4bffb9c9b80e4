/*
 * Keeps the state of a calendar picker apart from its window. draw fills the 42 cell dates and the
 * day text for the month shown, and puts the box on the working date's cell. Moves change the
 * working date: inside the shown month only the box moves, otherwise the new month is drawn. press
 * maps a window position to a cell and picks on a repeated press at the same spot.
 */
#include "platform/global/framework/CalendarGrid.h"

#include <cstdio>

namespace kov {

namespace {
// The x of column 7; move_days wraps the box between this and Left.
constexpr int LastColumnX = CalendarGrid::Left + 6 * CalendarGrid::ColumnStep;
} // namespace

// For example, cell 9 gives x = 5 + (8 % 7) * 16 = 21 and y = 27 + (8 / 7) * 12 = 39.
int CalendarGrid::cell_x(int cell) {
    return Left + (cell - 1) % 7 * ColumnStep;
}
int CalendarGrid::cell_y(int cell) {
    return Top + (cell - 1) / 7 * RowStep;
}

void CalendarGrid::start(DayNumber passed) {
    passed_ = passed == 0 ? today() : passed;
    working_ = passed_;
    box_x_ = Left;
    box_y_ = Top;
    last_x_ = last_y_ = 0;
    set_month_of(working_);
    draw();
}

void CalendarGrid::set_month_of(DayNumber d) {
    Ymd ymd = ymd_of(d);
    year_ = ymd.year;
    month_ = ymd.month;
}

void CalendarGrid::draw() {
    cells_.fill(0);
    const DayNumber first = date_of(month_, 1, year_);
    // From the month's own length: the day before "day 1 of the next month" does not exist after
    // December 9999.
    const int days = days_in_month(year_, month_);
    // If first % 7 is 3 (a Wednesday), start is 4 and cells 1-3 stay 0, meaning empty.
    const int start = first % 7 + 1;
    std::string text;
    for (int cell = start; cell <= start + days - 1; ++cell) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", cell - start + 1);
        text += number;
        cells_[static_cast<std::size_t>(cell - 1)] = first + cell - start;
        if (first + cell - start == working_) {
            box_x_ = cell_x(cell);
            box_y_ = cell_y(cell);
        }
    }
    // The first number's leading spaces are swapped for 3*start-2 spaces, so each day's two
    // right-aligned digits sit at 3*(cell-1); with start 4, cell_text(4) reads positions 9-10 as "
    // 1".
    std::size_t lead = text.find_first_not_of(' ');
    day_text_ = std::string(static_cast<std::size_t>(3 * start - 2), ' ') +
                (lead == std::string::npos ? std::string() : text.substr(lead));
    if (day_text_.size() > 111) day_text_.resize(111);
}

std::string CalendarGrid::cell_text(int cell) const {
    std::size_t at = static_cast<std::size_t>(3 * (cell - 1));
    // Cells past the text, such as the trailing empties, come back as two blanks.
    std::string two = at < day_text_.size() ? day_text_.substr(at, 2) : std::string();
    two.resize(2, ' ');
    return two;
}

void CalendarGrid::move_month_to(DayNumber d) {
    if (d == NoDate) return; // beyond the calendar's years: stay
    working_ = d;
    set_month_of(d);
    draw();
}

void CalendarGrid::previous_month() {
    Ymd w = ymd_of(working_);
    // January wraps explicitly to December of the year before; next_month passes month + 1 to
    // date_of as it is.
    move_month_to(w.month == 1 ? date_of(12, w.day, w.year - 1) : date_of(w.month - 1, w.day, w.year));
}

void CalendarGrid::next_month() {
    Ymd w = ymd_of(working_);
    move_month_to(date_of(w.month + 1, w.day, w.year));
}

void CalendarGrid::previous_year() {
    Ymd w = ymd_of(working_);
    move_month_to(date_of(w.month, w.day, w.year - 1));
}

void CalendarGrid::next_year() {
    Ymd w = ymd_of(working_);
    move_month_to(date_of(w.month, w.day, w.year + 1));
}

void CalendarGrid::move_days(int days) {
    const DayNumber to = working_ + days;
    // A step outside FirstDay..LastDay is ignored and the working date stays.
    if (to < FirstDay || to > LastDay) return;
    working_ = to;
    Ymd ymd = ymd_of(to);
    if (ymd.month != month_ || ymd.year != year_) {
        set_month_of(to);
        draw();
        return;
    }
    // A week moves the box one row. A day moves one column and wraps at the edges: -1 from x 5
    // goes to x 101 one row up.
    if (days == 7 || days == -7) {
        box_y_ += days > 0 ? RowStep : -RowStep;
    } else if (days < 0) {
        if (box_x_ == Left) {
            box_x_ = LastColumnX;
            box_y_ -= RowStep;
        } else {
            box_x_ -= ColumnStep;
        }
    } else {
        if (box_x_ == LastColumnX) {
            box_x_ = Left;
            box_y_ += RowStep;
        } else {
            box_x_ += ColumnStep;
        }
    }
}

void CalendarGrid::home() {
    working_ = passed_;
    set_month_of(working_);
    draw();
}

void CalendarGrid::go_today() {
    working_ = today();
    set_month_of(working_);
    draw();
}

bool CalendarGrid::press(int x, int y) {
    // Only a second press on exactly the same spot answers true.
    if (x == last_x_ && y == last_y_) return true;
    last_x_ = x;
    last_y_ = y;
    // One band per column and row, each as wide as its step; a press outside them keeps the
    // column or row of the press before.
    if (x >= Left && x < Left + Width) press_column_ = (x - Left) / ColumnStep + 1;
    // With x 40 and y 50, the column is 35/16+1 = 3 and the row offset is 23/12 = 1, giving cell
    // 10.
    if (y >= Top && y < Top + Height) press_cell_ = press_column_ + 7 * ((y - Top) / RowStep);
    const DayNumber d = cells_[static_cast<std::size_t>(press_cell_ - 1)];
    if (d == 0) {
        // The spot is forgotten, so pressing an empty cell again is not taken as a pick.
        last_x_ = last_y_ = 0;
        return false;
    }
    working_ = d;
    box_x_ = cell_x(press_cell_);
    box_y_ = cell_y(press_cell_);
    return false;
}

} // namespace kov
