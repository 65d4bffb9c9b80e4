// The declaration of a window: caption, size and place in dialog units, font, icon, timer and
// modality, and its controls in tab order. Written once in resources/<module>/ as const data and
// opened by procedures as often as they like; run state lives in the Window.
#pragma once

#include "platform/runtime/ControlDecl.h"
#include "platform/runtime/FontMetrics.h"

#include <string>
#include <vector>

namespace kov {

struct WindowDecl {
    std::string name; // the structure's name ("QuickWindow", "ProgressWindow")
    std::string caption;
    DluRect at; // x, y may be 0: centred
    FontSpec font{"MS Sans Serif", 8, FontRegular};
    std::string icon;
    int timer = 0;     // hundredths of a second between timer events; 0 = none
    bool modal = true; // blocks the other windows of its thread while open
    bool system_menu = true;
    bool resizable = false;
    bool maximizable = false;
    bool centred = true;
    std::vector<ControlDecl> controls; // window controls in tab order, then toolbar controls

    WindowDecl& add(ControlDecl c) {
        controls.push_back(std::move(c));
        return *this;
    }
};

} // namespace kov
