// Whether the suite has a screen to show its windows on, asked before Qt is started (Qt ends
// the process when it finds none).
#pragma once

#include <string>

namespace kov::host {

// "" when there is a display (DISPLAY or WAYLAND_DISPLAY is set, or QT_QPA_PLATFORM chooses a
// platform); else what the person should do.
std::string missing_display();

} // namespace kov::host
