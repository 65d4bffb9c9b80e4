// What purchase-order generation works from in the demo: the item classes and a few
// requisitions at two locations, each for an item its vendor supplies there, due over the
// coming weeks.
#pragma once

#include "platform/runtime/Date.h"

namespace kov::demo {

// Writes the classes and requisitions in one transaction. Throws std::runtime_error.
void write_demo_requisitions(DayNumber today);

} // namespace kov::demo
