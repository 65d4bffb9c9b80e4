// The MOD set of the account-activity reports: what their criteria windows hand to the reports
// besides the parameters (the general ledger report's date range, the posted-detail report's CSV
// choice). A report copies them into its run state when it starts.
#pragma once

#include "platform/runtime/Str.h"

#include <cstdint>

namespace activity {

struct ModuleVariables {
    std::int32_t DATEFROM = 0; // general ledger report's date range (0: none)
    std::int32_t DATETO = 0;
    std::uint16_t CSVFILE = 0; // posted-detail report: 1 = write the CSV file
    kov::Str<80> CSVFOLDER;
    kov::Str<20> FILEFORCSV;
    kov::Str<101> CSVPath; // folder + "\" + file, composed before every run
};

extern ModuleVariables MOD;

} // namespace activity
