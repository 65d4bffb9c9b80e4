// The open quantity of a purchase-order line: ordered less received so far, never below 0, at
// the four places the line stores (forms that show it with two places round only for display).
// One rule for every procedure that receives, closes or counts what is still on order.
#pragma once

#include "platform/global/data/files/PO04PODetail.h"
#include "platform/runtime/Decimal.h"

namespace purchasing {

inline kov::Decimal<11, 4> open_quantity(const PO04PODetailRecord& line) {
    kov::Num open = line.QTYORDER.num() - line.QTYRECEIVED.num();
    return open < kov::Num(0) ? kov::Decimal<11, 4>() : kov::Decimal<11, 4>(open);
}

} // namespace purchasing
