#include "platform/output/PrintFile.h"

#include "platform/runtime/FileReplacement.h"

#include <algorithm>
#include <cerrno>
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

// Copies the first `size` bytes of `from` to `to` at its position, within the kernel where it can.
void copy_prefix(int from, FileReplacement& to, long long size, const fs::path& target) {
    off_t at = 0;
    bool in_kernel = true;
    while (at < size) {
        const std::size_t want = static_cast<std::size_t>(size - at);
        ssize_t n = -1;
        if (in_kernel) {
            n = ::copy_file_range(from, &at, to.fd(), nullptr, want, 0);
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                in_kernel = false;
                continue;
            }
        } else {
            char buffer[1 << 16];
            n = ::pread(from, buffer, std::min(want, sizeof buffer), at);
            if (n > 0) {
                to.write(std::string_view(buffer, static_cast<std::size_t>(n)));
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
    if (published_ >= 0) ::close(published_);
}

void PrintFile::add(std::string_view job) {
    const std::string part = chain_.part_for(job);
    FileReplacement out(target_);
    if (published_ >= 0) copy_prefix(published_, out, chain_.size(), target_);
    out.write(part);
    // The file this job makes stays open here for the next job to copy from, whatever becomes
    // of the name meanwhile; it takes no room beside the target.
    const int kept = ::fcntl(out.fd(), F_DUPFD_CLOEXEC, 0);
    if (kept < 0) cannot(target_, errno);
    try {
        out.commit();
    } catch (...) {
        ::close(kept);
        throw;
    }
    if (published_ >= 0) ::close(published_);
    published_ = kept;
    chain_.take();
}

} // namespace kov
