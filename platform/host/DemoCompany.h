// `suite --demo DIR`: a demo company in a folder of its own. DIR gets a suite.ini that maps
// drive K: to DIR and keeps the suite's INI files, help and temporary files under it; the
// process then runs on those settings.
#pragma once

#include <filesystem>

namespace kov::host {

// Prepares DIR (creating it when missing) and points the process's settings at its suite.ini.
// A DIR that already holds a suite.ini is reused as it is; a DIR that holds other files but no
// suite.ini is refused (std::runtime_error), so the demo never writes into someone's folder.
// One process at a time builds in DIR: another started on it meanwhile waits, then reuses it.
// Messages name DIR as given. Answers the settings file.
std::filesystem::path prepare_demo_company(const std::filesystem::path& dir);

// The settings text written for a demo folder.
std::string demo_settings_text(const std::filesystem::path& dir);

} // namespace kov::host
