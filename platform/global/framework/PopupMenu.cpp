/*
 * Builds a window without a system menu holding one button per choice, stacked 12 units apart,
 * runs it until a button is accepted or the window closes, and answers that button's 1-based
 * number.
 */
#include "platform/global/framework/PopupMenu.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"

namespace kov {

int popup_menu(const std::vector<std::string>& choices) {
    WindowDecl d;
    d.name = "PopupMenu";
    d.system_menu = false;
    int y = 0;
    for (std::size_t i = 0; i < choices.size(); ++i, y += 12) {
        std::string text = choices[i];
        // Only a leading "~" disables a choice, and it is stripped from the shown text; an empty
        // choice stays enabled.
        const bool disabled = !text.empty() && text.front() == '~';
        if (disabled) text.erase(0, 1);
        ControlDecl b = ctl::button("?Choice" + std::to_string(i + 1), {0, y, 60, 12}, text);
        if (disabled) b.disable();
        d.add(std::move(b));
    }
    // The height is the final y, so three choices give a 60 by 36 window.
    d.at = {0, 0, 60, y};
    Window w(d);
    w.open("PopupMenu");
    int chosen = 0;
    while (w.accept()) {
        if (w.event() != event::Accepted) continue;
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (w.is(w.field(), "?Choice" + std::to_string(i + 1))) chosen = static_cast<int>(i + 1);
        // Accepted events that match no button leave `chosen` at 0 and the loop waiting; closing
        // the window ends accept() with 0 answered.
        if (chosen) w.close();
    }
    return chosen;
}

} // namespace kov
