#include "platform/runtime/TempFolder.h"

#include "platform/runtime/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// The file in a folder of this process's own that names the process: "<pid> <start time>".
constexpr const char* OwnerFile = ".owner";

// When the process started, in clock ticks after boot ("" when it does not run): with the
// number, it tells the process from a later one given the same number.
std::string start_time(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    const std::size_t name_end = stat.rfind(')'); // the command name may hold blanks
    if (name_end == std::string::npos) return {};
    std::istringstream fields(stat.substr(name_end + 1));
    std::string field;
    for (int n = 3; n <= 22 && fields >> field; ++n)
        if (n == 22) return field;
    return {};
}

std::string owner_record(pid_t pid) {
    return std::to_string(pid) + " " + start_time(pid) + "\n";
}

void record_owner(const fs::path& folder) {
    const fs::path file = folder / OwnerFile;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw TempFolderError("cannot write " + file.string() + ": " + reason(errno));
    const std::string record = owner_record(::getpid());
    const bool written = ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    ::close(fd);
    if (!written) throw TempFolderError("cannot write " + file.string());
}

// Whether the process a folder's record names still runs (true when the record cannot be read:
// a folder another process is making this moment has none yet).
bool owner_runs(const fs::path& folder) {
    int fd = ::open((folder / OwnerFile).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return true;
    char text[64] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return true;
    std::istringstream in(std::string(text, static_cast<std::size_t>(n)));
    long pid = 0;
    std::string started;
    if (!(in >> pid) || pid <= 0) return true;
    in >> started;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
    return started.empty() || start_time(static_cast<pid_t>(pid)) == started;
}

// Removes this user's folders under `parent` named like `prefix`* whose recorded process no
// longer runs: what a killed or crashed process left behind.
void sweep_abandoned(const fs::path& parent, const std::string& prefix) {
    std::error_code ec;
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path folder = it->path();
        if (!folder.filename().string().starts_with(prefix)) continue;
        struct stat st {};
        if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (owner_runs(folder)) continue;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

// A folder of this process's own under a shared parent: abandoned ones swept first, the new
// one recorded as this process's and removed when the process ends.
fs::path make_own_folder(const fs::path& parent, const std::string& prefix) {
    sweep_abandoned(parent, prefix);
    fs::path folder = make_random_folder(parent, prefix);
    check_private_folder(folder);
    record_owner(folder);
    return folder;
}

// Removes the process's own folder when the process ends (not in a forked child, whose parent
// still uses it).
struct OwnFolderRemoval {
    std::vector<fs::path> folders;
    pid_t owner = 0;
    ~OwnFolderRemoval() {
        if (::getpid() != owner) return;
        std::error_code ignored;
        for (const fs::path& folder : folders)
            fs::remove_all(folder, ignored);
    }
};

std::string own_prefix() {
    return "kov-" + std::to_string(::geteuid()) + "-";
}

// Where this process's own kov-<uid>-<random> folder goes; empty when the shared runtime folder
// serves instead.
fs::path own_folder_parent() {
    auto settings = suite_settings();
    if (!settings->temp_parent.empty()) return settings->temp_parent;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') return {};
    return "/tmp";
}

fs::path make_folder() {
    fs::path folder;
    if (const fs::path parent = own_folder_parent(); !parent.empty()) {
        folder = make_own_folder(parent, own_prefix());
    } else {
        // One folder for all of this user's processes, in a place the system clears at log-out.
        const fs::path runtime = std::getenv("XDG_RUNTIME_DIR");
        check_private_folder(runtime);
        folder = runtime / "kov-suite";
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            throw TempFolderError("cannot make " + folder.string() + ": " + reason(errno));
        check_private_folder(folder);
        return folder;
    }
    static OwnFolderRemoval removal;
    removal.folders.push_back(folder);
    removal.owner = ::getpid();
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

void sweep_abandoned_temp_folders() {
    try {
        const fs::path parent = own_folder_parent();
        if (!parent.empty()) sweep_abandoned(parent, own_prefix());
    } catch (const std::exception&) {
        // Unreadable settings: the start tells of them itself; the sweep waits for a later start.
    }
}

fs::path private_temp_folder() {
    static std::mutex mutex;
    static fs::path folder, made_under;
    std::lock_guard lock(mutex);
    // Settings that name another parent (reloaded for another company folder) get a folder
    // there: the one made under the old parent may have gone with it.
    const fs::path parent = suite_settings()->temp_parent;
    if (folder.empty() || parent != made_under) {
        folder = make_folder();
        made_under = parent;
    }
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
