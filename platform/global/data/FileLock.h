// A file LOCK that other stations (processes) and other threads see: an exclusive lock on a
// small lock file beside the database, one per data file.
//
// Open-file-description locks are used, so two threads of one process exclude each other like
// two processes do, and the kernel releases the lock when its holder dies: a killed station
// never leaves a file locked.
#pragma once

#include <filesystem>

namespace kov {

class FileLock {
public:
    explicit FileLock(std::filesystem::path lock_file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting at most `seconds` (0: one try). 0 when held; 32 when another
    // holder kept it for the whole wait; another runtime code when the lock file cannot be used.
    int acquire(int seconds);
    void release();
    bool held() const { return held_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool held_ = false;
};

} // namespace kov
