// A small pop-up menu: the choices as buttons of a window without a caption, shown where the
// person pressed the right mouse button. Esc or the close box chooses nothing.
#pragma once

#include <string>
#include <vector>

namespace kov {

// `choices` as the menu shows them ("&Insert"); a leading "~" shows a choice disabled. Answers
// the 1-based number of the choice taken, 0 for none. The window's name is "PopupMenu" and its
// buttons are "?Choice1", "?Choice2", ...
int popup_menu(const std::vector<std::string>& choices);

} // namespace kov
