// The calendar pop-up "Calendar": weekday headers, a 7 x 6 grid of day cells, the highlight
// box, the working date and the month and year buttons (the data library's picker layout).
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace module {

const kov::WindowDecl& CalendarWindow();

} // namespace module
