/*
 * Locks the whole lock file with an open-file-description lock, opening it on the first acquire
 * and keeping the descriptor until destruction, so later acquires reuse it.
 */
#include "platform/global/data/FileLock.h"

#include "platform/runtime/ErrorCodes.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace kov {

FileLock::FileLock(std::filesystem::path lock_file) : path_(std::move(lock_file)) {}

FileLock::~FileLock() {
    // Unlocks before closing the descriptor.
    release();
    if (fd_ >= 0) ::close(fd_);
}

int FileLock::acquire(int seconds) {
    if (held_) return 0;
    if (fd_ < 0) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
        if (fd_ < 0) return errno == EACCES ? ErrAccessDenied : ErrFileSystem;
    }
    // A negative wait counts as 0, so the loop makes one try.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds < 0 ? 0 : seconds);
    for (;;) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (::fcntl(fd_, F_OFD_SETLK, &fl) == 0) {
            held_ = true;
            return 0;
        }
        // EAGAIN or EACCES means another holder has the lock, and EINTR just retries.
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) return ErrFileSystem;
        if (std::chrono::steady_clock::now() >= deadline) return ErrFileLocked;
        // Polls every 20 ms, so a one-second wait makes about 50 tries.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void FileLock::release() {
    if (!held_) return;
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    ::fcntl(fd_, F_OFD_SETLK, &fl);
    held_ = false;
}

} // namespace kov
