/*
 * Points the process at the demo folder while it is built, and puts the process back afterwards.
 * The constructor writes a settings file, saves the prior environment variable and globals, then
 * switches all three. The destructor releases the thread's connections first, then restores the
 * globals and environment and reloads the settings.
 */
#include "demo/DemoCompanyScope.h"

#include "demo/DemoCompanyNames.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Settings.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace kov::demo {

DemoCompanyScope::DemoCompanyScope(const std::filesystem::path& building) {
    const auto settings = building / "suite.ini";
    {
        std::ofstream out(settings, std::ios::binary | std::ios::trunc);
        out << "[Drives]\nK=.\n";
        out.close();
        // Closing before the check means a failed flush also throws.
        if (!out) throw std::runtime_error("cannot write " + settings.string());
    }
    // The old values are saved before anything is changed, so the destructor can restore them.
    if (const char* old = std::getenv("KOV_SUITE_SETTINGS")) previous_settings_ = old;
    previous_datadrv_ = GLO.DATADRV.clip();
    previous_code_ = GLO.CURRENTCODE.clip();
    ::setenv("KOV_SUITE_SETTINGS", settings.c_str(), 1);
    reload_suite_settings();
    GLO.DATADRV = DemoDataFolder;
    GLO.CURRENTCODE = DemoCompanyCode;
}

DemoCompanyScope::~DemoCompanyScope() {
    // Connections are released first, so nothing stays open in the folder once the globals point
    // elsewhere.
    release_thread_connections();
    GLO.DATADRV = previous_datadrv_;
    GLO.CURRENTCODE = previous_code_;
    if (previous_settings_)
        ::setenv("KOV_SUITE_SETTINGS", previous_settings_->c_str(), 1);
    else
        ::unsetenv("KOV_SUITE_SETTINGS");
    reload_suite_settings();
}

} // namespace kov::demo
