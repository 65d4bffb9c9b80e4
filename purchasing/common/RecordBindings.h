// The record fields a purchasing window shows, bound by their control names
// (kov::bind_record_fields): each form that shows a purchase-order header or line binds it
// this way, so a field added to a window is shown without a binding of its own.
#pragma once

namespace kov {
class Window;
} // namespace kov

namespace purchasing {

// The header block: the purchase-order header (POH), the vendor's name (APVEN) and the
// company's FOB label (POCO), as far as the window shows them.
void bind_header_fields(kov::Window& w);

// A line of the purchase order (POD), as far as the window shows it.
void bind_line_fields(kov::Window& w);

} // namespace purchasing
