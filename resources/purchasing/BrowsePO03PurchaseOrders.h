// The window of "Enter/Modify Purchase Orders": four tabs, each with its locator entry, over one
// list of purchase-order headers.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace entry {

const kov::WindowDecl& BrowsePO03PurchaseOrdersWindow();

} // namespace entry
