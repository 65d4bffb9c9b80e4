/*
 * Binds each declared field that has a bind function to the control named "?PREFIX:FIELD", reusing
 * one id string.
 */
#include "platform/global/data/RecordFields.h"

#include <string>

namespace kov {

void bind_record_fields(NamedControls& controls, const FileDecl& file, void* record) {
    std::string id;
    for (const FieldDecl& f : file.fields) {
        if (!f.bind) continue;
        id.assign("?").append(file.prefix).append(":").append(f.name);
        controls.bind_named(id, f.bind(record));
    }
}

} // namespace kov
