/*
 * Declares once, in a function-local static, the form-B Message To Print On PO window. It has a
 * one-tab sheet holding the @s60 message entry, the shared print row, and a hint on printing a
 * single page as a mask.
 */
#include "resources/purchasing/CriteriaForPrintingPO.h"

#include "resources/purchasing/PrintCriteriaButtons.h"

namespace printing {

const kov::WindowDecl& CriteriaForPrintingPOWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "CriteriaForPrintingPO";
        w.caption = "Message To Print On PO";
        w.at = {0, 0, 300, 112};
        w.add(sheet("?Sheet1", {4, 4, 292, 66}))
            .add(tab("?Tab1", "Tab 1").in("?Sheet1"))
            .add(display("?MessageTitle", {14, 24, 200, 10}, "Enter Message to Print on PO").in("?Tab1"))
            .add(display("?MessageNote", {14, 36, 120, 10}, "(Up to 60 Characters)").in("?Tab1"))
            .add(entry("?MOD:POMSG", {14, 50, 270, 11}, "@s60").in("?Tab1"));
        // Passing 8 puts Align at the same x as Preview, so both use the slot at (8, 76). Per the
        // helper's header, a company sees only one of the two buttons.
        add_print_criteria_buttons(w, 76, 8);
        w.add(display("?MaskHint", {8, 98, 284, 10}, "(Select Preview and Print Only One Page for a Mask)"));
        return w;
    }();
    return decl;
}

} // namespace printing
