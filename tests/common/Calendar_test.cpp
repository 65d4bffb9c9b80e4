// The calendar pop-up: the grid on its own (day text, cells, box moves) and the exported
// procedure driven headless by keys, buttons and presses on the grid.
#include "common/CALENDARBRESK.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/framework/CalendarGrid.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Window.h"
#include "platform/runtime/WindowMetrics.h"
#include "resources/common/CalendarWindow.h"

#include <gtest/gtest.h>

using namespace kov;
using kov::CalendarGrid;

namespace {

// Wednesday 14 October 2026 is "today" in every test.
class CalendarTest : public ::testing::Test {
protected:
    // Pins the clock to 14 October 2026 at 9:00 so that every "today" the grid and the window
    // compute is the same on each run.
    CalendarTest() { set_fixed_now(date_of(10, 14, 2026), time_of(9, 0)); }
    // Releases the pinned clock so that later tests in the same process do not inherit it.
    ~CalendarTest() override { clear_fixed_now(); }

    HeadlessDisplay screen;
    // Declared after screen, so the headless screen exists before it is made the display and is
    // destroyed only after the scoped display is gone.
    ScopedDisplay use{screen};
};

// The press position of a cell's centre.
int px(int cell) {
    // cell_x and cell_y give the position the highlight box takes for a cell, so adding 5 presses
    // inside the cell rather than on its edge.
    return CalendarGrid::cell_x(cell) + 5;
}
int py(int cell) {
    return CalendarGrid::cell_y(cell) + 5;
}

TEST_F(CalendarTest, GridPutsDayOneInItsWeekdayColumnAndTheBoxOnTheWorkingDate) {
    // Cells are numbered 1 to 42 in rows of seven starting on Sunday; for October 2026, day 1 is a
    // Thursday in cell 5, and its 31 days end in cell 35.
    struct Case {
        int month, year;
        int first_cell; // cell of day 1 (1 = Sunday)
        int last_cell;
    } cases[] = {
        {2, 2026, 1, 28},  // starts on Sunday, 28 days: exactly four rows
        {10, 2026, 5, 35}, // starts on Thursday
        {8, 2026, 7, 37},  // starts on Saturday with 31 days: its last two days in the sixth row
        {2, 2024, 5, 33},  // leap year
        {12, 9999, 4, 34}, // the last month there is: its days come from its own length
        {1, 1801, 5, 35},  // the first month there is
    };
    for (const Case& c : cases) {
        CalendarGrid g;
        g.start(date_of(c.month, 10, c.year));
        EXPECT_EQ(g.cell_date(c.first_cell), date_of(c.month, 1, c.year)) << c.month << "/" << c.year;
        // Checks that the cell before day 1 is empty. When day 1 is in cell 1 there is no such
        // cell, so the grid's last cell, 42, is checked instead, and February 2026 leaves it blank
        // after cell 28.
        EXPECT_EQ(g.cell_date(c.first_cell - 1 > 0 ? c.first_cell - 1 : 42), 0);
        EXPECT_EQ(g.cell_text(c.first_cell), " 1");
        EXPECT_EQ(g.cell_date(c.last_cell + 1), 0);
        EXPECT_NE(g.cell_date(c.last_cell), 0);
        // start was given day 10, so the box must sit on day 10; for October 2026 that is cell 5 +
        // 9 = 14.
        const int ten = c.first_cell + 9;
        EXPECT_EQ(g.cell_text(ten), "10");
        EXPECT_EQ(g.box_x(), CalendarGrid::cell_x(ten));
        EXPECT_EQ(g.box_y(), CalendarGrid::cell_y(ten));
    }
    CalendarGrid g;
    g.start(date_of(8, 31, 2026));
    // 31 August 2026 falls in cell 37, and cells 36 to 42 make up the sixth row, so matching cell
    // 36's y proves the row.
    EXPECT_EQ(g.box_y(), CalendarGrid::cell_y(36)) << "31 August 2026 sits in the sixth row";
    // The 23 characters fit two-character cells joined by one space: six empty cells and their
    // separators make 18 spaces, " 1" adds a nineteenth before the digit, then a separator and "
    // 2" follow.
    EXPECT_EQ(g.day_text().substr(0, 23), std::string(19, ' ') + "1  2")
        << "the first day right-aligned in its cell";
}

TEST_F(CalendarTest, DayAndWeekMovesShiftTheBoxWithinTheMonthAndRedrawAcrossIt) {
    CalendarGrid g;
    g.start(date_of(10, 4, 2026)); // a Sunday: column 1 of row 2
    ASSERT_EQ(g.box_x(), CalendarGrid::cell_x(8));
    ASSERT_EQ(g.box_y(), CalendarGrid::cell_y(8));
    g.move_days(-1); // Saturday 3 October: last column of the row above
    EXPECT_EQ(g.box_x(), CalendarGrid::cell_x(7));
    EXPECT_EQ(g.box_y(), CalendarGrid::cell_y(7));
    g.move_days(1); // back to the first column of the row below
    EXPECT_EQ(g.box_x(), CalendarGrid::cell_x(8));
    EXPECT_EQ(g.box_y(), CalendarGrid::cell_y(8));
    // A week on from Sunday 4 October lands on 11 October, in cell 15, the same column one row
    // down.
    g.move_days(7);
    EXPECT_EQ(g.box_y(), CalendarGrid::cell_y(15));
    EXPECT_EQ(g.working(), date_of(10, 11, 2026));

    // 31 October is cell 35, the month's last day, so one day on must redraw the grid as November.
    g.start(date_of(10, 31, 2026)); // Right on the last day of the month
    g.move_days(1);
    EXPECT_EQ(g.display_month(), 11);
    EXPECT_EQ(g.working(), date_of(11, 1, 2026));
    EXPECT_EQ(g.box_x(), CalendarGrid::cell_x(1)) << "1 November 2026 is a Sunday";
    EXPECT_EQ(g.box_y(), CalendarGrid::cell_y(1));
}

TEST_F(CalendarTest, MonthAndYearMovesKeepTheDay) {
    CalendarGrid g;
    g.start(date_of(1, 15, 2026));
    // Month moves keep the day even across a year: 15 January goes back to 15 December 2025.
    g.previous_month();
    EXPECT_EQ(g.working(), date_of(12, 15, 2025));
    g.next_month();
    g.next_month();
    EXPECT_EQ(g.working(), date_of(2, 15, 2026));
    g.next_year();
    EXPECT_EQ(g.working(), date_of(2, 15, 2027));
    g.previous_year();
    EXPECT_EQ(g.working(), date_of(2, 15, 2026));
    EXPECT_EQ(g.display_month(), 2);
}

TEST_F(CalendarTest, ZeroOpensOnTodayAndHomeComesBackToIt) {
    // Opened with 0, the window shows October 2026. PgDn, Ctrl+PgDn and Right then leave it on
    // November 2027, one month and one year on, before Home and Enter come back to today.
    screen.on("Calendar")
        .inspect([](Window& w) { EXPECT_EQ(w.control("?MonthTitle").text, "October 2026"); })
        .press(PgDnKey)
        .press(CtrlPgDn)
        .press(RightKey)
        .inspect([](Window& w) { EXPECT_EQ(w.control("?MonthTitle").text, "November 2027"); })
        .press(HomeKey)
        .press(EnterKey);
    EXPECT_EQ(ZT::CALENDARBRESK(0), date_of(10, 14, 2026));
    screen.on("Calendar").press(EnterKey);
    // An empty optional behaves like 0, so Enter alone returns today.
    EXPECT_EQ(ZT::CALENDARBRESK(std::nullopt), date_of(10, 14, 2026));
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(CalendarTest, HomeReturnsToThePassedDateAndTodayToToday) {
    screen.on("Calendar").press(PgUpKey).press(HomeKey).press(EnterKey);
    // Home goes back to the date passed in, 9 March 2025, not to today, which undoes the PgUp.
    EXPECT_EQ(ZT::CALENDARBRESK(date_of(3, 9, 2025)), date_of(3, 9, 2025));
    screen.on("Calendar").click("?Today").click("?OK");
    // ?Today moves to the pinned today even though the date passed in is in 2025.
    EXPECT_EQ(ZT::CALENDARBRESK(date_of(3, 9, 2025)), date_of(10, 14, 2026));
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(CalendarTest, DoublePressPicksTheDaySingleDifferentPressesOnlyMoveTheBox) {
    // October 2026: day 1 in cell 5, so day 20 is cell 24, day 22 cell 26.
    screen.on("Calendar")
        .click_at("?Grid", px(24), py(24))
        .click_at("?Grid", px(26), py(26))
        .inspect([](Window& w) {
            EXPECT_EQ(w.control("?Highlight").at.x, CalendarGrid::cell_x(26));
            EXPECT_EQ(w.control("?Highlight").at.y, CalendarGrid::cell_y(26));
            EXPECT_TRUE(w.is_open()) << "two different days: no pick yet";
        })
        .click_at("?Grid", px(26), py(26));
    // The third press repeats cell 26, which picks 22 October.
    EXPECT_EQ(ZT::CALENDARBRESK(date_of(10, 14, 2026)), date_of(10, 22, 2026));
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(CalendarTest, PressOnAnEmptyCellBeforeDayOneDoesNothing) {
    screen.on("Calendar")
        .click_at("?Grid", px(2), py(2)) // before 1 October
        .inspect([](Window& w) {
            // Cell 2 holds no date, so the box stays on 14 October, in cell 5 + 13 = 18.
            EXPECT_EQ(w.control("?Highlight").at.x, CalendarGrid::cell_x(18)); // 14 October
            EXPECT_EQ(w.control("?Highlight").at.y, CalendarGrid::cell_y(18));
        })
        .click_at("?Grid", px(2), py(2)) // the same empty spot again: still no pick
        .inspect([](Window& w) { EXPECT_TRUE(w.is_open()); })
        .press(EnterKey);
    // Enter returns the working date, which the presses on the empty cell left unchanged.
    EXPECT_EQ(ZT::CALENDARBRESK(date_of(10, 14, 2026)), date_of(10, 14, 2026));
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(CalendarTest, EscAndCancelAnswerZeroTheCloseBoxTheWorkingDate) {
    screen.on("Calendar").press(RightKey).press(EscKey);
    // Esc answers 0 even after Right has moved the working date.
    EXPECT_EQ(ZT::CALENDARVORNEX(date_of(10, 14, 2026)), 0);
    screen.on("Calendar").click("?Cancel");
    EXPECT_EQ(ZT::CALENDARBRESK(date_of(10, 14, 2026)), 0);
    screen.on("Calendar").press(DownKey).close();
    // The close box answers the working date, which Down moved a week, from 14 to 21 October.
    EXPECT_EQ(ZT::CALENDARBRESK(date_of(10, 14, 2026)), date_of(10, 21, 2026));
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(CalendarTest, RightOnTheLastDayShowsNextMonthWithTheBoxOnDayOne) {
    screen.on("Calendar")
        .press(RightKey)
        .inspect([](Window& w) {
            EXPECT_EQ(w.control("?MonthTitle").text, "September 2026");
            // Right from 31 August redraws the grid for September; the ?DayN controls hold the
            // cell texts, so ?Day3 shows day 1 and the box is on cell 3.
            EXPECT_EQ(w.control("?Day3").text, " 1"); // 1 September 2026 is a Tuesday
            EXPECT_EQ(w.control("?Highlight").at.x, CalendarGrid::cell_x(3));
            EXPECT_EQ(w.control("?Highlight").at.y, CalendarGrid::cell_y(3));
        })
        .press(EnterKey);
    EXPECT_EQ(ZT::CALENDARBRESK(date_of(8, 31, 2026)), date_of(9, 1, 2026));
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(CalendarTest, DecemberNineNineNineNineIsDrawnAndNothingLiesBeyondIt) {
    screen.on("Calendar")
        .inspect([](Window& w) {
            EXPECT_EQ(w.control("?MonthTitle").text, "December 9999");
            EXPECT_EQ(w.control("?Day4").text, " 1"); // a Wednesday
            EXPECT_EQ(w.control("?Day34").text, "31");
            // The box starts on cell 34, day 31, so LastDay is 31 December 9999 here. PgDn, Right
            // and Ctrl+PgDn each try to go past it, and the title stays put.
            EXPECT_EQ(w.control("?Highlight").at.x, CalendarGrid::cell_x(34));
        })
        .press(PgDnKey)
        .press(RightKey)
        .press(CtrlPgDn)
        .inspect([](Window& w) { EXPECT_EQ(w.control("?MonthTitle").text, "December 9999"); })
        .press(EnterKey);
    EXPECT_EQ(ZT::CALENDARBRESK(LastDay), LastDay);
    EXPECT_TRUE(screen.failures().empty());
}

TEST(CalendarWindow, HeadingsAndButtonTextsFitTheirControlsAtTheWindowsFont) {
    ensure_gui_application();
    const WindowDecl& w = module::CalendarWindow();
    int headings = 0;
    for (const ControlDecl& c : w.controls) {
        if (c.text.empty() || (c.type != ControlType::Prompt && c.type != ControlType::Button)) continue;
        std::string shown = c.text;
        // The & that marks an access key is not drawn, so it is removed before measuring: "&OK" is
        // measured as "OK".
        std::erase(shown, '&');
        // A button keeps a little room either side of its text.
        const int room = c.at.width - (c.type == ControlType::Button ? 4 : 0);
        // A control with its own font is measured in that font, and any other control in the
        // window's font.
        EXPECT_LE(text_width_dlu(w.font, c.font.value_or(w.font), shown), room)
            << c.id << " \"" << shown << "\"";
        // Counts the measured controls whose id starts with ?Weekday; expecting seven means one
        // heading per day of the week was found.
        headings += c.id.starts_with("?Weekday");
    }
    EXPECT_EQ(headings, 7);
}

} // namespace
