#include "platform/output/PrintFile.h"

#include "platform/runtime/FileReplacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace kov {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void cannot(const fs::path& what, int error) {
    throw FileReplacementError("cannot write " + what.string() + ": " + std::strerror(error));
}

// An unnamed file for the bytes so far, on the target's file system where it can be (so the copy
// into each replacement stays there), else in the temporary folder.
int unnamed_file_beside(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        FILE* file = std::tmpfile();
        if (!file) cannot(target, errno);
        fd = ::fcntl(::fileno(file), F_DUPFD_CLOEXEC, 0);
        const int error = errno;
        std::fclose(file);
        if (fd < 0) cannot(target, error);
    }
    return fd;
}

void write_at(int fd, std::string_view data, off_t at, const fs::path& target) {
    while (!data.empty()) {
        const ssize_t n = ::pwrite(fd, data.data(), data.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) cannot(target, n < 0 ? errno : EIO);
        data.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
}

// Copies the first `size` bytes of `from` to `to` at its position, within the kernel where it can.
void copy_prefix(int from, int to, long long size, const fs::path& target) {
    off_t at = 0;
    bool in_kernel = true;
    while (at < size) {
        const std::size_t want = static_cast<std::size_t>(size - at);
        ssize_t n = -1;
        if (in_kernel) {
            n = ::copy_file_range(from, &at, to, nullptr, want, 0);
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                in_kernel = false;
                continue;
            }
        } else {
            char buffer[1 << 16];
            n = ::pread(from, buffer, std::min(want, sizeof buffer), at);
            if (n > 0) {
                for (ssize_t done = 0; done < n;) {
                    const ssize_t w = ::write(to, buffer + done, static_cast<std::size_t>(n - done));
                    if (w < 0 && errno == EINTR) continue;
                    if (w <= 0) cannot(target, w < 0 ? errno : EIO);
                    done += w;
                }
                at += n;
            }
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) cannot(target, errno);
        if (n == 0) cannot(target, EIO); // the side file is shorter than the bytes so far
    }
}

} // namespace

PrintFile::PrintFile(fs::path target) : target_(std::move(target)) {}

PrintFile::~PrintFile() {
    if (side_ >= 0) ::close(side_);
}

void PrintFile::add(std::string_view job) {
    const std::string part = chain_.part_for(job);
    const long long before = chain_.size();
    if (side_ < 0) side_ = unnamed_file_beside(target_);
    // The side file takes the part first: until the target is replaced, the chain still ends at
    // `before`, and the next part is written over whatever this one left.
    write_at(side_, part, static_cast<off_t>(before), target_);
    FileReplacement out(target_);
    copy_prefix(side_, out.fd(), before, target_);
    out.write(part);
    out.commit();
    chain_.take();
}

} // namespace kov
