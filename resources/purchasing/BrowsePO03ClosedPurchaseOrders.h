// The closed-PO lookup: "Closed/Void Purchase Orders", the headers a purge may remove.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace receipts {

const kov::WindowDecl& BrowsePO03ClosedPurchaseOrdersWindow();

} // namespace receipts
