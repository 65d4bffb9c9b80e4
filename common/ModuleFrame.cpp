#include "common/ModuleFrame.h"

#include "common/ModuleIdentity.h"
#include "platform/global/GLOBAL.h"

#include <string>

namespace module {
namespace {
bool InitDone = false;
bool KillDone = false;

void call_siblings(std::string_view what, ERRORCLASS* errors, INICLASS* ini) {
    for (SiblingTable table : InitialisedSiblings) {
        const kov::ExportTable* t = table();
        std::string name = std::string(t->library) + ":" + std::string(what);
        if (what == "INIT")
            t->call<kov::InitFunction>(name, errors, ini);
        else
            t->call<kov::KillFunction>(name);
    }
}
} // namespace

void INIT(ERRORCLASS* errors, INICLASS* ini) {
    if (InitDone) return;
    InitDone = true;
    GLOBAL::INIT(errors, ini);
    call_siblings("INIT", errors, ini);
}

void KILL() {
    if (KillDone) return;
    KillDone = true;
    GLOBAL::KILL();
    call_siblings("KILL", nullptr, nullptr);
}

} // namespace module
