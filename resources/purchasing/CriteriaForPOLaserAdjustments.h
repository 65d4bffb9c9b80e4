// "Make Adjustments to Form Printing": characters left or right and half lines up or down for
// laser form A, with Prt Invoice, Print Mask, Cancel and Help. Positions in dialog units.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace printing {

const kov::WindowDecl& CriteriaForPOLaserAdjustmentsWindow();

} // namespace printing
