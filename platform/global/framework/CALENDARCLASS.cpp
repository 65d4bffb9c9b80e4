#include "platform/global/framework/CALENDARCLASS.h"

#include "platform/global/Globals.h"
#include "platform/global/framework/CalendarPicker.h"

#include <string>

std::int32_t CALENDARCLASS::ASK(std::string_view title, kov::DayNumber date) {
    const kov::WindowDecl window = kov::CalendarPicker::window(std::string(title));
    const kov::DayNumber chosen = kov::CalendarPicker::pick(window, "CALENDARCLASS", date);
    if (chosen == 0) return kov::RequestCancelled;
    SELECTEDDATE = chosen;
    return kov::RequestCompleted;
}
