// What shows variables in controls found by name: a window or a report. Binding a record's
// fields by their control names (platform/global/data/RecordFields.h) goes through it, so
// windows and reports bind record fields with one piece of code.
#pragma once

#include "platform/runtime/FieldRef.h"

#include <string_view>

namespace kov {

class NamedControls {
public:
    // Binds every control named `id` to `field`, so it shows the field as it is whenever it is
    // drawn. False when there is no control of that name.
    virtual bool bind_named(std::string_view id, const FieldRef& field) = 0;

protected:
    ~NamedControls() = default;
};

} // namespace kov
