/*
 * Declares the Make Adjustments to Form Printing window once, in a lambda-initialized
 * function-local static, and returns it by reference. A single-tab sheet holds two @n-7 entries,
 * MOD:COLLEFT and MOD:LINEUP. The two notes below them say which direction the sign of each value
 * chooses. Four buttons sit in a row under the sheet.
 */
#include "resources/purchasing/CriteriaForPOLaserAdjustments.h"

namespace printing {

const kov::WindowDecl& CriteriaForPOLaserAdjustmentsWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "CriteriaForPOLaserAdjustments";
        w.caption = "Make Adjustments to Form Printing";
        w.at = {0, 0, 250, 120};
        // Plain entry is unambiguous here because the namespace is printing. The buttons stand at
        // x 6, 66, 126 and 186, a step of 60, so the last ends at 242 inside the 250-wide window.
        // Their row at y 98 clears the sheet, which ends at 92.
        w.add(sheet("?Sheet1", {4, 4, 242, 88}))
            .add(tab("?Tab1", "Tab 1").in("?Sheet1"))
            .add(group("?AdjustGroup", {10, 20, 230, 66}, "").in("?Tab1"))
            .add(prompt("?ColLeftPrompt", {16, 30, 160, 10}, "Number Of Characters to the Left or Right:")
                     .in("?Tab1"))
            .add(entry("?MOD:COLLEFT", {180, 29, 40, 11}, "@n-7").in("?Tab1"))
            .add(prompt("?LineUpPrompt", {16, 46, 160, 10}, "Number of Half Lines Up or Down:").in("?Tab1"))
            .add(entry("?MOD:LINEUP", {180, 45, 40, 11}, "@n-7").in("?Tab1"))
            .add(display("?NegativeNote", {16, 62, 200, 10}, "Negative Numbers = Left/Up").in("?Tab1"))
            .add(display("?PositiveNote", {16, 72, 200, 10}, "Positive Numbers = Right/Down").in("?Tab1"))
            .add(button("?PrtInvoice", {6, 98, 56, 16}, "&Prt Invoice"))
            .add(button("?PrintMask", {66, 98, 56, 16}, "Print &Mask"))
            .add(button("?Cancel", {126, 98, 56, 16}, "&Cancel"))
            .add(button("?Help", {186, 98, 56, 16}, "&Help"));
        return w;
    }();
    return decl;
}

} // namespace printing
