// Points the suite settings at a file the test writes, for the life of the object, and restores
// the previous settings afterwards.
#pragma once

#include "platform/runtime/Settings.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace kov::test {

class ScopedSuiteSettings {
public:
    // Writes `text` as the settings file (in a folder of its own) and reloads the settings.
    explicit ScopedSuiteSettings(const std::string& text) : folder_("settings") {
        if (const char* old = std::getenv("KOV_SUITE_SETTINGS")) previous_ = old;
        write_file(folder_ / "suite.ini", text);
        ::setenv("KOV_SUITE_SETTINGS", (folder_ / "suite.ini").c_str(), 1);
        reload_suite_settings();
    }
    ~ScopedSuiteSettings() {
        if (previous_)
            ::setenv("KOV_SUITE_SETTINGS", previous_->c_str(), 1);
        else
            ::unsetenv("KOV_SUITE_SETTINGS");
        reload_suite_settings();
    }
    ScopedSuiteSettings(const ScopedSuiteSettings&) = delete;
    ScopedSuiteSettings& operator=(const ScopedSuiteSettings&) = delete;

    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::optional<std::string> previous_;
};

} // namespace kov::test
