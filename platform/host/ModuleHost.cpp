/*
 * Opens the two libraries from one folder in a fixed order, then calls each one's INIT and KILL
 * through its export table.
 */
#include "platform/host/ModuleHost.h"

namespace kov::host {

ModuleHost::ModuleHost(const std::filesystem::path& folder) {
    for (const char* name : {"TAMBRILL", "VORNEX"})
        modules_.emplace_back(folder / (std::string("lib") + name + ".so"), name);
}

void ModuleHost::init_all(ERRORCLASS* errors, INICLASS* ini) {
    // In load order; each export's name is the library's name followed by ":INIT".
    for (auto& m : modules_)
        m.exports().call<InitFunction>(m.name() + ":INIT", errors, ini);
}

void ModuleHost::kill_all() {
    for (auto& m : modules_)
        m.exports().call<KillFunction>(m.name() + ":KILL");
}

} // namespace kov::host
