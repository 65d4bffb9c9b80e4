// Where a window stands on screen, as the INI class stores and restores it under a procedure's
// name. Positions are in dialog units of the window's font, so a stored place survives a change
// of screen resolution.
#pragma once

namespace kov {

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
    bool operator==(const WindowPlacement&) const = default;
};

} // namespace kov
