// A copy of a window's whole visible state, made on the procedure's thread each time the
// procedure waits for input. Displays draw from it (on whatever thread they like) and never
// touch the live Window, so nothing is shared between the procedure and the screen.
#pragma once

#include "platform/runtime/ControlState.h"
#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/WindowPlacement.h"

#include <optional>
#include <string>
#include <vector>

namespace kov {

struct ListCell {
    std::string text; // formatted with the column's picture
    Colour text_colour = ColourNone;
    Colour background = ColourNone;
    Colour selected_text = ColourNone;
    Colour selected_background = ColourNone;
    int icon = 0;
    std::optional<FontSpec> font; // from the cell's style
    bool operator==(const ListCell&) const = default;
};

// What a procedure drew on the window's own surface, behind its controls: a filled box with its
// border, or a text, in dialog units. A text stands at its top-left corner.
struct WindowDrawing {
    enum class Kind { Box, Text };
    Kind kind = Kind::Box;
    DluRect at;
    Colour pen = ColourNone;  // the box's border, the text's colour
    Colour fill = ColourNone; // the box's inside
    std::string text;
    bool operator==(const WindowDrawing&) const = default;
};

struct ControlSnapshot {
    ControlState state;
    bool visible = false; // shown on screen: not hidden, its parents shown, its tab the sheet's current
    bool enabled = false; // not disabled, nor any parent
    std::vector<std::vector<ListCell>> rows; // lists: every row, one cell per column
};

struct WindowSnapshot {
    std::string procedure;
    std::string name;
    std::string caption;
    FontSpec font;
    WindowPlacement placement;
    bool modal = true;
    int timer = 0;
    int focus = 0;
    // Counts the procedure's selects (Window::select): a display selects the focused entry's
    // whole text each time it grows, even when the focus did not move, so what the person types
    // next replaces a refused text instead of being appended to it.
    unsigned selects = 0;
    // Counts the closes the procedure turned down (Window::cancel_close), e.g. when the person
    // kept unsaved work: a display that asked the window to close learns that it stays.
    unsigned close_refusals = 0;
    bool busy = false;
    std::vector<ControlSnapshot> controls;
    std::vector<WindowDrawing> drawings; // in the order drawn, the latest on top

    // The control with this number or id; nullptr when there is none.
    const ControlSnapshot* find(int number) const;
    const ControlSnapshot* find(std::string_view id) const;
};

} // namespace kov
