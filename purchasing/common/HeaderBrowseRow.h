// The banding of the purchase-order lists: every other row of the header browses (entry,
// inquiry, receipts, closed lookup) and of the inquiry form's lines takes this background.
#pragma once

#include "platform/runtime/ControlType.h"

namespace purchasing {

// The background of every other row of the purchase-order browses.
inline constexpr kov::Colour Band = 0xF3F2EB;

} // namespace purchasing
