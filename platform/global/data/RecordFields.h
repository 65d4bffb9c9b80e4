// The fields of a record shown by their control names.
//
// Windows and reports name the control of a record field by the record's prefix and the
// field's name ("?POH:VENDCODE", "?DTL:Description"). The file's declaration lists the fields
// once; binding walks that list and binds every control named after one of them to that field
// of a record buffer, so a field added to a window or a report layout shows without a binding
// of its own. The controls are found once, when the binding is made; a report then reads the
// field each time it prints the control's band.
#pragma once

#include "platform/global/data/FileDeclaration.h"
#include "platform/runtime/NamedControls.h"

namespace kov {

// Binds each control "?PREFIX:FIELD" of `controls` to that field of `record` (a buffer of
// `file`). Controls of other names, and fields without a control, are left alone.
void bind_record_fields(NamedControls& controls, const FileDecl& file, void* record);

} // namespace kov
