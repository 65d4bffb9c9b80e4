#include "common/CALENDARBRESK.h"

#include "platform/global/framework/CalendarPicker.h"
#include "resources/common/CalendarWindow.h"

namespace ZT {

std::int32_t CALENDARBRESK(std::optional<std::int32_t> date) {
    return kov::CalendarPicker::pick(module::CalendarWindow(), "ZT::CALENDARBRESK", date.value_or(0));
}

std::int32_t CALENDARVORNEX(std::optional<std::int32_t> date) {
    return kov::CalendarPicker::pick(module::CalendarWindow(), "ZT::CALENDARVORNEX", date.value_or(0));
}

} // namespace ZT
