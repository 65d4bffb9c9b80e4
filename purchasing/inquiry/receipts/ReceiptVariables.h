// The receipt module's own MOD set, apart from the inquiry's: the status text the receipt browse
// hands its form, and the answer of the double-check windows.
#pragma once

#include "platform/runtime/Str.h"

namespace receipts {

struct ModuleVariables {
    kov::Str<40> Status;     // status text of the PO selected in the receipt browse
    kov::Str<1> CloseChoice; // 'C' close, 'P' partial receipt, 'R' return to the PO
};

extern ModuleVariables MOD;

} // namespace receipts
