/*
 * Builds the names of the INI files the criteria windows use and reads and writes their keys
 * through kov::GETINI and kov::PUTINI. Each CSV location is stored per report in section "GLCSV",
 * every key carrying the current company code. Defaults are filled in on load only, so saving
 * writes back just the folder and file the window holds.
 */
#include "ledger/common/CriteriaSettings.h"

#include "platform/global/Globals.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Message.h"

namespace ledger {

std::string report_ini_name() {
    // Built through a 40-character Str, so a longer path is cut to 40 characters before its
    // trailing blanks go.
    return std::string(kov::Str<40>(GLO.DATADRV.clip() + "REPORTS\\RPTINI\\VORNEX.INI").clip());
}

std::string read_criteria(std::string_view ini, std::string_view section, std::string_view key,
                          std::string_view default_value) {
    return kov::GETINI(section, key, default_value, ini);
}

void save_criteria(std::string_view ini, std::string_view section, std::string_view key,
                   std::string_view value) {
    kov::PUTINI(section, key, value, ini);
}

std::string program_folder() {
    // The value passes through an 8-character Str, so anything longer is cut.
    return kov::Str<8>(kov::GETINI("KOVT7DRIVE", "PROGDRV", "", ".\\DATADRV.INI")).clip();
}

std::string csv_settings_file(std::string_view program_folder) {
    const std::string_view folder = kov::clip(program_folder);
    if (folder.empty()) return "CSVGL.INI";
    return std::string(folder) + "\\CSVGL.INI";
}

std::string company_key(std::string_view key) {
    // The company code loses its trailing blanks, so a blank code leaves the key unchanged.
    return std::string(key) + GLO.CURRENTCODE.clip();
}

CsvLocation load_csv_location(const CsvReportKeys& keys, std::string_view program_folder) {
    const std::string ini = csv_settings_file(program_folder);
    CsvLocation l;
    l.folder = kov::GETINI("GLCSV", company_key(keys.folder_key), "", ini);
    l.file = kov::GETINI("GLCSV", company_key(keys.file_key), "", ini);
    // The folder default is worked out only when the saved folder is blank, and it is not written
    // back on save.
    if (l.folder.blank())
        l.folder =
            kov::GETINI("GLCSV", company_key("LOCATION"), std::string(GLO.DATADRV.view().substr(0, 11)), ini);
    // With prefix "GLGL" and company code "01" the default file is "GLGL01.CSV".
    if (l.file.blank()) l.file = std::string(keys.prefix) + GLO.CURRENTCODE.clip() + ".CSV";
    return l;
}

void save_csv_location(const CsvReportKeys& keys, std::string_view program_folder,
                       const CsvLocation& location) {
    const std::string ini = csv_settings_file(program_folder);
    kov::PUTINI("GLCSV", company_key(keys.folder_key), location.folder.clip(), ini);
    kov::PUTINI("GLCSV", company_key(keys.file_key), location.file.clip(), ini);
}

std::string location_path(const CsvLocation& location) {
    // The joined path goes through a 101-character Str, so a longer one is cut.
    return kov::Str<101>(location.folder.clip() + "\\" + location.file.clip()).clip();
}

bool take_chosen_folder(std::string_view chosen, kov::Str<80>& field) {
    // The clipped length is measured, so trailing blanks never make a folder too long; a refused
    // folder leaves the field unchanged.
    if (kov::clip(chosen).size() > sizeof field.bytes) {
        kov::MESSAGE("The folder name is longer than 80 characters.", "Invalid Entry",
                     kov::MessageIcon::Information);
        return false;
    }
    field = chosen;
    return true;
}

} // namespace ledger
