// The module frame's exports: INIT, KILL and INITHNDINI, listed in the library's export table
// under "<library>:INIT" etc., and the test-only "ModuleServices".
#pragma once

#include "platform/global/Handlers.h"

namespace module {

// Once: the host's handlers replace the library's own where given, the calling thread's file
// managers are bound to the error handler in use, then the data library and the siblings are
// initialised with the arguments exactly as passed (nulls included).
void INIT(ERRORCLASS* errors, INICLASS* ini);
// Once: shuts the data library and the siblings down, in the order INIT started them.
void KILL();
// Uses the host's settings object from now on; null changes nothing.
void INITHNDINI(HndIni* settings);

// The three references as they stand (for tests of the frame).
kov::ModuleServiceRefs module_services();

} // namespace module
