#include "platform/runtime/TempFolder.h"

#include "platform/runtime/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kov {
namespace {

namespace fs = std::filesystem;

std::string reason(int err) {
    return std::strerror(err);
}

void check_name_part(std::string_view part) {
    if (part.find('/') != std::string_view::npos || part == "." || part == "..")
        throw TempFolderError("\"" + std::string(part) + "\" cannot be part of a temporary name");
}

fs::path make_random_folder(const fs::path& parent, const std::string& prefix) {
    check_name_part(prefix);
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw TempFolderError("cannot make a temporary folder in " + parent.string() + ": " + reason(errno));
    return pattern;
}

fs::path make_folder() {
    const std::string uid = std::to_string(::geteuid());
    auto settings = suite_settings();
    fs::path folder;
    if (!settings->temp_parent.empty()) {
        folder = make_random_folder(settings->temp_parent, "kov-" + uid + "-");
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        check_private_folder(runtime);
        folder = fs::path(runtime) / "kov-suite";
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            throw TempFolderError("cannot make " + folder.string() + ": " + reason(errno));
    } else {
        folder = make_random_folder("/tmp", "kov-" + uid + "-");
    }
    check_private_folder(folder);
    return folder;
}

} // namespace

void check_private_folder(const fs::path& folder) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        throw TempFolderError("cannot use " + folder.string() + ": " + reason(errno));
    if (S_ISLNK(st.st_mode))
        throw TempFolderError(folder.string() + " is a symbolic link, not a private folder");
    if (!S_ISDIR(st.st_mode)) throw TempFolderError(folder.string() + " is not a folder");
    if (st.st_uid != ::geteuid())
        throw TempFolderError(folder.string() + " belongs to another user (uid " + std::to_string(st.st_uid) +
                              ")");
    if ((st.st_mode & 077) != 0) throw TempFolderError(folder.string() + " is open to other users");
}

fs::path private_temp_folder() {
    static std::mutex mutex;
    static fs::path folder;
    std::lock_guard lock(mutex);
    if (folder.empty()) folder = make_folder();
    return folder;
}

fs::path make_temp_file(std::string_view prefix, std::string_view suffix) {
    check_name_part(prefix);
    check_name_part(suffix);
    std::string pattern =
        (private_temp_folder() / (std::string(prefix) + "XXXXXX" + std::string(suffix))).string();
    int fd = ::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0)
        throw TempFolderError("cannot make a temporary file in " + private_temp_folder().string() + ": " +
                              reason(errno));
    ::close(fd);
    return pattern;
}

fs::path make_temp_subfolder(std::string_view prefix) {
    return make_random_folder(private_temp_folder(), std::string(prefix));
}

} // namespace kov
