#include "platform/kit/KitHooks.h"

#include "platform/runtime/Paths.h"

namespace kov {

std::filesystem::path default_path_mapper(const std::string& system_path) {
    // A path that cannot be mapped (an unknown drive letter) leads nowhere: the caller then
    // reports the file as missing.
    MappedPath mapped = map_path(system_path);
    return mapped.ok() ? std::move(mapped.path) : std::filesystem::path();
}

std::filesystem::path map_system_path(const PathMapper& mapper, const std::string& system_path) {
    return mapper ? mapper(system_path) : default_path_mapper(system_path);
}

} // namespace kov
