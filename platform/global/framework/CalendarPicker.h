// The month-grid date picker window, written once: the libraries' exported calendar pop-up and
// the data library's CALENDARCLASS both run it, each under its own caption.
//
// Keys: Esc (0) and Enter (the working date) close; PgUp/PgDn a month, Ctrl+PgUp/Ctrl+PgDn a
// year; Home back to the date passed; the arrows a day or a week. Two presses on exactly the
// same spot of the grid pick that day. Closed any other way, the working date counts as chosen.
#pragma once

#include "platform/runtime/Date.h"
#include "platform/runtime/WindowDecl.h"

#include <string>
#include <string_view>

namespace kov {

class CalendarPicker {
public:
    static constexpr int DayCells = 37; // the most cells a month can reach (a 31-day month from Saturday)

    // The picker's window under `caption` ("Calendar", "Select a Date").
    static WindowDecl window(std::string caption);
    // Runs the window opened on `passed` (0: today); answers the date chosen, 0 when cancelled.
    static DayNumber pick(const WindowDecl& window, std::string_view procedure, DayNumber passed);
};

} // namespace kov
