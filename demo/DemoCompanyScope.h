// While the demo company is built: drive K: leads to the folder being built and the data
// library's globals name the demo's data folder and company. Everything is put back when the
// scope ends, and the thread's database connections to the folder are closed, so the folder can
// be renamed into place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kov::demo {

class DemoCompanyScope {
public:
    // Writes a settings file into `building` that maps K: to it, and points the process at it.
    explicit DemoCompanyScope(const std::filesystem::path& building);
    ~DemoCompanyScope();
    DemoCompanyScope(const DemoCompanyScope&) = delete;
    DemoCompanyScope& operator=(const DemoCompanyScope&) = delete;

private:
    std::optional<std::string> previous_settings_; // KOV_SUITE_SETTINGS before, if it was set
    std::string previous_datadrv_;
    std::string previous_code_;
};

} // namespace kov::demo
