/*
 * Both exports open the same calendar window through the picker, differing only in the name
 * passed; an omitted date is sent as 0.
 */
#include "common/CALENDARBRESK.h"

#include "platform/global/framework/CalendarPicker.h"
#include "platform/global/framework/EDITENTRYCLASS.h"
#include "platform/runtime/Date.h"
#include "resources/common/CalendarWindow.h"

namespace ZT {

std::int32_t CALENDARBRESK(std::optional<std::int32_t> date) {
    return kov::CalendarPicker::pick(module::CalendarWindow(), "ZT::CALENDARBRESK", date.value_or(0));
}

std::int32_t CALENDARVORNEX(std::optional<std::int32_t> date) {
    return kov::CalendarPicker::pick(module::CalendarWindow(), "ZT::CALENDARVORNEX", date.value_or(0));
}

} // namespace ZT

namespace module {

int look_up_date(SBRW::EDITENTRYCLASS& editor, kov::I32& date) {
    const std::int32_t chosen = ZT::CALENDARBRESK(date.value());
    // A cancelled pick leaves the row's date and skips the redisplay.
    if (kov::is_no_date(chosen)) return 5;
    date = chosen;
    editor.DISPLAY();
    return 0;
}

} // namespace module
