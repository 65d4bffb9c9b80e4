// Kinds of window controls, numbered as the system's window code tests them (entry 8, button 9,
// list 14, ...), and the small value types every control property uses.
#pragma once

#include <cstdint>

namespace kov {

enum class ControlType : int {
    None = 0,
    Display = 1, // a display string without a use variable (fixed text)
    String = 2,  // a display string of a use variable
    Image = 3,
    Region = 4,
    Line = 5,
    Box = 6,
    Ellipse = 7,
    Entry = 8,
    Button = 9,
    Prompt = 10,
    Option = 11, // an option group; its radio buttons are its children
    Check = 12,
    Group = 13,
    List = 14,
    Combo = 15,
    Spin = 16,
    Text = 17,
    Custom = 18,
    Radio = 21,
    DropList = 33,
    DropCombo = 34,
    Progress = 35,
    Slider = 36,
    Sheet = 37,
    Tab = 38,
    Panel = 39,
    RichText = 40,
};

inline constexpr int type_number(ControlType t) {
    return static_cast<int>(t);
}

// True for controls that can hold the focus (when visible and enabled).
bool takes_focus(ControlType t);
// True for controls whose text the user edits (entry, text, combo, spin, ...).
bool takes_typing(ControlType t);

// A Windows colour value, 00BBGGRRh (blue, green, red bytes); ColourNone = "the default".
using Colour = std::int32_t;
inline constexpr Colour ColourNone = -1;
inline constexpr Colour rgb(int red, int green, int blue) {
    return (blue << 16) | (green << 8) | red;
}

enum class Align : char { Left = 'L', Right = 'R', Centre = 'C', Decimal = 'D' };

// A rectangle in dialog units (a quarter of the average character width across, an eighth of
// the character height down, in the window's font).
struct DluRect {
    int x = 0;
    int y = 0;
    int width = 0; // 0: the control's natural size
    int height = 0;
    bool operator==(const DluRect&) const = default;
};

} // namespace kov
