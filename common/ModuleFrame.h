// The module frame: the library's service objects, the references in use, and the INIT, KILL
// and INITHNDINI exports.
#pragma once

#include "platform/global/Handlers.h"

namespace module {

// The export procedures, listed in the library's export table under "<library>:INIT" etc.
void INIT(ERRORCLASS* errors, INICLASS* ini);
void KILL();

} // namespace module
