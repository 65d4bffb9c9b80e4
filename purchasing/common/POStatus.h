// The purchase-order status codes and the legend text every browse shows for them.
#pragma once

#include <string_view>

namespace purchasing {

// "Open/PO has not been printed" for N, ... "Void/PO Cancelled" for V; empty for any other code.
std::string_view status_legend(std::string_view code);

// N and O: open; Q and P: partly received.
bool is_open_status(std::string_view code);
bool is_partial_status(std::string_view code);

} // namespace purchasing
