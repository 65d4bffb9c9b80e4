// The purge window: "Purge Closed Purchase Orders", one location and a range of PO numbers, with
// Preview of the purge list and Purge.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace purge {

const kov::WindowDecl& PurgePurchaseOrdersWindow();

} // namespace purge
