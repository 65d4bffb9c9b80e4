#include "common/CALENDARBRESK.h"

#include "common/CalendarGrid.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"
#include "resources/common/CalendarWindow.h"

#include <array>
#include <string>

namespace {

using module::CalendarGrid;
namespace event = kov::event;

const char* const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

class CalendarRun {
public:
    explicit CalendarRun(kov::DayNumber passed) : window_(module::CalendarWindow()) {
        grid_.start(passed);
        for (int c = 1; c <= module::CalendarDayCells; ++c)
            window_.bind("?Day" + std::to_string(c), kov::FieldRef(cells_[static_cast<std::size_t>(c - 1)]));
        window_.bind("?WorkingDate", kov::FieldRef(working_));
        window_.bind("?MonthTitle", kov::FieldRef(title_));
    }

    std::int32_t run(const char* procedure) {
        window_.open(procedure);
        for (kov::KeyCode k :
             {kov::EscKey, kov::EnterKey, kov::PgUpKey, kov::PgDnKey, kov::CtrlPgUp, kov::CtrlPgDn,
              kov::HomeKey, kov::LeftKey, kov::RightKey, kov::UpKey, kov::DownKey})
            window_.alert_window(k);
        const int grid = window_.number("?Grid");
        window_.alert(grid, kov::MouseLeft);
        window_.alert(grid, kov::MouseLeft2);
        show();
        bool chosen = false; // the result was set by OK, Enter, Esc, Cancel or a double press
        while (window_.accept()) {
            switch (window_.event()) {
            case event::AlertKey:
                if (window_.field() == grid && kov::is_mouse_key(window_.keycode())) {
                    if (grid_.press(window_.mouse_x(), window_.mouse_y())) finish(grid_.working(), chosen);
                } else {
                    take_key(window_.keycode(), chosen);
                }
                break;
            case event::Accepted:
                take_button(window_.field(), chosen);
                break;
            case event::CloseWindow:
                // Closed any other way: the working date counts as chosen.
                if (!chosen) {
                    result_ = grid_.working();
                    chosen = true;
                }
                break;
            default:
                break;
            }
            show();
        }
        return result_;
    }

private:
    void finish(kov::DayNumber result, bool& chosen) {
        result_ = result;
        chosen = true;
        window_.close();
    }

    void take_key(kov::KeyCode key, bool& chosen) {
        switch (key) {
        case kov::EscKey:
            finish(0, chosen);
            break;
        case kov::EnterKey:
            finish(grid_.working(), chosen);
            break;
        case kov::PgUpKey:
            grid_.previous_month();
            break;
        case kov::PgDnKey:
            grid_.next_month();
            break;
        case kov::CtrlPgUp:
            grid_.previous_year();
            break;
        case kov::CtrlPgDn:
            grid_.next_year();
            break;
        case kov::HomeKey:
            grid_.home();
            break;
        case kov::LeftKey:
            grid_.move_days(-1);
            break;
        case kov::RightKey:
            grid_.move_days(1);
            break;
        case kov::UpKey:
            grid_.move_days(-7);
            break;
        case kov::DownKey:
            grid_.move_days(7);
            break;
        default:
            break;
        }
    }

    void take_button(int control, bool& chosen) {
        const std::string& id = window_.control(control).id;
        if (id == "?OK")
            finish(grid_.working(), chosen);
        else if (id == "?Cancel")
            finish(0, chosen);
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

    void show() {
        for (int c = 1; c <= module::CalendarDayCells; ++c)
            cells_[static_cast<std::size_t>(c - 1)] = grid_.cell_text(c);
        working_ = grid_.working();
        title_ = std::string(MonthNames[(grid_.display_month() + 11) % 12]) + " " +
                 std::to_string(grid_.display_year());
        kov::ControlState& box = window_.control("?Highlight");
        box.at.x = grid_.box_x();
        box.at.y = grid_.box_y();
        if (window_.is_open()) window_.display();
    }

    kov::Window window_;
    CalendarGrid grid_;
    std::array<kov::Str<2>, module::CalendarDayCells> cells_{};
    std::int32_t working_ = 0;
    kov::Str<20> title_;
    std::int32_t result_ = 0;
};

std::int32_t run_calendar(std::optional<std::int32_t> date, const char* procedure) {
    CalendarRun run(date.value_or(0));
    return run.run(procedure);
}

} // namespace

namespace ZT {

std::int32_t CALENDARBRESK(std::optional<std::int32_t> date) {
    return run_calendar(date, "ZT::CALENDARBRESK");
}

std::int32_t CALENDARVORNEX(std::optional<std::int32_t> date) {
    return run_calendar(date, "ZT::CALENDARVORNEX");
}

} // namespace ZT
