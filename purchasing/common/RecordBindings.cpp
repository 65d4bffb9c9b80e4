#include "purchasing/common/RecordBindings.h"

#include "platform/global/data/FileDeclaration.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Window.h"

#include <string>

namespace purchasing {

void bind_record_fields(kov::Window& w, const kov::FileDecl& file, void* record) {
    for (const kov::FieldDecl& f : file.fields) {
        if (!f.bind) continue;
        const int control = w.number("?" + file.prefix + ":" + f.name);
        if (control != 0) w.bind(control, f.bind(record));
    }
}

void bind_header_fields(kov::Window& w) {
    bind_record_fields(w, kov::files::PO03POHEADER(), &POH);
    bind_record_fields(w, kov::files::AP02VENDOR(), &APVEN);
    bind_record_fields(w, kov::files::PO01POCompany(), &POCO);
}

void bind_line_fields(kov::Window& w) {
    bind_record_fields(w, kov::files::PO04PODetail(), &POD);
}

} // namespace purchasing
