// The window of the read-only purchase-order inquiry form: the header on one tab, the lines in a
// list, the totals, and Detail Info for the line selected.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace inquiry {

const kov::WindowDecl& UpdatePO03PurOrdersForInquiryWindow();

} // namespace inquiry
