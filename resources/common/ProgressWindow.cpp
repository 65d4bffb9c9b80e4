/*
 * Declares the report procedures' modal progress window once, on first call. It has a 0-100 bar,
 * the spinner, the user's text, the percentage and Cancel, and its timer is set to 1.
 */
#include "resources/common/ProgressWindow.h"

namespace module {

const kov::WindowDecl& ProgressWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "ProgressWindow";
        w.caption = "Progress...";
        w.at = {0, 0, 142, 59};
        w.font = {"MS Sans Serif", 8, kov::FontRegular};
        w.timer = 1;
        w.modal = true;
        // The spinner and the user's text share one rectangle at the top, and the percentage sits
        // below the bar.
        w.add(progress("?PROGRESS:THERMOMETER", {15, 15, 111, 12}, 0, 100))
            .add(display("?SPINNER:CTL", {0, 3, 141, 10}, ""))
            .add(display("?PROGRESS:USERSTRING", {0, 3, 141, 10}, ""))
            .add(display("?PROGRESS:PCTTEXT", {0, 30, 141, 10}, ""))
            .add(button("?PROGRESS:CANCEL", {45, 42, 50, 15}, "Cancel"));
        return w;
    }();
    return decl;
}

} // namespace module
