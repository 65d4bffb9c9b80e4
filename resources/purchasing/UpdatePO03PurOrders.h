// The purchase-order form: the header on the tab "&1) General", the editable line list with its
// column editors and totals, and the small "Saving..." window shown while the lines are written.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace entry {

const kov::WindowDecl& UpdatePO03PurOrders_window();
const kov::WindowDecl& UpdatePO03PurOrders_saving_window();

} // namespace entry
