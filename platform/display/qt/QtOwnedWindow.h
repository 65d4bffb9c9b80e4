// The kind of top-level widget a window of ours is. One over another window (the calendar over
// its criteria window, a form over its browse, the previewer over the window that ran the
// report) is a dialog of it: the window system keeps it above its owner (on X the window
// manager is told whose transient it is), so the owner cannot come up over it and sit there
// taking nothing. It keeps the buttons every window has.
#pragma once

#include <QWidget>

namespace kov {

inline Qt::WindowFlags window_flags(const QWidget* owner) {
    if (!owner) return Qt::Window;
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
           Qt::WindowCloseButtonHint;
}

} // namespace kov
