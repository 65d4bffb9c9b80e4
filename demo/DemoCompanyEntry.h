// What the demo company adds for trying purchase-order entry: an inventory item no vendor has as
// a PO item (the line takes its description with a warning), a PO item without a last cost (the
// line's cost falls back to the item's last cost), and a PO counter two numbers short of
// 99999999, so a person sees the counter run over to 00000000.
#pragma once

namespace kov::demo {

inline constexpr const char* DemoNearFullPONumber = "99999998";

void write_demo_entry_extras();

} // namespace kov::demo
