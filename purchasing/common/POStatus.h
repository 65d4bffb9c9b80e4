// The purchase-order status codes and the legend text every browse shows for them.
#pragma once

#include <string_view>

namespace purchasing {

// "Open/PO has not been printed" for N, ... "Void/PO Cancelled" for V; empty for any other code.
std::string_view StatusLegend(std::string_view code);

// N and O: open; Q and P: partly received.
bool IsOpenStatus(std::string_view code);
bool IsPartialStatus(std::string_view code);

} // namespace purchasing
