// The calendar pop-up both libraries export: TAMBRILL as ZT::CALENDARBRESK, VORNEX as
// ZT::CALENDARVORNEX. A small modal window "Calendar" opened on a date (0 or omitted: today);
// answers the date picked, or 0 after Esc or Cancel. It runs its own event loop.
#pragma once

#include <cstdint>
#include <optional>

namespace ZT {

std::int32_t CALENDARBRESK(std::optional<std::int32_t> date);
std::int32_t CALENDARVORNEX(std::optional<std::int32_t> date);

} // namespace ZT
