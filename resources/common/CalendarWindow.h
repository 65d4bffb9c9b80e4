// The calendar pop-up: weekday headers, a 7 x 6 grid of day cells (37 can hold a day), the
// highlight box, the working date and the month and year buttons.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace module {

inline constexpr int CalendarDayCells = 37;
// Grid geometry in dialog units: column and row origins and the step between them.
inline constexpr int CalendarLeft = 5;
inline constexpr int CalendarTop = 27;
inline constexpr int CalendarStep = 12;

const kov::WindowDecl& CalendarWindow();

} // namespace module
