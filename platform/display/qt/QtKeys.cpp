/*
 * Turns Qt key presses into runtime key codes and decides which presses a typed control keeps for
 * itself. base_code maps the bare Qt key to a code without modifiers, and key_code then adds the
 * Shift, Ctrl and Alt bits. is_edit_key works from the Qt key, its modifiers and its text alone
 * and does not use base_code.
 */
#include "platform/display/qt/QtKeys.h"

#include <QKeyEvent>

namespace kov {

namespace {

// Letters and digits are found by their offset from Qt's A and 0 keys, so Qt::Key_C gives
// letter_key('C'). F1 to F12 count up from F1Key, so Key_F3 gives F1Key + 2. Any key not listed
// gives 0.
KeyCode base_code(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return letter_key(static_cast<char>('A' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return letter_key(static_cast<char>('0' + (key - Qt::Key_0)));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return F1Key + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return BSKey;
    case Qt::Key_Tab:
    // Backtab is Qt's key for Shift+Tab; it maps to Tab here, and key_code adds the Shift bit.
    case Qt::Key_Backtab:
        return TabKey;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    case Qt::Key_Escape:
        return EscKey;
    case Qt::Key_Space:
        return SpaceKey;
    case Qt::Key_PageUp:
        return PgUpKey;
    case Qt::Key_PageDown:
        return PgDnKey;
    case Qt::Key_End:
        return EndKey;
    case Qt::Key_Home:
        return HomeKey;
    case Qt::Key_Left:
        return LeftKey;
    case Qt::Key_Up:
        return UpKey;
    case Qt::Key_Right:
        return RightKey;
    case Qt::Key_Down:
        return DownKey;
    case Qt::Key_Insert:
        return InsertKey;
    case Qt::Key_Delete:
        return DeleteKey;
    // Punctuation keys by their US-layout virtual-key numbers.
    case Qt::Key_Semicolon:
        return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 0xBB;
    case Qt::Key_Comma:
        return 0xBC;
    case Qt::Key_Minus:
        return 0xBD;
    case Qt::Key_Period:
        return 0xBE;
    case Qt::Key_Slash:
        return 0xBF;
    default:
        return 0;
    }
}

} // namespace

KeyCode key_code(const QKeyEvent& event) {
    KeyCode k = base_code(event.key());
    // A press with no code stays 0 with no modifier bits, so callers need only test for 0.
    if (k == 0) return 0;
    Qt::KeyboardModifiers m = event.modifiers();
    // The Shift bit is set for Backtab whatever the modifiers report, so Shift+Tab reads the same
    // either way.
    if ((m & Qt::ShiftModifier) || event.key() == Qt::Key_Backtab) k |= ShiftPressed;
    if (m & Qt::ControlModifier) k |= CtrlPressed;
    if (m & Qt::AltModifier) k |= AltPressed;
    return k;
}

bool is_edit_key(const QKeyEvent& event, bool multi_line) {
    // Keypad and group-switch bits are dropped, so a key from the numeric keypad or another
    // keyboard group is judged like the main key. Alt or Meta then hands any press to the window.
    Qt::KeyboardModifiers m = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (m & (Qt::AltModifier | Qt::MetaModifier)) return false;
    int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return multi_line && !(m & Qt::ControlModifier); // Ctrl+Page keys change tabs
    case Qt::Key_Insert:
        // Insert stays in the control only with Shift alone or Ctrl alone; plain Insert and other
        // combinations go to the window.
        return m == Qt::ShiftModifier || m == Qt::ControlModifier; // paste, copy
    default:
        break;
    }
    if (m & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_A:
        case Qt::Key_C:
        case Qt::Key_V:
        case Qt::Key_X:
        case Qt::Key_Z:
        case Qt::Key_Y:
            // Ctrl with A, C, V, X, Z or Y stays in the control only when Ctrl is alone or joined
            // by Shift alone, as in Ctrl+Shift+Z. Any other Ctrl press belongs to the window.
            return m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier);
        default:
            return false;
        }
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
        key == Qt::Key_Escape)
        return false;
    // The remaining keys edit only when they type a printable character. A press with empty or
    // non-printing text goes to the window.
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace kov
