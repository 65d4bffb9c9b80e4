// "Message To Print On PO" of a form-B company: the message and the Preview, Print, PDF,
// Align and Cancel buttons, with the hint for printing a mask. Positions in dialog units.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace printing {

const kov::WindowDecl& CriteriaForPrintingPOWindow();

} // namespace printing
