// The purchase-order form: the header on the tab "&1) General", the editable line list with its
// column editors and totals, and the small "Saving..." window shown while the lines are written.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace entry {

const kov::WindowDecl& UpdatePO03PurOrdersWindow();
const kov::WindowDecl& UpdatePO03PurOrdersSavingWindow();

} // namespace entry
