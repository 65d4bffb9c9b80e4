/*
 * INIT and KILL run at most once each, guarded by the flags kept in ModuleServices. Each starts or
 * stops the data library through GLOBAL and then each sibling, calling the sibling's
 * "<library>:INIT" or "<library>:KILL" entry from its export table.
 */
#include "common/ModuleFrame.h"

#include "common/ModuleIdentity.h"
#include "common/ModuleServices.h"
#include "platform/global/GLOBAL.h"
#include "platform/global/data/FileErrorBinding.h"

#include <string>

namespace module {
namespace {

// For example, a table whose library is "CORMAST" gives "CORMAST:INIT".
std::string entry_name(const kov::ExportTable& table, std::string_view what) {
    return std::string(table.library) + ":" + std::string(what);
}

} // namespace

void INIT(ERRORCLASS* errors, INICLASS* ini) {
    // The guard is set before any work, so a nested call during INIT returns at once.
    if (InitCalled) return;
    InitCalled = true;
    if (errors) ModuleErrors = errors;
    if (ini) ModuleINI = ini;
    // File managers are bound after the handler may have been replaced, so they report to the
    // handler now in use.
    kov::bind_file_errors(BoundFiles, ModuleErrors);
    GLOBAL::INIT(errors, ini);
    for (SiblingTable sibling : InitialisedSiblings) {
        const kov::ExportTable& t = *sibling();
        t.call<kov::InitFunction>(entry_name(t, "INIT"), errors, ini);
    }
}

void KILL() {
    if (KillCalled) return;
    KillCalled = true;
    GLOBAL::KILL();
    for (SiblingTable sibling : InitialisedSiblings) {
        const kov::ExportTable& t = *sibling();
        t.call<kov::KillFunction>(entry_name(t, "KILL"));
    }
}

void INITHNDINI(HndIni* settings) {
    if (settings) ModuleHndIni = settings;
}

// The current values, which reflect any replacement by INIT or INITHNDINI.
kov::ModuleServiceRefs module_services() {
    return {ModuleErrors, ModuleINI, ModuleHndIni};
}

} // namespace module
