/*
 * Binds the purchase-order header, vendor and company records, or the line record, to a window's
 * controls by name through kov::bind_record_fields.
 */
#include "purchasing/common/RecordBindings.h"

#include "platform/global/data/Files.h"
#include "platform/global/data/RecordFields.h"
#include "platform/runtime/Window.h"

namespace purchasing {

void bind_header_fields(kov::Window& w) {
    kov::bind_record_fields(w, kov::files::PO03POHEADER(), &POH);
    kov::bind_record_fields(w, kov::files::AP02VENDOR(), &APVEN);
    kov::bind_record_fields(w, kov::files::PO01POCompany(), &POCO);
}

void bind_line_fields(kov::Window& w) {
    kov::bind_record_fields(w, kov::files::PO04PODetail(), &POD);
}

} // namespace purchasing
