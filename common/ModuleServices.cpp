#include "common/ModuleServices.h"

#include "common/ModuleIdentity.h"
#include "platform/kit/MAILSENDERCLASS.h"

#include <optional>

namespace module {

ERRORCLASS* ModuleErrors = nullptr;
INICLASS* ModuleINI = nullptr;
HndIni* ModuleHndIni = nullptr;
bool InitCalled = false;
bool KillCalled = false;

namespace {

// The own objects. Held in optionals so they are made and destroyed in the library's own order,
// not in the order the compiler would pick for members.
struct OwnServices {
    std::optional<kov::MAILSENDERCLASS> mail; // TAMBRILL only: made first, destroyed last
    std::optional<HndIni> settings;
    std::optional<FUZZYCLASS> fuzzy;
    std::optional<ERRORCLASS> errors;
    std::optional<INICLASS> ini;
};
OwnServices own;

// Runs set-up when the loader maps the library and tear-down when it unmaps it (or at exit).
struct LoadAndUnload {
    LoadAndUnload() { ModuleDataSetUp(); }
    ~LoadAndUnload() { ModuleDataTearDown(); }
};
LoadAndUnload load_and_unload;

} // namespace

void ModuleDataSetUp() {
    InitCalled = false;
    KillCalled = false;
    if constexpr (HasMailSender) own.mail.emplace();
    own.settings.emplace();
    own.fuzzy.emplace();
    own.errors.emplace();
    own.ini.emplace();
    InitModuleServices();
}

void InitModuleServices() {
    own.errors->INIT(&kov::thread_error_status());
    own.ini->INIT(OwnIniFile, 0, 0);
    ModuleINI = &*own.ini;
    if (!ModuleErrors) ModuleErrors = &*own.errors;
    own.fuzzy->INIT();
    own.fuzzy->SETOPTION(FUZZYCLASS::NoCase, 1);
    own.fuzzy->SETOPTION(FUZZYCLASS::WordOnly, 0);
    ModuleHndIni = &*own.settings;
    ModuleHndIni->bind(ModuleINI, 1, 1, 0x80000000ul, 0, "");
    ModuleHndIni->derive_paths();
    ModuleHndIni->set_name(SettingsName);
}

void ReleaseModuleServices() {
    if (own.fuzzy) own.fuzzy->KILL();
    if (own.ini) own.ini->KILL();
    ModuleINI = nullptr;
    ModuleErrors = nullptr;
}

void ModuleDataTearDown() {
    ReleaseModuleServices();
    own.ini.reset();
    own.errors.reset();
    // ModuleHndIni is left as the library left it: nothing reads it after unload, and a host's
    // object handed in by INITHNDINI is the host's to destroy.
    if (ModuleHndIni == own_hnd_ini()) ModuleHndIni = nullptr;
    own.settings.reset();
    own.mail.reset();
    own.fuzzy.reset();
}

ERRORCLASS* own_errors() {
    return own.errors ? &*own.errors : nullptr;
}
INICLASS* own_ini() {
    return own.ini ? &*own.ini : nullptr;
}
FUZZYCLASS* own_fuzzy() {
    return own.fuzzy ? &*own.fuzzy : nullptr;
}
HndIni* own_hnd_ini() {
    return own.settings ? &*own.settings : nullptr;
}
kov::MAILSENDERCLASS* own_mail_sender() {
    return own.mail ? &*own.mail : nullptr;
}

} // namespace module
