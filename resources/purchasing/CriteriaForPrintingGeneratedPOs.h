// "Message To Print On Generated PO's": the message printed on each generated purchase order
// and how they are printed (Preview, Print, PDF), Align for form A, Cancel, and the mask hint.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace entry::generation {

const kov::WindowDecl& CriteriaForPrintingGeneratedPOsWindow();

} // namespace entry::generation
