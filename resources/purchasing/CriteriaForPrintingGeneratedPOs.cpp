#include "resources/purchasing/CriteriaForPrintingGeneratedPOs.h"

namespace entry {

const kov::WindowDecl& CriteriaForPrintingGeneratedPOsWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "CriteriaForPrintingGeneratedPOs";
        w.caption = "Message To Print On Generated PO's";
        w.at = {0, 0, 300, 112};
        w.add(display("?MessageTitle", {14, 12, 220, 10}, "Enter Message to Print on Generated PO's"))
            .add(display("?MessageNote", {14, 24, 120, 10}, "(Up to 60 Characters)"))
            .add(kov::ctl::entry("?MOD:POMSG", {14, 38, 270, 11}, "@s60"))
            .add(button("?Preview", {8, 76, 52, 16}, "P&review"))
            .add(button("?Print", {66, 76, 52, 16}, "  &Print").default_button())
            .add(button("?PDF", {124, 76, 52, 16}, " P&DF"))
            .add(button("?Align", {182, 76, 52, 16}, "&Align"))
            .add(button("?Cancel", {240, 76, 52, 16}, "&Cancel"))
            .add(display("?MaskHint", {8, 98, 284, 10}, "(Select Preview to Print a Mask)"));
        return w;
    }();
    return decl;
}

} // namespace entry
