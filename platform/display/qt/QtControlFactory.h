// Picks the widget family for each kind of control.
#pragma once

#include "platform/display/qt/QtControl.h"

#include <memory>

namespace kov {

// A control for the snapshot's kind; tabs (drawn by their sheet) get one without a widget.
std::unique_ptr<QtControl> make_qt_control(QtControlHost& host, const ControlSnapshot& state);

} // namespace kov
