// The two "Attention!" windows that ask how to go on with a purchase order received short: the
// close window (Close PO, Do Partial Receipt, Return to PO For Review) and its partial-receipt
// counterpart.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace receipts {

const kov::WindowDecl& DoubleCheckACloseWindow();
const kov::WindowDecl& DoubleCheckAPartialWindow();

} // namespace receipts
