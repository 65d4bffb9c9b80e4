// "Purchase Order Detail Information": the unit and the three description lines of one PO line.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace entry {

const kov::WindowDecl& UpdatePO04DetailFormWindow();

} // namespace entry
