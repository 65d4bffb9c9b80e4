/*
 * Asks for a date on the data library's picker window under the caller's title, setting
 * SELECTEDDATE only when a date was chosen. The two ask_calendar_date overloads share one template
 * that stores the window's entries, asks from the variable's date, and writes the choice back into
 * that variable.
 */
#include "platform/global/framework/CALENDARCLASS.h"

#include "platform/global/Globals.h"
#include "platform/global/framework/CalendarPicker.h"
#include "platform/global/framework/WINDOWMANAGER.h"

#include <string>

std::int32_t CALENDARCLASS::ASK(std::string_view title, kov::DayNumber date) {
    const kov::WindowDecl window = kov::CalendarPicker::window(std::string(title));
    const kov::DayNumber chosen = kov::CalendarPicker::pick(window, "CALENDARCLASS", date);
    // The picker answers 0 when nothing was chosen, so SELECTEDDATE keeps its previous value.
    if (chosen == 0) return kov::RequestCancelled;
    SELECTEDDATE = chosen;
    return kov::RequestCompleted;
}

namespace kov {

namespace {

template <class Date>
bool ask_into(WINDOWMANAGER& window, Date& date) {
    // Entries are stored first so that `date` holds what was typed before it becomes the
    // calendar's starting day.
    window.UPDATE();
    CALENDARCLASS calendar;
    if (calendar.ASK("Select a Date", date) != RequestCompleted) return false;
    date = calendar.SELECTEDDATE;
    return true;
}

} // namespace

bool ask_calendar_date(WINDOWMANAGER& window, std::int32_t& date) {
    return ask_into(window, date);
}

bool ask_calendar_date(WINDOWMANAGER& window, I32& date) {
    return ask_into(window, date);
}

} // namespace kov
