// Fitting a list column to its contents when the person double-clicks the column's right border
// (the spot where the column is dragged wider).
//
// A browse's window owns one: its INIT registers the list (AddListBox), its TAKEEVENT offers each
// event to TakeEvent right after the key navigation and treats 1 as consumed, and its KILL calls
// Kill. Widths are in the window's dialog units, measured by the runtime's one font-metrics
// service in the list's font (or a cell's style font); no control is created to measure with.
//
// Living with the key navigation on one list. AddListBox registers the double-click in the list's
// alert slot 255, and the key navigation registers Left in that same slot. Neither registration
// may push the other out, so:
//   - the key navigation, finding slot 255 taken, moves the double-click to the highest free slot
//     below its own (248 downward) before it puts Left there;
//   - AddListBox, finding slot 255 already taken by another key (the navigation ran first), puts
//     the double-click in the highest free slot below 249 instead.
// TakeEvent asks only whether the double-click is alerted on the list, never in which slot, so the
// column sizing works in either order of set-up, and Left keeps moving the focus back. A
// double-click on a row (not on a border) is left to the browse, which selects or changes.
#pragma once

#include "platform/runtime/Queue.h"

#include <cstdint>

namespace kov {
class ListSource;
class Window;
} // namespace kov

namespace module {

struct AutoSizeListBoxRow {
    int AUTOSIZELISTBOXCONTROL = 0;                        // the list control
    const kov::ListSource* AUTOSIZELISTBOXQUEUE = nullptr; // its rows
};

class AutoSizeListBoxClass {
public:
    std::uint8_t INITIALIZED = 0;
    kov::Queue<AutoSizeListBoxRow> QUEUEAUTOSIZELISTBOX;
    int STRINGCONTROL = 0; // no measuring control is needed: the font-metrics service measures

    // Once only (again after Kill).
    void Init();
    // Registers the list (once) and alerts the double-click on it; calls Init when needed. The
    // rows are the list's bound source when `rows` is null.
    void AddListBox(int list, const kov::ListSource* rows = nullptr);
    // 1 when the current event was a double-click on a registered list's column border and the
    // column was fitted.
    std::uint8_t TakeEvent();
    // Fits column `column` (1-based) of `list` to its header and its widest cell.
    void FitColumn(int list, int column);
    void Kill();

    // The window worked on; without one, the calling thread's current window.
    void use_window(kov::Window* window) { window_ = window; }

private:
    kov::Window* target() const;
    const AutoSizeListBoxRow* registered(int list) const;
    kov::Window* window_ = nullptr;
};

} // namespace module
