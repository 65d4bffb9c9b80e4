/*
 * Declares, once and by reference, the window that takes a message of up to 60 characters (@s60)
 * for generated purchase orders. It has no sheet around it, and the shared print button row and a
 * mask hint follow.
 */
#include "resources/purchasing/CriteriaForPrintingGeneratedPOs.h"

#include "resources/purchasing/PrintCriteriaButtons.h"

namespace entry::generation {

const kov::WindowDecl& CriteriaForPrintingGeneratedPOsWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "CriteriaForPrintingGeneratedPOs";
        w.caption = "Message To Print On Generated PO's";
        w.at = {0, 0, 300, 112};
        w.add(display("?MessageTitle", {14, 12, 220, 10}, "Enter Message to Print on Generated PO's"))
            .add(display("?MessageNote", {14, 24, 120, 10}, "(Up to 60 Characters)"))
            .add(kov::ctl::entry("?MOD:POMSG", {14, 38, 270, 11}, "@s60"));
        // The row goes at y 76 with Align at its default x 182. The hint at y 98 falls below the
        // 16-high buttons, which end at 92.
        printing::add_print_criteria_buttons(w, 76);
        w.add(display("?MaskHint", {8, 98, 284, 10}, "(Select Preview to Print a Mask)"));
        return w;
    }();
    return decl;
}

} // namespace entry::generation
