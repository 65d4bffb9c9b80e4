/*
 * Runs a modal month-grid date picker. CalendarPicker::window builds the window's layout, and
 * CalendarPicker::pick runs that layout through a fresh PickerRun. PickerRun binds the day cells,
 * the working date and the month title to its own fields, then routes keys, button presses and
 * presses on the grid to a CalendarGrid. After every event it copies the grid's state back into
 * those fields and redraws the window. A run ends through finish, which stores the result (0 means
 * cancelled) and closes the window; the loop then stops and run returns that result.
 */
#include "platform/global/framework/CalendarPicker.h"

#include "platform/global/framework/CalendarGrid.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"

#include <array>
#include <string>

namespace kov {

namespace {

// Indexed 0 to 11; show maps the grid's month number onto this table.
const char* const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

// Holds all state for one run of the picker; pick builds a new one for each call, so nothing
// carries over between runs.
class PickerRun {
public:
    explicit PickerRun(const WindowDecl& decl, DayNumber passed) : window_(decl) {
        // The grid starts on the date passed in, before any field is bound or shown.
        grid_.start(passed);
        // Binds ?Day1 through ?Day37 to cells_[0] through cells_[36], so the control numbered c
        // shows cell c - 1.
        for (int c = 1; c <= CalendarPicker::DayCells; ++c)
            window_.bind("?Day" + std::to_string(c), FieldRef(cells_[static_cast<std::size_t>(c - 1)]));
        window_.bind("?WorkingDate", FieldRef(working_));
        window_.bind("?MonthTitle", FieldRef(title_));
    }

    // Blocks until the window closes and answers result_: the chosen date, or 0 for Esc, Cancel,
    // or a loop that ends without any finish call.
    DayNumber run(std::string_view procedure) {
        window_.open(procedure);
        // These keys are alerted on the whole window, so each one arrives as an AlertKey event,
        // whatever field has focus.
        for (KeyCode k : {EscKey, EnterKey, PgUpKey, PgDnKey, CtrlPgUp, CtrlPgDn, HomeKey, LeftKey, RightKey,
                          UpKey, DownKey})
            window_.alert_window(k);
        // Only the grid region takes mouse presses; its control number is looked up once and then
        // compared with window_.field() for each event.
        const int grid = window_.number("?Grid");
        window_.alert(grid, MouseLeft);
        window_.alert(grid, MouseLeft2);
        // Fills the bound fields before the first accept so that the first display is right.
        show();
        while (window_.accept()) {
            switch (window_.event()) {
            case event::AlertKey:
                // A mouse key on the grid goes to the grid. Every other alerted key, including a
                // mouse key on another field, goes to take_key.
                if (window_.field() == grid && is_mouse_key(window_.keycode())) {
                    // finish is called only when press answers true; any other press just moves
                    // the working date inside the grid.
                    if (grid_.press(window_.mouse_x(), window_.mouse_y())) finish(grid_.working());
                } else {
                    take_key(window_.keycode());
                }
                break;
            case event::Accepted:
                take_button(window_.control(window_.field()).id);
                break;
            case event::CloseWindow:
                // chosen_ keeps a result that Esc or Cancel already set (0) from being replaced by
                // the working date when the close event follows.
                if (!chosen_) finish(grid_.working()); // closed any other way: as OK
                break;
            default:
                break;
            }
            // show runs after every event, including the one that closed the window; show skips
            // display() once the window is no longer open.
            show();
        }
        return result_;
    }

private:
    // The only place where result_ and chosen_ are set. Closing the window is what ends the accept
    // loop in run.
    void finish(DayNumber result) {
        result_ = result;
        chosen_ = true;
        window_.close();
    }

    void take_key(KeyCode key) {
        switch (key) {
        case EscKey:
            // 0 is the cancelled answer that pick hands back.
            finish(0);
            break;
        case EnterKey:
            finish(grid_.working());
            break;
        case PgUpKey:
            grid_.previous_month();
            break;
        case PgDnKey:
            grid_.next_month();
            break;
        case CtrlPgUp:
            grid_.previous_year();
            break;
        case CtrlPgDn:
            grid_.next_year();
            break;
        case HomeKey:
            grid_.home();
            break;
        case LeftKey:
            grid_.move_days(-1);
            break;
        case RightKey:
            grid_.move_days(1);
            break;
        case UpKey:
            // Up and Down move a whole week, which is one row of the grid.
            grid_.move_days(-7);
            break;
        case DownKey:
            grid_.move_days(7);
            break;
        default:
            break;
        }
    }

    // Each button is matched by its control id. Any id not listed here, such as a day cell, is
    // ignored.
    void take_button(const std::string& id) {
        if (id == "?OK")
            finish(grid_.working());
        else if (id == "?Cancel")
            finish(0);
        else if (id == "?PrevYear")
            grid_.previous_year();
        else if (id == "?PrevMonth")
            grid_.previous_month();
        else if (id == "?NextMonth")
            grid_.next_month();
        else if (id == "?NextYear")
            grid_.next_year();
        else if (id == "?Today")
            grid_.go_today();
    }

