// The window "Purchase Order Detail Info": one purchase-order line, read-only.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace inquiry {

const kov::WindowDecl& UpdatePO04DetailFormInquiryWindow();

} // namespace inquiry
