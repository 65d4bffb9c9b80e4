// The receipt browse: "Post Purchase Order Receipts", the open and partly received headers.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace receipts {

const kov::WindowDecl& BrowsePO03PurchaseOrdersForClosingWindow();

} // namespace receipts
