// The names of what a folder holds, sorted: what a test expects to be left there.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kov::test {

inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace kov::test
