#include "platform/runtime/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kov {
namespace {

namespace fs = std::filesystem;

// Sixteen hex digits from the kernel's random source.
std::string random_suffix() {
    unsigned char bytes[8] = {};
    std::size_t got = 0;
    while (got < sizeof bytes) {
        ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    char text[sizeof bytes * 2 + 1];
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", bytes[i]);
    return text;
}

constexpr std::size_t SuffixDigits = 16;

// The name of a temporary file of `target`: "." + its name + "." + the random digits + ".tmp".
std::string temporary_name(const fs::path& target, const std::string& digits) {
    return "." + target.filename().string() + "." + digits + ".tmp";
}

mode_t mode_for(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileReplacement::FileReplacement(fs::path target) : target_(std::move(target)) {
    // A name that leads to a folder (none after the last separator, or a folder that exists)
    // could never take the file: it fails here, before anything is written, not at the rename.
    std::error_code ec;
    if (target_.filename().empty() || fs::is_directory(target_, ec)) fail(EISDIR);
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = folder / temporary_name(target_, random_suffix());
        fd_ = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        int error = errno;
        temporary_.clear();
        fail(error);
    }
}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void FileReplacement::fail(int error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    const std::string reason = std::strerror(error);
    throw FileReplacementError("cannot write " + target_.string() + ": " + reason, reason);
}

std::string FileReplacement::open_name() const {
    return "/proc/self/fd/" + std::to_string(fd_);
}

void FileReplacement::write(std::string_view data) {
    if (fd_ < 0) throw FileReplacementError("cannot write " + target_.string() + ": already committed");
    while (!data.empty()) {
        ssize_t n = ::write(fd_, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(n < 0 ? errno : EIO);
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

void FileReplacement::commit() {
    if (fd_ < 0) throw FileReplacementError("cannot write " + target_.string() + ": already committed");
    // The file is the owner's alone until it is whole; then it takes the mode it replaces.
    if (::fchmod(fd_, mode_for(target_)) != 0 || ::fsync(fd_) != 0) fail(errno);
    int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) fail(errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(errno);
    committed_ = true;
    // The rename itself must reach the disk, or a crash could bring the old file back.
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void remove_stale_temporaries(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string head = temporary_name(target, "");
    const std::string front = head.substr(0, head.size() - 4), back = ".tmp";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != front.size() + SuffixDigits + back.size() || !name.starts_with(front) ||
            !name.ends_with(back))
            continue;
        const std::string digits = name.substr(front.size(), SuffixDigits);
        if (digits.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(it->path().c_str());
    }
}

void replace_file(const fs::path& target, std::string_view text) {
    FileReplacement out(target);
    out.write(text);
    out.commit();
}

} // namespace kov
