// The window of "Purchase Order Inquiry": the "PO's To Display:" drop list and four tabs, each
// with its locator entry, over one list of purchase-order headers.
#pragma once

#include "platform/runtime/WindowDecl.h"

#include <string>
#include <vector>

namespace inquiry {

// `display_choices` are the drop list's values, in the order it offers them.
kov::WindowDecl BrowsePO03PurchaseOrdersForInquiryWindow(std::vector<std::string> display_choices);

} // namespace inquiry
