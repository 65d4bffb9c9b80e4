// "Message To Print On PO" of a form-A company: the message, the e-mail options and the
// Preview, Print, PDF, Align and Cancel buttons. Positions in dialog units.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace printing {

const kov::WindowDecl& CriteriaForPrintingPOEmailWindow();

} // namespace printing
