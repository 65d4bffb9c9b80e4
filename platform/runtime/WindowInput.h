// What a person does to a window, as a display reports it. Displays push inputs from any thread
// (Window::push_input); the window applies them one at a time on its procedure's thread when
// the procedure waits for its next event, in the order they came. So an edit always reaches the
// model before any later key or click of the same window, and type-ahead lands where the
// previous handler left the focus.
#pragma once

#include "platform/runtime/Keys.h"

#include <string>

namespace kov {

struct WindowInput {
    enum class Kind {
        Key,       // a key or mouse press on the focused control (mouse: at x, y)
        Text,      // the whole text of a typed control is now `text` (UTF-8)
        Click,     // a mouse press on `control` at x, y; buttons are pressed, checks toggled
        Focus,     // the person moved the focus to `control` (mouse or access key)
        PickRow,   // a list row or drop-list entry was chosen (`row`, 1-based); key = MouseLeft2 for a double
                   // press
        SelectTab, // a sheet's tab `row` was chosen
        Scroll,    // a list's scroll bar: key = PgUpKey/PgDnKey/UpKey/DownKey/CtrlHome/CtrlEnd, or 0
                   // when its thumb was dragged to y (0 top .. 100 bottom)
        ColumnWidth, // a list column `column` was dragged to width x
        Drop,        // `text` was dropped on `control`
        Close,       // the window's close box or the system menu's Close
        Maximize, // the window was maximised; width, height: the room it has now (dialog units, 0: unknown)
        Restore,
        Move,    // the window was moved or sized to x, y, width, height (dialog units)
        Toolbar, // a button of the suite frame's toolbar; key = the key it stands for (CtrlHome: first)
    };

    Kind kind = Kind::Key;
    int control = 0; // 0: the focused control
    KeyCode key = 0;
    std::string text;
    int row = 0;
    int column = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static WindowInput press(KeyCode k) {
        WindowInput i;
        i.key = k;
        return i;
    }
    static WindowInput type(int control, std::string utf8) {
        WindowInput i;
        i.kind = Kind::Text;
        i.control = control;
        i.text = std::move(utf8);
        return i;
    }
    static WindowInput click(int control, int x = 0, int y = 0, KeyCode k = MouseLeft) {
        WindowInput i;
        i.kind = Kind::Click;
        i.control = control;
        i.key = k;
        i.x = x;
        i.y = y;
        return i;
    }
    static WindowInput focus(int control) {
        WindowInput i;
        i.kind = Kind::Focus;
        i.control = control;
        return i;
    }
    static WindowInput pick_row(int control, int row, KeyCode k = MouseLeft) {
        WindowInput i;
        i.kind = Kind::PickRow;
        i.control = control;
        i.key = k;
        i.row = row;
        return i;
    }
    static WindowInput select_tab(int sheet, int tab) {
        WindowInput i;
        i.kind = Kind::SelectTab;
        i.control = sheet;
        i.row = tab;
        return i;
    }
    // A frame toolbar button: reaches the window as a Toolbar event whatever control has the
    // focus (a list keeps its own PgUp, the button still pages the records).
    static WindowInput toolbar(KeyCode stands_for) {
        WindowInput i;
        i.kind = Kind::Toolbar;
        i.key = stands_for;
        return i;
    }
    static WindowInput close() {
        WindowInput i;
        i.kind = Kind::Close;
        return i;
    }
};

} // namespace kov
