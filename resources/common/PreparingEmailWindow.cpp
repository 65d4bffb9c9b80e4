/*
 * Declares the modal "Preparing Email" window once, on first call, and returns that same
 * declaration to every caller. It has a caption and no controls, and its system menu is turned
 * off.
 */
#include "resources/common/PreparingEmailWindow.h"

namespace module {

const kov::WindowDecl& PreparingEmailWindow() {
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "PreparingEmailWindow";
        w.caption = "Preparing Email...Please be patient";
        w.at = {0, 0, 200, 20};
        w.font = {"MS Sans Serif", 8, kov::FontRegular};
        w.modal = true;
        w.system_menu = false;
        return w;
    }();
    return decl;
}

} // namespace module
