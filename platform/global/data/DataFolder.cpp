#include "platform/global/data/DataFolder.h"

#include "platform/global/Globals.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Win1252.h"

#include <cctype>
#include <sys/vfs.h>

namespace kov {

bool is_network_file_system(unsigned long type) {
    switch (type) {
    case 0x6969:     // NFS
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x564C:     // NCP
    case 0x73757245: // Coda
    case 0x5346414F: // AFS
    case 0x6B414653: // kAFS
    case 0x00C36400: // Ceph
    case 0x01021997: // 9P
    case 0x47504653: // GPFS
    case 0x01161970: // GFS2
    case 0x7461636F: // OCFS2
    case 0x0BD00BD0: // Lustre
        return true;
    default:
        return false;
    }
}

std::string network_refusal(const std::filesystem::path& folder) {
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) return {};
    if (!is_network_file_system(static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFUL)) return {};
    return "The data folder " + folder.string() +
           " is on a network file system. Stations must share a data folder on this computer's own disk.";
}

// The code goes into the name as it is, upper-cased (codes are case-blind, as the file systems of
// the stations were), so "A-1" and "A_1" keep databases of their own. company_database refuses a
// code that cannot be part of a name; here such characters only never leave the folder.
std::filesystem::path database_file(const std::filesystem::path& folder, std::string_view company) {
    std::string code = upper(clip(company));
    for (char& c : code)
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("\\/:\"*?<>|").find(c) != std::string_view::npos)
            c = '_';
    if (code == "." || code == "..") code = "_";
    return folder / (code.empty() ? std::string("KOVDATA.sqlite") : "KOVDATA-" + to_utf8(code) + ".sqlite");
}

DataLocation company_database() {
    DataLocation where;
    std::string drive = GLO.DATADRV.clip();
    for (const std::string& refusal : {folder_refusal(drive, "The data folder"),
                                       name_part_refusal(GLO.CURRENTCODE.view(), "The company code")}) {
        if (refusal.empty()) continue;
        where.code = ErrInvalidFilename;
        where.message = refusal;
        return where;
    }
    MappedPath mapped = map_path(drive.empty() ? std::string(".\\") : drive);
    if (!mapped.ok()) {
        where.code = ErrPathNotFound;
        where.message = mapped.error;
        return where;
    }
    where.folder = mapped.path;
    std::error_code ec;
    if (!std::filesystem::is_directory(where.folder, ec)) {
        where.code = ErrPathNotFound;
        where.message = "The data folder " + where.folder.string() + " does not exist.";
        return where;
    }
    if (std::string refusal = network_refusal(where.folder); !refusal.empty()) {
        where.code = ErrAccessDenied;
        where.message = refusal;
        return where;
    }
    where.database = database_file(where.folder, GLO.CURRENTCODE.view());
    return where;
}

} // namespace kov
