// The suite's settings: one INI file, suite.ini, that tells the platform where the system's
// Windows-style names lead on this host and which programs to use for mail and printing.
//
// The file is $KOV_SUITE_SETTINGS when that is set, else $XDG_CONFIG_HOME/kov-suite/suite.ini
// (~/.config/kov-suite/suite.ini when XDG_CONFIG_HOME is unset). A missing file gives the
// defaults below. Folders in it may be relative: they count from the settings file's folder.
//
//   [Drives]   K=/srv/kovdata          drive letters of the system's paths
//   [Folders]  Ini=...                 where bare INI names and "WIN.INI" resolve (default: the
//                                      current folder)
//              Help=...                help pages
//              Temp=...                parent of the private temporary folder
//   [Mail]     Compose=xdg-email       Sendmail=/usr/sbin/sendmail   Account=user@example.com
//   [Smtp]     CAFile=...              extra certificate authorities for SMTP
//   [Print]    ToPdf=...               print into this PDF file instead of a printer
//   [Company]  DataFolder=K:\KOVT7DAT\  Code=01   the data folder (a system path) and company
//                                      code the suite opens on (GLO.DATADRV, GLO.CURRENTCODE)
//
// Only platform code reads these settings.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace kov {

struct SuiteSettings {
    std::filesystem::path file; // the settings file these came from
    bool file_found = false;    // false: the file was missing and these are the defaults

    std::map<char, std::filesystem::path> drives; // upper-case letter -> host folder

    std::filesystem::path ini_folder;  // empty: the current folder
    std::filesystem::path help_folder; // empty: none configured
    std::filesystem::path temp_parent; // empty: none configured

    std::string mail_compose = "xdg-email";
    std::string sendmail = "/usr/sbin/sendmail";
    std::string mail_account;

    std::filesystem::path smtp_ca_file; // empty: the system's store only
    std::filesystem::path print_to_pdf; // empty: print to the printer

    std::string company_data_folder; // a system path such as "K:\KOVT7DAT\"; empty: none named
    std::string company_code;        // "01"
};

// Where the settings file is looked for (from the environment, at the time of the call).
std::filesystem::path suite_settings_path();

// The settings, read from the file at the first call. The object stays valid for as long as the
// caller holds it, even across a reload.
std::shared_ptr<const SuiteSettings> suite_settings();

// Reads the settings file again (a test that writes its own file calls this).
void reload_suite_settings();

// Parses settings text as if read from `file` (relative folders count from its folder).
SuiteSettings parse_suite_settings(const std::string& text, const std::filesystem::path& file);

} // namespace kov
