// The entry module's own MOD set: the choices its windows hand to one another and to the form
// reports. The inquiry module has a set of its own with the same names; neither reads the other's.
#pragma once

#include <cstdint>

#include "platform/runtime/Str.h"
#include "purchasing/printing/PrintVariables.h"

namespace entry {

struct ModuleVariables : printing::PrintVariables {
    kov::Str<40> Status;          // status text of the PO selected in a browse
    kov::Str<8> po_to_void;       // the PO the browse asks VOIDTHEPO03PURCHASEORDER to void (at LOCATION)
    std::uint16_t browse_tab = 0; // the browse's tab (1 to 4) the form was opened from, for Prior/Next
};

extern ModuleVariables MOD;

} // namespace entry
