// The state of a calendar date picker, apart from its window: the passed and working dates, the
// month shown, the 42 cell dates with the day text, the highlight box and the last press.
//
// The grid has 7 columns (Sunday first) and 6 rows, numbered row by row from 1. A month
// starts in column (first day mod 7) + 1, which works because day numbers put Sunday at 0.
// Positions are dialog units of the picker's window: columns are ColumnStep apart, wide enough
// for the widest weekday heading ("Wed") at the window's font; rows are RowStep apart.
// Moves keep the box where the working date is: inside the month shown only the box moves,
// otherwise the new month is drawn.
#pragma once

#include "platform/runtime/Date.h"

#include <array>
#include <string>

namespace kov {

class CalendarGrid {
public:
    static constexpr int Cells = 42;
    static constexpr int Left = 5;        // x of column 1
    static constexpr int Top = 27;        // y of row 1
    static constexpr int ColumnStep = 16; // from one column to the next
    static constexpr int RowStep = 12;    // from one row to the next
    static constexpr int Width = 7 * ColumnStep;
    static constexpr int Height = 6 * RowStep;

    // Opens on `passed` (0: today).
    void start(DayNumber passed);

    // Moves; each leaves the box on the working date.
    void previous_month();
    void next_month();
    void previous_year();
    void next_year();
    void move_days(int days); // -1, +1 (a day), -7, +7 (a week)
    void home();              // back to the passed date
    void go_today();

    // A press on the grid at window position x, y. True when it picked the working date (a
    // second press on exactly the same spot).
    bool press(int x, int y);

    DayNumber passed() const { return passed_; }
    DayNumber working() const { return working_; }
    int display_month() const { return month_; }
    int display_year() const { return year_; }
    DayNumber cell_date(int cell) const { return cells_.at(cell - 1); } // 1-based; 0: empty
    const std::string& day_text() const { return day_text_; }
    // The two characters cell `cell` shows (characters 1-2 of its 3).
    std::string cell_text(int cell) const;
    int box_x() const { return box_x_; }
    int box_y() const { return box_y_; }

    static int cell_x(int cell); // 1-based cell -> its x, y in dialog units
    static int cell_y(int cell);

private:
    void set_month_of(DayNumber d);
    void draw();
    void move_month_to(DayNumber d);

    DayNumber passed_ = 0;
    DayNumber working_ = 0;
    int year_ = 0;
    int month_ = 0;
    std::array<DayNumber, Cells> cells_{};
    std::string day_text_;
    int box_x_ = Left;
    int box_y_ = Top;
    int last_x_ = 0;
    int last_y_ = 0;
    int press_column_ = 1;
    int press_cell_ = 1;
};

} // namespace kov
