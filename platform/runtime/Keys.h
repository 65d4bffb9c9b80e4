// Key codes of the runtime: what a procedure reads from keycode(), registers as an alert and
// hands to press_key(). A code is a Windows virtual-key number in the low byte with modifier
// bits above it, so a display can build one from any keyboard without a lookup table; mouse
// presses use the mouse-button numbers, with a bit of their own for a double press.
#pragma once

namespace kov {

using KeyCode = int;

inline constexpr KeyCode ShiftPressed = 0x100;
inline constexpr KeyCode CtrlPressed = 0x200;
inline constexpr KeyCode AltPressed = 0x400;
inline constexpr KeyCode DoublePress = 0x800; // mouse only: the second press of a double-click

inline constexpr KeyCode key_base(KeyCode k) {
    return k & 0xFF;
}
inline constexpr bool has_shift(KeyCode k) {
    return (k & ShiftPressed) != 0;
}
inline constexpr bool has_ctrl(KeyCode k) {
    return (k & CtrlPressed) != 0;
}
inline constexpr bool has_alt(KeyCode k) {
    return (k & AltPressed) != 0;
}

// Mouse buttons.
inline constexpr KeyCode MouseLeft = 0x01;
inline constexpr KeyCode MouseRight = 0x02;
inline constexpr KeyCode MouseCenter = 0x04;
inline constexpr KeyCode MouseLeft2 = MouseLeft | DoublePress;
inline constexpr KeyCode MouseRight2 = MouseRight | DoublePress;
inline constexpr bool is_mouse_key(KeyCode k) {
    return key_base(k) == MouseLeft || key_base(k) == MouseRight || key_base(k) == MouseCenter;
}

// Keys.
inline constexpr KeyCode BSKey = 0x08;
inline constexpr KeyCode TabKey = 0x09;
inline constexpr KeyCode EnterKey = 0x0D;
inline constexpr KeyCode ShiftKey = 0x10 | ShiftPressed; // the Shift key itself, as Windows reports it
inline constexpr KeyCode CtrlKey = 0x11 | CtrlPressed;
inline constexpr KeyCode EscKey = 0x1B;
inline constexpr KeyCode SpaceKey = 0x20;
inline constexpr KeyCode PgUpKey = 0x21;
inline constexpr KeyCode PgDnKey = 0x22;
inline constexpr KeyCode EndKey = 0x23;
inline constexpr KeyCode HomeKey = 0x24;
inline constexpr KeyCode LeftKey = 0x25;
inline constexpr KeyCode UpKey = 0x26;
inline constexpr KeyCode RightKey = 0x27;
inline constexpr KeyCode DownKey = 0x28;
inline constexpr KeyCode InsertKey = 0x2D;
inline constexpr KeyCode DeleteKey = 0x2E;
inline constexpr KeyCode F1Key = 0x70;
inline constexpr KeyCode F2Key = 0x71;
inline constexpr KeyCode F3Key = 0x72;
inline constexpr KeyCode F4Key = 0x73;
inline constexpr KeyCode F5Key = 0x74;
inline constexpr KeyCode F6Key = 0x75;
inline constexpr KeyCode F7Key = 0x76;
inline constexpr KeyCode F8Key = 0x77;
inline constexpr KeyCode F9Key = 0x78;
inline constexpr KeyCode F10Key = 0x79;
inline constexpr KeyCode F11Key = 0x7A;
inline constexpr KeyCode F12Key = 0x7B;

// A letter or digit key: letter_key('H') is the H key (upper-case letters, '0'-'9').
inline constexpr KeyCode letter_key(char c) {
    return static_cast<unsigned char>(c);
}

inline constexpr KeyCode ShiftTab = TabKey | ShiftPressed;
inline constexpr KeyCode ShiftEnter = EnterKey | ShiftPressed;
inline constexpr KeyCode CtrlPgUp = PgUpKey | CtrlPressed;
inline constexpr KeyCode CtrlPgDn = PgDnKey | CtrlPressed;
inline constexpr KeyCode CtrlHome = HomeKey | CtrlPressed;
inline constexpr KeyCode CtrlEnd = EndKey | CtrlPressed;
inline constexpr KeyCode CtrlH = 'H' | CtrlPressed;

// The access key of a label: the character after the first single "&" ("&Yes" -> 'Y'), upper
// case; 0 when there is none ("&&" is a literal ampersand).
char access_character(const char* label, unsigned long length);

} // namespace kov
