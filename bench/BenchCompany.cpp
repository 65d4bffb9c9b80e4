/*
 * Writes a suite.ini mapping K: to `folder`, closing it in its own block before KOV_SUITE_SETTINGS
 * names it and the settings reload; then sets the data drive and company code.
 */
#include "bench/BenchCompany.h"

#include "platform/global/Globals.h"
#include "platform/runtime/Settings.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace kov::bench {

void use_company(const fs::path& folder, const char* code) {
    fs::create_directories(folder);
    {
        std::ofstream ini(folder / "suite.ini");
        ini << "[Drives]\nK=" << fs::absolute(folder).string() << "\n";
    }
    ::setenv("KOV_SUITE_SETTINGS", (folder / "suite.ini").c_str(), 1);
    kov::reload_suite_settings();
    GLO.DATADRV = "K:\\";
    GLO.CURRENTCODE = code;
}

} // namespace kov::bench
