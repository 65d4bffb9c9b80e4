// The demo company's stock and purchase orders: every item at every location, the vendors'
// PO items for them, and a handful of purchase orders in every status with consistent totals.
// Quantities on order are those of the open and partly received orders' outstanding lines.
#pragma once

#include "platform/runtime/Date.h"

namespace kov::demo {

// How many purchase orders the demo holds.
int demo_order_count();

// Writes items, PO items, headers and lines in one transaction, the orders dated back from
// `today`. Throws std::runtime_error on failure.
void write_demo_inventory_and_orders(DayNumber today);

} // namespace kov::demo
