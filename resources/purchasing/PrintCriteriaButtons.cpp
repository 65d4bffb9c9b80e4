/*
 * Adds the five print-criteria buttons on row `y`, each 52 by 16, at x 8, 66, 124, `align_x` and
 * 240. Print is marked as the default button.
 */
#include "resources/purchasing/PrintCriteriaButtons.h"

namespace printing {

void add_print_criteria_buttons(kov::WindowDecl& w, int y, int align_x) {
    using namespace kov::ctl;
    w.add(button("?Preview", {8, y, 52, 16}, "P&review"))
        .add(button("?Print", {66, y, 52, 16}, "  &Print").default_button())
        .add(button("?PDF", {124, y, 52, 16}, " P&DF"))
        .add(button("?Align", {align_x, y, 52, 16}, "&Align"))
        .add(button("?Cancel", {240, y, 52, 16}, "&Cancel"));
}

} // namespace printing
