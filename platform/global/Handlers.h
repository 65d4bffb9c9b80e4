// Forward declarations of the data library's service classes that cross library borders
// (INIT of a module or sibling library takes the suite's error and INI handlers; INITHNDINI takes
// a settings object).
#pragma once

class ERRORCLASS;
class INICLASS;
class HndIni;

namespace kov {
// Signature of every library's INIT and KILL export, and of a module library's INITHNDINI.
using InitFunction = void(ERRORCLASS* errors, INICLASS* ini);
using KillFunction = void();
using InitHndIniFunction = void(HndIni* settings);

// The three module-wide references of a module library, as its test-only "ModuleServices"
// export reports them.
struct ModuleServiceRefs {
    ERRORCLASS* errors = nullptr; // ModuleErrors
    INICLASS* ini = nullptr;      // ModuleINI
    HndIni* settings = nullptr;   // ModuleHndIni
};
using ModuleServicesFunction = ModuleServiceRefs();
} // namespace kov
