#include "demo/DemoCompanyFolders.h"

#include "demo/DemoCompany.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kov::demo {

namespace fs = std::filesystem;

namespace {

void make_folder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot make " + folder.string() + ": " + ec.message());
}

// INI files get the Windows line ending the suite's own INI writer gives a new file.
void write_ini(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (char c : text) {
        if (c == '\n') out << '\r';
        out << c;
    }
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void write_demo_folders(const fs::path& root) {
    const fs::path data = root / "KOVT7DAT";
    for (const char* sub : {"REPORTS/PO", "REPORTS/GL", "REPORTS/RPTINI", "CSV"})
        make_folder(data / sub);

    // The program folder is drive K: itself ("K:" + "\CSVGL.INI"); it has room for 8 characters.
    write_ini(root / "DATADRV.INI", "[KOVT7DRIVE]\nPROGDRV=K:\n");
    // Each report's folder and file keys are left out: the reports then write their default
    // file names into the LOCATION folder.
    write_ini(root / "CSVGL.INI",
              std::string("[GLCSV]\nLOCATION") + DemoCompanyCode + "=" + DemoDataFolder + "CSV\n");
}

} // namespace kov::demo
