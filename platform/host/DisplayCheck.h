// Whether the suite has a screen to show its windows on, asked before Qt is started (Qt ends
// the process when it finds none).
#pragma once

#include <string>
#include <string_view>

namespace kov::host {

// "" when the Qt platform has what it needs: X (the default, or QT_QPA_PLATFORM=xcb) needs
// DISPLAY, Wayland WAYLAND_DISPLAY; other platforms (offscreen, vnc, ...) need neither. Else
// what the person should do. Arguments are the environment's values ("" when unset).
std::string missing_display(std::string_view platform, std::string_view display, std::string_view wayland);
// The same, from the process's environment.
std::string missing_display();

} // namespace kov::host
