// The private temporary folder of this process's user: where the suite puts files that live only
// for a while (zip archives of mail attachments and the like).
//
// It is made once per process (again when the settings name another parent), mode 0700, checked
// to be a real folder owned by the user and closed to everyone else before use. It lies
//   - under the [Folders] Temp parent of the suite settings, when one is set, as
//     kov-<uid>-<random>;
//   - else under $XDG_RUNTIME_DIR (a folder only the user can reach) as kov-suite;
//   - else under /tmp as kov-<uid>-<random>.
// A name another user could guess is never used in a folder others can write to.
//
// A kov-<uid>-<random> folder records the process that made it (".owner": its number and start
// time) and is removed when that process ends. This user's kov-<uid>-* folders there whose
// recorded process no longer runs (left by a process that was killed) are removed when the
// suite starts (sweep_abandoned_temp_folders) and again before a folder is made.
// The kov-suite folder is shared by the user's processes and left to the runtime folder's own
// clearing.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace kov {

class TempFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Removes this user's kov-<uid>-* folders, in the parent this process's own folder would go to,
// whose recorded process no longer runs. For the start of a process, which may need no folder
// of its own. Never throws.
void sweep_abandoned_temp_folders();

// The folder (made at the first call). Throws TempFolderError when it cannot be made safely.
std::filesystem::path private_temp_folder();

// A new, empty file in the folder, named prefix + random + suffix, mode 0600.
std::filesystem::path make_temp_file(std::string_view prefix, std::string_view suffix = {});

// A new, empty folder in it, named prefix + random, mode 0700 (for files that need a given name).
std::filesystem::path make_temp_subfolder(std::string_view prefix);

// Checks that `folder` is a real folder owned by this user and closed to others.
// Throws TempFolderError naming what is wrong.
void check_private_folder(const std::filesystem::path& folder);

} // namespace kov
