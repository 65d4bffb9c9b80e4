// Points a purchasing benchmark at a company of its own.
#pragma once

#include <filesystem>

namespace kov::bench {

// Creates `folder` and points this process at it: a suite.ini there mapping K: to the folder, the
// suite settings reloaded, GLO.DATADRV "K:\" and company code `code`.
void use_company(const std::filesystem::path& folder, const char* code);

} // namespace kov::bench
