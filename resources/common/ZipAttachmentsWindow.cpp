/*
 * Declares the modal zipping window once, on first call. It holds a 0-100 progress bar with a text
 * under it that starts as "Zipping", and every caller gets the same declaration.
 */
#include "resources/common/ZipAttachmentsWindow.h"

namespace module {

const kov::WindowDecl& ZipWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "ZipWindow";
        w.caption = "Zipping...";
        w.at = {0, 0, 170, 46};
        w.font = {"MS Sans Serif", 8, kov::FontRegular};
        w.modal = true;
        w.add(progress("?ZipProgress", {10, 8, 150, 10}, 0, 100))
            .add(display("?ZipProgressText", {10, 24, 150, 10}, "Zipping"));
        return w;
    }();
    return decl;
}

} // namespace module
