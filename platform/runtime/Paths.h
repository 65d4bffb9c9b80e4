// From the system's Windows-style paths to this host's file system.
//
// The system keeps its own paths in its texts (".\tambrill.INI", "K:\KOVT7DAT\REPORTS\PO\",
// "REPORTS\RPTINI\LUSKAR.INI"); every file it touches goes through map_path first:
//   - a drive letter leads to the folder [Drives] of the suite settings gives it;
//   - backslashes become slashes; "." and ".." are resolved by name, and ".." stops at the root
//     of a drive (the folder [Drives] names, with or without a trailing separator);
//   - a relative path counts from the process's current folder (which nothing changes);
//   - a bare INI file name (no folder at all) and a blank name ("WIN.INI") lead to the [Folders]
//     Ini folder;
//   - a component that does not exist under the exact name matches an existing one that differs
//     only in case (the system's names are case-blind); components that exist under neither
//     stay as written, so a file or folder about to be created gets the system's spelling.
// The path is taken as Windows-1252 and handed to the host as UTF-8. Trailing blanks (of a
// fixed-width field) are dropped; a trailing separator is kept.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kov {

struct MappedPath {
    std::filesystem::path path; // the host path (empty when the mapping failed)
    std::string error;          // why the mapping failed, in words for a person
    bool ok() const { return error.empty(); }
};

MappedPath map_path(std::string_view system_path);

// Why a text cannot go into a file name as given, in words for a person; "" when it can. A
// company code (a part of a name) may hold no path separator or ':'; a data folder (a path) may;
// neither may hold a ".." component, a control character or any of "*?<>|. `what` names the
// text in the answer: "The company code \"A/1\" holds a path separator."
std::string name_part_refusal(std::string_view text, std::string_view what);
std::string folder_refusal(std::string_view text, std::string_view what);

} // namespace kov
