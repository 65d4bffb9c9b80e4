// Where the ledger criteria windows keep their choices between runs.
//
// The report INI file, "REPORTS\RPTINI\VORNEX.INI" under the company's data folder, holds one
// section per window ("GLRPT", "PJEDTL", ...). The CSV folder and file name of each report that
// writes a CSV file live in section "GLCSV" of "CSVGL.INI", in the program folder that key
// "PROGDRV" of section "KOVT7DRIVE" of ".\DATADRV.INI" names; every key there carries the company
// code when there is one. Without a program folder "CSVGL.INI" is a bare INI name (the suite's
// INI folder), never a file at the root of the file system.
#pragma once

#include "platform/runtime/Str.h"

#include <string>
#include <string_view>

namespace ledger {

// `GLO:DATADRV` without trailing blanks + "REPORTS\RPTINI\VORNEX.INI" (40 characters).
std::string report_ini_name();
std::string read_criteria(std::string_view ini, std::string_view section, std::string_view key,
                          std::string_view default_value);
void save_criteria(std::string_view ini, std::string_view section, std::string_view key,
                   std::string_view value);

// Key "PROGDRV" of section "KOVT7DRIVE" of ".\DATADRV.INI", cut to 8 characters; blank when absent.
std::string program_folder();
// The program folder + "\CSVGL.INI"; "CSVGL.INI" alone when the program folder is blank.
std::string csv_settings_file(std::string_view program_folder);
// The key name followed by the company code, or alone when the code is blank.
std::string company_key(std::string_view key);

// The two keys and the default file-name prefix of one report's CSV output.
struct CsvReportKeys {
    std::string_view folder_key;
    std::string_view file_key;
    std::string_view prefix;
};
inline constexpr CsvReportKeys GeneralLedgerCsv{"GLRPTFOLDER", "GLRPTFILE", "GLGL"};
inline constexpr CsvReportKeys PostedDetailCsv{"POSTJEDTLFOLDER", "POSTJEDTLFILE", "GLJE"};
inline constexpr CsvReportKeys MonthlyTrialBalanceCsv{"MTHTRIALFOLDER", "MTHTRIALFILE", "GLTB"};
inline constexpr CsvReportKeys NetChangeCsv{"NETCHGRPTFOLDER", "NETCHGRPTFILE", "GLNC"};
inline constexpr CsvReportKeys RunningBalanceCsv{"RUNBALFOLDER", "RUNBALFILE", "GLRB"};

struct CsvLocation {
    kov::Str<80> folder;
    kov::Str<20> file;
};

// The saved folder and file; a blank folder falls back on key "LOCATION" (default: the first
// 11 characters of the data folder), a blank file on prefix + company code + ".CSV".
CsvLocation load_csv_location(const CsvReportKeys& keys, std::string_view program_folder);
// Writes the folder and file keys ("LOCATION" never).
void save_csv_location(const CsvReportKeys& keys, std::string_view program_folder,
                       const CsvLocation& location);

// Folder, "\", file, each without trailing blanks (what the reports get as their CSV path).
std::string location_path(const CsvLocation& location);

// The CSV folder fields hold 80 characters. A folder chosen with a folder button is taken only
// whole: a longer one shows "The folder name is longer than 80 characters." and leaves the field
// as it was (a cut path would send the file elsewhere). True when the field took the folder.
bool take_chosen_folder(std::string_view chosen, kov::Str<80>& field);

} // namespace ledger
