// The button row every "Message To Print On ..." window has, in tab order: "P&review",
// "  &Print" (the default button), " P&DF", "&Align" and "&Cancel". Positions in dialog units.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace printing {

// The row at `y`; Align stands at `align_x` (the form-B window puts it where Preview is: a
// company sees only one of the two).
void add_print_criteria_buttons(kov::WindowDecl& w, int y, int align_x = 182);

} // namespace printing
