// The calendar pop-up both libraries export: TAMBRILL as ZT::CALENDARBRESK, VORNEX as
// ZT::CALENDARVORNEX. A small modal window "Calendar" opened on a date (0 or omitted: today);
// answers the date picked, or 0 after Esc or Cancel. It runs its own event loop.
#pragma once

#include "platform/runtime/Storage.h"

#include <cstdint>
#include <optional>

namespace SBRW {
class EDITENTRYCLASS;
}

namespace ZT {

std::int32_t CALENDARBRESK(std::optional<std::int32_t> date);
std::int32_t CALENDARVORNEX(std::optional<std::int32_t> date);

} // namespace ZT

namespace module {

// The look-up of a date column's editor (the button beside the entry): the calendar opens on the
// row's date; a date picked replaces it and is shown (0), a cancelled calendar leaves it (5).
int look_up_date(SBRW::EDITENTRYCLASS& editor, kov::I32& date);

} // namespace module
