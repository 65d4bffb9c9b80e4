#include "platform/runtime/IniFile.h"

#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/IniText.h"
#include "platform/runtime/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kov {
namespace {

namespace fs = std::filesystem;

std::string system_error_text(int err) {
    return std::strerror(err);
}

bool read_whole(const fs::path& path, std::string& out, int& err) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    // Read straight into a text of the file's size: a large file is neither copied from a
    // buffer nor moved each time the text outgrows its room. A file that grows meanwhile is
    // read on to its end all the same.
    struct stat info {};
    std::size_t room =
        ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    std::size_t size = 0;
    for (;;) {
        if (size == out.size()) out.resize(std::max(size + 8192, room + 1));
        ssize_t n = ::read(fd, out.data() + size, out.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            err = errno;
            ::close(fd);
            out.resize(size);
            return false;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
        room = 0;
    }
    ::close(fd);
    out.resize(size);
    return true;
}

// Holds an exclusive flock on the lock file for as long as it lives.
class FileLock {
public:
    explicit FileLock(const fs::path& lock_path) {
        // A link planted in the lock file's place is not followed (nothing is made at its target).
        fd_ = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != ELOOP) fd_ = ::open(lock_path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ < 0)
            throw IniError("cannot open the lock file " + lock_path.string() + ": " +
                           system_error_text(errno));
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd_);
            throw IniError("cannot lock " + lock_path.string() + ": " + system_error_text(err));
        }
    }
    ~FileLock() { ::close(fd_); } // closing releases the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

bool fits_on_a_line(std::string_view s) {
    return s.find_first_of("\r\n") == std::string_view::npos;
}

void replace_atomically(const fs::path& path, const std::string& text) {
    try {
        replace_file(path, text);
    } catch (const FileReplacementError& e) {
        throw IniError(e.what());
    }
}

// The text of the file ("" when missing), read into a buffer the calling thread keeps from one
// read to the next: the same files are read again and again (every GETINI), and a large one is
// then not given fresh memory, page by page, on each read. The answer is good until the thread's
// next read; a buffer grown past a few megabytes is given back after use.
template <class Use>
auto with_text(const fs::path& path, Use use) {
    constexpr std::size_t KeptBuffer = 4 << 20;
    thread_local std::string buffer;
    int err = 0;
    read_whole(path, buffer, err);
    struct GiveBack {
        ~GiveBack() {
            if (buffer.capacity() > KeptBuffer) std::string().swap(buffer);
        }
    } give_back;
    return use(std::string_view(buffer));
}

} // namespace

IniFile::IniFile(std::filesystem::path host_path) : path_(std::move(host_path)) {}

IniFile IniFile::named(std::string_view system_name) {
    MappedPath mapped = map_path(system_name);
    if (!mapped.ok()) throw IniError(mapped.error);
    return IniFile(mapped.path);
}

std::string IniFile::text() const {
    std::string text;
    int err = 0;
    read_whole(path_, text, err);
    return text;
}

std::optional<std::string> IniFile::read(std::string_view section, std::string_view key) const {
    return with_text(path_, [&](std::string_view text) { return ini_find(text, section, key); });
}

std::string IniFile::read(std::string_view section, std::string_view key,
                          std::string_view default_value) const {
    return read(section, key).value_or(std::string(default_value));
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    return with_text(path_, [&](std::string_view text) { return ini_keys(text, section); });
}

void IniFile::write(std::string_view section, std::string_view key, std::optional<std::string_view> value) {
    std::vector<Entry> entries;
    entries.emplace_back(std::string(key),
                         value ? std::optional<std::string>(std::string(*value)) : std::nullopt);
    write(section, entries);
}

void IniFile::write(std::string_view section, const std::vector<Entry>& entries) {
    if (!fits_on_a_line(section) || section.find(']') != std::string_view::npos)
        throw IniError("cannot write " + path_.string() + ": the section name \"" + std::string(section) +
                       "\" cannot be stored");
    for (const auto& [key, value] : entries) {
        // A key that starts like a section header or a comment could never be read back.
        const std::size_t first = key.find_first_not_of(" \t");
        if (!fits_on_a_line(key) || key.find('=') != std::string::npos || first == std::string::npos ||
            std::string_view("[;#").find(key[first]) != std::string_view::npos)
            throw IniError("cannot write " + path_.string() + ": the key name \"" + key +
                           "\" cannot be stored");
        if (value && !fits_on_a_line(*value))
            throw IniError("cannot write " + path_.string() + ": the value of " + key +
                           " holds a line break");
    }

    // The file is replaced where it is named: a symbolic link standing there is replaced by the
    // file, never written through (a link planted in the folder cannot aim the write elsewhere).
    const fs::path& target = path_;
    const fs::path lock_path = target.parent_path() / ("." + target.filename().string() + ".lock");
    FileLock lock(lock_path);
    // No other writer is under way: temporary files of this INI are what a killed one left.
    remove_stale_temporaries(target);

    std::string current;
    int err = 0;
    if (!read_whole(target, current, err) && err != ENOENT)
        throw IniError("cannot read " + target.string() + ": " + system_error_text(err));
    std::string changed = current;
    for (const auto& [key, value] : entries)
        changed =
            ini_set(changed, section, key, value ? std::optional<std::string_view>(*value) : std::nullopt);
    if (changed == current) return;
    replace_atomically(target, changed);
}

std::string GETINI(std::string_view section, std::string_view entry, std::string_view default_value,
                   std::string_view file) {
    MappedPath mapped = map_path(file);
    if (!mapped.ok()) return std::string(default_value);
    return IniFile(mapped.path).read(section, entry, default_value);
}

bool PUTINI(std::string_view section, std::string_view entry, std::string_view value, std::string_view file) {
    try {
        IniFile::named(file).write(section, entry, value);
        return true;
    } catch (const IniError& e) {
        std::fprintf(stderr, "PUTINI: %s\n", e.what());
        return false;
    }
}

} // namespace kov
