// Loads TAMBRILL and VORNEX and drives their INIT and KILL.
#pragma once

#include "platform/global/Handlers.h"
#include "platform/runtime/SharedLibrary.h"

#include <filesystem>
#include <vector>

namespace kov::host {

class ModuleHost {
public:
    // Opens libTAMBRILL.so and libVORNEX.so from `folder`.
    explicit ModuleHost(const std::filesystem::path& folder);

    void init_all(ERRORCLASS* errors = nullptr, INICLASS* ini = nullptr);
    void kill_all();

    std::vector<SharedLibrary>& modules() { return modules_; }

private:
    std::vector<SharedLibrary> modules_;
};

} // namespace kov::host
