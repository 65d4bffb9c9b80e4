/*
 * Declares once, by reference, the form-A Message To Print On PO window. Its one tab holds a
 * message group with the @s60 entry and an Email Options group. That group has a check storing Y
 * or N in MOD:EMAILPDF and an @s100 address entry, and the shared print row follows the sheet.
 */
#include "resources/purchasing/CriteriaForPrintingPOEmail.h"

#include "resources/purchasing/PrintCriteriaButtons.h"

namespace printing {

const kov::WindowDecl& CriteriaForPrintingPOEmailWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "CriteriaForPrintingPOEmail";
        w.caption = "Message To Print On PO";
        w.at = {0, 0, 300, 150};
        w.add(sheet("?Sheet1", {4, 4, 292, 118}))
            .add(tab("?Tab1", "Tab 1").in("?Sheet1"))
            .add(group("?MessageGroup", {12, 22, 276, 40}, "Enter Message to Print on PO").in("?Tab1"))
            .add(display("?MessageNote", {20, 32, 120, 10}, "(Up to 60 Characters)").in("?Tab1"))
            .add(entry("?MOD:POMSG", {20, 44, 260, 11}, "@s60").in("?Tab1"))
            .add(group("?EmailGroup", {12, 68, 276, 48}, "Email Options").in("?Tab1"))
            .add(check("?MOD:EMAILPDF", {20, 80, 80, 10}, " Email on PDF").values("Y", "N").in("?Tab1"))
            .add(prompt("?EmailPrompt", {20, 96, 60, 10}, "To Email Address").in("?Tab1"))
            .add(entry("?MOD:EMAILADDRESS", {82, 95, 198, 11}, "@s100").in("?Tab1"));
        // The row goes at y 128, below the sheet that ends at 122 (4 + 118). Align keeps its
        // default x 182, apart from Preview at 8. The 150-high window leaves 6 units under the
        // 16-high buttons.
        add_print_criteria_buttons(w, 128);
        return w;
    }();
    return decl;
}

} // namespace printing
