// Qt key presses as runtime key codes, and which presses a typed control keeps for itself.
#pragma once

#include "platform/runtime/Keys.h"

class QKeyEvent;

namespace kov {

// The runtime's code of a key press (Windows virtual-key number with modifier bits); 0 for a
// press the runtime has no code for (a modifier on its own, a dead key).
KeyCode key_code(const QKeyEvent& event);

// True for presses that edit text or move the caret inside a typed control: characters,
// Backspace, Delete, Left, Right, Home, End (with Shift or Ctrl), the clipboard keys. Everything
// else (Tab, Enter, Esc, Up, Down, access keys, function keys) belongs to the window.
// `multi_line` adds Up, Down, Page Up and Page Down for a multi-line text.
bool is_edit_key(const QKeyEvent& event, bool multi_line);

} // namespace kov
