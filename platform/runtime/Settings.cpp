/*
 * Finds the suite settings file, parses it into SuiteSettings and keeps one shared, immutable copy
 * for the process: suite_settings loads it on first use under a mutex, and reload_suite_settings
 * reads the file again and swaps the pointer in, so callers still holding the old copy keep it
 * unchanged. Folder values are resolved against HOME and the settings file's own folder.
 */
#include "platform/runtime/Settings.h"

#include "platform/runtime/IniText.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace kov {
namespace {

std::mutex settings_mutex;
std::shared_ptr<const SuiteSettings>& current() {
    // Allocated and never deleted, so the pointer is never destroyed at exit.
    static auto* settings = new std::shared_ptr<const SuiteSettings>;
    return *settings;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::filesystem::path folder_value(const std::string& value, const std::filesystem::path& base) {
    if (value.empty()) return {};
    std::filesystem::path p = value;
    // Example: "~/data" becomes HOME/data, and "sub" for a file in /etc/kov becomes /etc/kov/sub.
    if (value == "~" || value.starts_with("~/"))
        p = std::filesystem::path(env("HOME")) / value.substr(value == "~" ? 1 : 2);
    if (p.is_relative()) p = base / p;
    return p.lexically_normal();
}

std::shared_ptr<const SuiteSettings> load() {
    auto path = suite_settings_path();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    auto settings = std::make_shared<SuiteSettings>(parse_suite_settings(text.str(), path));
    // A missing file still yields settings, parsed from empty text; file_found records whether the
    // file opened.
    settings->file_found = static_cast<bool>(in);
    return settings;
}

} // namespace

std::filesystem::path suite_settings_path() {
    if (auto over = env("KOV_SUITE_SETTINGS"); !over.empty()) return over;
    std::filesystem::path config = env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, falling back to HOME/.config.
    if (config.empty() || config.is_relative()) config = std::filesystem::path(env("HOME")) / ".config";
    return config / "kov-suite" / "suite.ini";
}

SuiteSettings parse_suite_settings(const std::string& text, const std::filesystem::path& file) {
    SuiteSettings s;
    s.file = file;
    const auto base = file.parent_path();
    auto get = [&](std::string_view section, std::string_view key) {
        return ini_find(text, section, key).value_or("");
    };

    for (const auto& key : ini_keys(text, "Drives")) {
        // Only single-letter keys count, folded to upper case, so keys a and A name the same drive
        // and whichever comes later in ini_keys' order wins.
        if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0]))) continue;
        auto folder = folder_value(get("Drives", key), base);
        if (!folder.empty())
            s.drives[static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))] = folder;
    }
    s.ini_folder = folder_value(get("Folders", "Ini"), base);
    s.help_folder = folder_value(get("Folders", "Help"), base);
    s.temp_parent = folder_value(get("Folders", "Temp"), base);

    if (auto v = get("Mail", "Compose"); !v.empty()) s.mail_compose = v;
    if (auto v = get("Mail", "Sendmail"); !v.empty()) s.sendmail = v;
    s.mail_account = get("Mail", "Account");
    s.smtp_ca_file = folder_value(get("Smtp", "CAFile"), base);
    s.print_to_pdf = folder_value(get("Print", "ToPdf"), base);
    // Kept as the system writes it: the data library maps it through [Drives] when it opens.
    s.company_data_folder = get("Company", "DataFolder");
    s.company_code = get("Company", "Code");
    return s;
}

std::shared_ptr<const SuiteSettings> suite_settings() {
    std::lock_guard lock(settings_mutex);
    if (!current()) current() = load();
    return current();
}

void reload_suite_settings() {
    // The file is read before the lock is taken, so reading it does not hold up suite_settings
    // callers.
    auto fresh = load();
    std::lock_guard lock(settings_mutex);
    current() = std::move(fresh);
}

} // namespace kov
