// What the demo company adds for trying receipts and the purge: an open order for three of the
// serialised drill, one of whose serial numbers is already on file (typing it is refused); a run
// of MAIN's PO numbers holding closed and void orders with an open one among them (the purge
// takes the closed and void ones and leaves the open one); the inventory company's audit
// accounts, which a location without its own accounts falls back on.
#pragma once

#include "platform/runtime/Date.h"

namespace kov::demo {

inline constexpr const char* DemoSerialPONumber = "00004001";
inline constexpr const char* DemoSerialOnFile = "DR18-0001";
inline constexpr const char* DemoFirstPurgePONumber = "00003001";
inline constexpr const char* DemoLastPurgePONumber = "00003006";

void write_demo_receipts(DayNumber today);

} // namespace kov::demo