    // Redisplayed after every event.
    void show() {
        // Cell texts come from the grid with 1-based numbers and are stored in the 0-based cells_
        // array.
        for (int c = 1; c <= CalendarPicker::DayCells; ++c)
            cells_[static_cast<std::size_t>(c - 1)] = grid_.cell_text(c);
        working_ = grid_.working();
        // Maps month numbers 1 to 12 onto indices 0 to 11. For example, month 1 gives (1 + 11) %
        // 12 = 0, which is January, and month 12 gives 23 % 12 = 11, which is December.
        title_ = std::string(MonthNames[(grid_.display_month() + 11) % 12]) + " " +
                 std::to_string(grid_.display_year());
        // The highlight box moves to the grid's current box position, so it frames the working
        // day's cell.
        ControlState& box = window_.control("?Highlight");
        box.at.x = grid_.box_x();
        box.at.y = grid_.box_y();
        if (window_.is_open()) window_.display();
    }

    Window window_;
    CalendarGrid grid_;
    std::array<Str<2>, CalendarPicker::DayCells> cells_{};
    std::int32_t working_ = 0;
    Str<20> title_;
    DayNumber result_ = 0;
    bool chosen_ = false;
};

} // namespace

// Lays out the window in dialog units around CalendarGrid's constants. The month title sits at the
// top, the weekday headings at y 15 and the grid below them. Under the grid come the working date
// line, the navigation buttons, and OK and Cancel.
WindowDecl CalendarPicker::window(std::string caption) {
    using namespace ctl;
    constexpr int left = CalendarGrid::Left;
    constexpr int width = CalendarGrid::Width;                          // the grid and everything under it
    constexpr int below = CalendarGrid::Top + CalendarGrid::Height + 1; // the working date's line
    WindowDecl w;
    w.name = "CalendarWindow";
    w.caption = std::move(caption);
    // The window is left units wider on each side than the grid. Its height ends 36 units below
    // the working date line: the OK row starts at below + 23 and is 11 high, so 2 units remain at
    // the bottom.
    w.at = {0, 0, width + 2 * left, below + 36};
    w.font = {"MS Sans Serif", 8, FontRegular};
    w.modal = true;
    w.add(string("?MonthTitle", {left, 3, width, 10}, "@s20"));
    // Each heading has its column's whole width at the window's font.
    const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};
    // Headings 1 to 7 line up with grid columns 1 to 7 through cell_x.
    for (int c = 0; c < 7; ++c)
        w.add(prompt("?Weekday" + std::to_string(c + 1),
                     {CalendarGrid::cell_x(c + 1), 15, CalendarGrid::ColumnStep, 10}, names[c]));
    // The press area of the grid, under the day cells.
    w.add(region("?Grid", {left, CalendarGrid::Top, width, CalendarGrid::Height}));
    // The day numbers use a fixed-width font.
    const FontSpec fixed{"Courier New", 8, FontRegular};
    for (int cell = 1; cell <= DayCells; ++cell)
        w.add(string("?Day" + std::to_string(cell),
                     {CalendarGrid::cell_x(cell), CalendarGrid::cell_y(cell), 10, 10}, "@s2")
                  .with_font(fixed));
    // Starts at the grid's top-left corner; show moves it to the working day's cell before the
    // first display.
    w.add(box("?Highlight", {left, CalendarGrid::Top, 11, 11}));
    w.add(string("?WorkingDate", {left, below, width, 10}, "@d2"));
    // The month and year buttons across the grid's width, Today between them; OK and Cancel.
    const int row = below + 11, small = 16, today = width - 4 * small - 8;
    // With small = 16 and gaps of 2, the buttons sit at left, left + 18, left + 36 (Today, width W
    // - 72), left + W - 34 and left + W - 16. The row fills the grid's width W exactly, with a
    // 2-unit gap between neighbours.
    w.add(button("?PrevYear", {left, row, small, 10}, "<<").with_tip("Previous Year"))
        .add(button("?PrevMonth", {left + small + 2, row, small, 10}, "<").with_tip("Previous Month"))
        .add(
            button("?Today", {left + 2 * small + 4, row, today, 10}, "&Today").with_tip("Go to today's date"))
        .add(button("?NextMonth", {left + width - 2 * small - 2, row, small, 10}, ">").with_tip("Next Month"))
        .add(button("?NextYear", {left + width - small, row, small, 10}, ">>").with_tip("Next Year"))
        .add(button("?OK", {left, row + 12, width / 2 - 2, 11}, "&OK").default_button())
        .add(button("?Cancel", {left + width / 2 + 2, row + 12, width / 2 - 2, 11}, "&Cancel"));
    return w;
}

// Each call builds its own PickerRun, so the same WindowDecl can serve any number of separate
// runs.
DayNumber CalendarPicker::pick(const WindowDecl& window, std::string_view procedure, DayNumber passed) {
    PickerRun run(window, passed);
    return run.run(procedure);
}

} // namespace kov
