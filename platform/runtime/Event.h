// Event numbers of the accept loop and the record of one event.
//
// A few numbers are fixed because the system's own code tests them by number (257 a control
// gained the focus, 21 a sheet is about to change tab, 563 maximised, 1023 the refresh event
// procedures post, 1024 and up their own events); the rest only have to be distinct.
#pragma once

#include "platform/runtime/Keys.h"

namespace kov {

namespace event {
// Events of one control (field() names it).
inline constexpr int Accepted = 1;     // the control's value was taken (typed and left, pressed, picked)
inline constexpr int NewSelection = 2; // a list, drop list, option or sheet chose another entry
inline constexpr int ScrollUp = 3;     // a list was asked to move one row before its first loaded row
inline constexpr int ScrollDown = 4;   // ... one row after its last
inline constexpr int PageUp = 5;       // ... one page back
inline constexpr int PageDown = 6;     // ... one page on
inline constexpr int ScrollTop = 7;    // ... to the first record
inline constexpr int ScrollBottom = 8; // ... to the last record
inline constexpr int Locate = 9;       // a list was asked to show a given position
inline constexpr int ScrollDrag = 10;  // a list's scroll bar was dragged (mouse_y() is 0..100)
inline constexpr int Dragging = 17;
inline constexpr int Drop = 18;         // something was dropped on the control (drop_text())
inline constexpr int TabChanging = 21;  // a sheet is about to show another tab
inline constexpr int DroppingDown = 22; // a drop list or combo is about to open its list
inline constexpr int Selected = 257;    // the control gained the focus
inline constexpr int Rejected = 258;    // typed text does not fit the control's picture
inline constexpr int AlertKey = 259;    // an alerted key or mouse press (keycode(), mouse_x/y())

// Events of the window (field() is 0).
inline constexpr int CloseWindow = 513; // the window is asked to close; cancel_close() keeps it
inline constexpr int OpenWindow = 515;  // the first event of every window
inline constexpr int Timer = 516;       // idle event of a window with a timer
inline constexpr int Moved = 517;
inline constexpr int Sized = 518;
inline constexpr int Restored = 519;
inline constexpr int Iconized = 520;
inline constexpr int Completed = 521;
inline constexpr int GainFocus = 522;
inline constexpr int LoseFocus = 523;
inline constexpr int Maximized = 563;
inline constexpr int Toolbar = 564;  // a frame toolbar button; keycode() is the key it stands for
inline constexpr int Refresh = 1023; // posted by procedures to redraw their styling
inline constexpr int User = 1024;    // first of the procedures' own events

// True for events that name a control.
inline constexpr bool is_field_event(int e) {
    return e > 0 && e < 512;
}
} // namespace event

// One event as the accept loop hands it to the procedure.
struct EventRecord {
    int number = 0;  // event::...
    int control = 0; // control number for field events, 0 for window events
    KeyCode key = 0; // AlertKey: the key or mouse press; else the last key pressed
    int mouse_x = 0; // position of the last mouse press, dialog units from the window's
    int mouse_y = 0; //   client origin
    int column = 0;  // list presses: the column under the mouse (0 none)
    int row = 0;     // list presses: the row under the mouse (0 none)
    int zone = 0;    // list presses: 1 on a column's right border (its resize zone), else 0
};

} // namespace kov
