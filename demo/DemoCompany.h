// The demo company of `suite --demo DIR`: a data folder with purchasing and ledger records, the
// INI files the libraries look for, report folders and a logo, so every window and report of the
// suite has something to show.
//
// Layout of DIR once built (drive K: of the demo's settings is DIR itself):
//   KOVT7DAT/                  the data folder, "K:\KOVT7DAT\", company "01"
//     KOVDATA-01.sqlite        the company's data files
//     LOGO.PNG                 the logo the laser form prints
//     REPORTS/PO, REPORTS/GL   PDF files of the reports
//     REPORTS/RPTINI           criteria the ledger windows remember
//     CSV/                     CSV files of the ledger reports
//       KOVDATA-02.sqlite      company "02", which prints its purchase orders on form B
//     REPORTS/RPTINI/LUSKAR.INI  the form-position adjustments of laser form A
//   DATADRV.INI                names the program folder ("K:"), where CSVGL.INI is
//   outbox-mail                the demo's "mail client": files each message under outbox/
//   CSVGL.INI                  where the ledger reports write their CSV files
#pragma once

#include "demo/DemoCompanyNames.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kov::demo {

// The [Company] section of the demo's suite.ini: the data folder and company the suite opens on.
std::string demo_company_settings_text();

// Draws the demo's logo into the PNG file it is given, throwing std::runtime_error when it cannot.
// The host hands in its own drawing: the demo builds records and files, it draws nothing.
using LogoWriter = void (*)(const std::filesystem::path& file);
// The one-way form the sign-on keeps of a user's password (never the password itself).
using PasswordForm = std::string (*)(std::string_view user_id, std::string_view clear);

// What the demo takes from the host that builds it: the demo sits below the host and reaches
// none of its code but through these.
struct DemoHost {
    LogoWriter write_logo = nullptr;
    PasswordForm password_form = nullptr;
};

// Builds the demo company in DIR, its logo drawn and its user's password kept by `host`. DIR may be missing,
// empty or hold only what `suite --demo` puts there (suite.ini, help/, tmp/, an earlier build); any other
// content is refused with std::runtime_error and left untouched. Everything is built under DIR/.building and
// moved into place at the end, the data folder last, so a failed or interrupted build leaves no data folder
// (a later call starts over). Answers true when it built the company, false when DIR already
// held one. Runs on the calling thread before any procedure does: it borrows the process's
// settings and the data library's globals while it builds and puts them back.
bool build_demo_company(const std::filesystem::path& dir, const DemoHost& host);

} // namespace kov::demo
