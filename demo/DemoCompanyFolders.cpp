#include "demo/DemoCompanyFolders.h"

#include "demo/DemoCompanyNames.h"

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

// Takes the compose command's options (--to, --subject, --body, --attach, ...) and files the
// message under outbox/ beside itself: message.txt and a copy of every attachment. Status 2 tells
// the suite an attachment was not found.
void write_mail_script(const fs::path& file) {
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << "#!/bin/sh\n"
               "# The demo company's mail client: files each message under outbox/ beside this script.\n"
               "box=\"$(dirname \"$0\")/outbox/$(date +%Y%m%d-%H%M%S)-$$\"\n"
               "mkdir -p \"$box\" || exit 1\n"
               "while [ $# -gt 0 ]; do\n"
               "  case \"$1\" in\n"
               "    --to|--cc|--bcc|--subject|--body) printf '%s: %s\\n' \"${1#--}\" \"$2\" >> "
               "\"$box/message.txt\"; shift 2 ;;\n"
               "    --attach) cp \"$2\" \"$box/\" || exit 2; printf 'attachment: %s\\n' \"${2##*/}\" >> "
               "\"$box/message.txt\"; shift 2 ;;\n"
               "    *) shift ;;\n"
               "  esac\n"
               "done\n";
        out.close();
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    std::error_code ec;
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, ec);
    if (ec) throw std::runtime_error("cannot make " + file.string() + " executable: " + ec.message());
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
    // Laser form A printed one character left and one line down (LEFT -1 is kept as 65535).
    write_ini(data / "REPORTS" / "RPTINI" / "LUSKAR.INI", "[POPO]\nLEFT=65535\nUP=2\n");
    write_mail_script(root / DemoMailScript);
}

} // namespace kov::demo
