#include "platform/host/DemoCompany.h"

#include "demo/DemoCompany.h"
#include "platform/runtime/Settings.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace kov::host {

namespace fs = std::filesystem;

std::string demo_settings_text(const fs::path&) {
    // Folders relative to this file, so the demo folder can be moved as a whole.
    return "; Settings of the demo company made by suite --demo.\n"
           "[Drives]\n"
           "K=.\n"
           "[Folders]\n"
           "Ini=.\n"
           "Help=help\n"
           "Temp=tmp\n"
           "[Mail]\n"
           "Compose=xdg-email\n"
           "Sendmail=/usr/sbin/sendmail\n" +
           demo::demo_company_settings_text();
}

fs::path prepare_demo_company(const fs::path& given) {
    if (given.empty()) throw std::runtime_error("--demo needs a folder");
    std::error_code ec;
    fs::path dir = fs::absolute(given, ec);
    if (ec) throw std::runtime_error("cannot use " + given.string() + ": " + ec.message());
    fs::path settings = dir / "suite.ini";
    bool exists = fs::exists(dir, ec);
    if (exists && !fs::is_directory(dir, ec)) throw std::runtime_error(dir.string() + " is not a folder");
    if (exists && !fs::exists(settings, ec) && !fs::is_empty(dir, ec))
        throw std::runtime_error(
            dir.string() + " already holds files but no suite.ini: give an empty or new folder for the demo");
    if (!fs::exists(settings, ec)) {
        // The company first: a build that fails leaves the folder as empty as it found it.
        demo::build_demo_company(dir);
        fs::create_directories(dir / "help", ec);
        if (!ec) fs::create_directories(dir / "tmp", ec);
        if (ec) throw std::runtime_error("cannot make the demo folder " + dir.string() + ": " + ec.message());
        // Written under a temporary name and renamed: a half-written settings file never exists.
        fs::path temporary = dir / ".suite.ini.new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << demo_settings_text(dir);
            out.close();
            if (!out) throw std::runtime_error("cannot write " + temporary.string());
        }
        fs::rename(temporary, settings, ec);
        if (ec) throw std::runtime_error("cannot write " + settings.string() + ": " + ec.message());
    }
    ::setenv("KOV_SUITE_SETTINGS", settings.c_str(), 1);
    reload_suite_settings();
    return settings;
}

} // namespace kov::host
