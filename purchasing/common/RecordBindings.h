// The record fields a purchasing window shows, bound by their control names.
//
// A window names the control of a record field by the record's prefix and the field's name
// ("?POH:VENDCODE", "?POD:UOM"). The file's declaration lists the fields once; binding walks
// that list and binds every control of the window named after one of them to the calling
// thread's record buffer. Each form that shows a purchase-order header or line binds it this
// way, so a field added to a window is shown without a binding of its own.
#pragma once

namespace kov {
class Window;
struct FileDecl;
} // namespace kov

namespace purchasing {

// Binds each control "?PREFIX:FIELD" the window has to that field of `record` (a buffer of
// `file`). Controls of other names, and fields the window has no control for, are left alone.
void bind_record_fields(kov::Window& w, const kov::FileDecl& file, void* record);

// The header block: the purchase-order header (POH), the vendor's name (APVEN) and the
// company's FOB label (POCO), as far as the window shows them.
void bind_header_fields(kov::Window& w);

// A line of the purchase order (POD), as far as the window shows it.
void bind_line_fields(kov::Window& w);

} // namespace purchasing
