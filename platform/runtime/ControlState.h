// The run-time properties of one control: what procedures read and set while a window is open
// and what displays draw. Plain data, copied whole into each snapshot a display receives.
#pragma once

#include "platform/runtime/ControlList.h"
#include "platform/runtime/ControlType.h"
#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/Keys.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kov {

inline constexpr int AlertSlots = 255;

struct ControlState {
    int number = 0; // 1, 2, ... in declaration order; toolbar twins 1000 above their twin
    ControlType type = ControlType::None;
    std::string id;
    int parent = 0; // number of the sheet, tab, group or option holding it (0 = window)
    DluRect at;

    std::string text; // labels: the caption; typed controls: the screen text (Windows-1252)
    std::string picture;
    std::string tip;
    std::string icon;
    std::optional<FontSpec> font; // none: the window's font
    Colour text_colour = ColourNone;
    Colour background = ColourNone;
    Colour selected_text = ColourNone;
    Colour selected_background = ColourNone;

    bool hidden = false;
    bool disabled = false;
    bool read_only = false;
    bool password = false;
    bool required = false;
    bool upper = false;
    bool single_line = false;
    bool is_default = false;
    bool skip = false;
    bool immediate = false;
    bool always_accept = false; // raise Accepted whenever the focus leaves it
    bool changed = false;       // the screen text was edited since it was last displayed or taken
    // Buttons that act without the focused field's check (Cancel, Help, a close button): a press
    // leaves the focus and the field's text where they are and raises no Accepted for the field,
    // so a value the field refuses never keeps the person in the window.
    bool skips_field_check = false;
    // The field's name in messages ("Quantity"); empty: the prompt declared before it.
    std::string name;

    // Check boxes, radios.
    std::string true_value = "1";
    std::string false_value = "0";
    std::string value;    // radios: the value their option takes
    bool checked = false; // check boxes: ticked; radios: the option holds their value

    // Drop lists, combos, spins, progress bars, sheets.
    std::vector<std::string> choices;
    int range_low = 0;
    int range_high = 100;
    int step = 1;
    int progress = 0; // progress bars: the value shown
    int tab = 0;      // sheets: the tab shown (1-based); tabs: their position in the sheet

    // Lists and drop lists.
    ListFormat format; // column widths change at run time
    int selection = 0; // the selected row (1-based, 0 = none)
    int top_row = 1;   // first row shown
    // A browse's list holds one page of its order: where that page stands in the order, 0 (at
    // the top) to 100 (at the bottom), for its scroll bar; -1 for a list that holds all its rows.
    int thumb = -1;

    // Alerts: slot n (1..255) holds a key, 0 when free.
    std::array<KeyCode, AlertSlots> alerts{};

    bool alerted(KeyCode k) const {
        for (KeyCode a : alerts)
            if (a == k && a != 0) return true;
        return false;
    }
};

} // namespace kov
