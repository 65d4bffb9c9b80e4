// The window of "Purchase Order Inquiry": the "PO's To Display:" drop list and four tabs, each
// with its locator entry, over one list of purchase-order headers.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace inquiry {

const kov::WindowDecl& BrowsePO03PurchaseOrdersForInquiry_window();

} // namespace inquiry
