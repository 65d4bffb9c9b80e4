// The library's own service objects and the three module-wide references every procedure uses:
// ModuleErrors (the error handler in use), ModuleINI (the INI handler in use) and ModuleHndIni
// (the settings object in use).
//
// The own objects are made when the library is loaded (ModuleDataSetUp) and destroyed when it is
// unloaded (ModuleDataTearDown); both run from the loader through a static object of the library,
// so they bracket every call of an export. INIT may point the references at the host's objects;
// unloading sets ModuleErrors and ModuleINI back to null.
#pragma once

#include "platform/global/ERRORCLASS.h"
#include "platform/global/FUZZYCLASS.h"
#include "platform/global/INICLASS.h"
#include "platform/kit/HndIni.h"

namespace kov {
class MAILSENDERCLASS;
}

namespace module {

extern ERRORCLASS* ModuleErrors;
extern INICLASS* ModuleINI;
extern HndIni* ModuleHndIni;

// Once-guards of INIT and KILL: false at load, set by the first call, never cleared.
extern bool InitCalled;
extern bool KillCalled;

// Load and unload of the library (the loader calls them; tests of the library's code may call
// them to unload and load it again in place).
void ModuleDataSetUp();
void ModuleDataTearDown();

// The steps of set-up and tear-down that concern the service objects.
void InitModuleServices();
void ReleaseModuleServices();

// The library's own objects, for checks ("is the library's own handler in use?"); null while
// the library is unloaded.
ERRORCLASS* own_errors();
INICLASS* own_ini();
FUZZYCLASS* own_fuzzy();
HndIni* own_hnd_ini();
// TAMBRILL's mail-sending object (null in VORNEX, which has none).
kov::MAILSENDERCLASS* own_mail_sender();

} // namespace module
