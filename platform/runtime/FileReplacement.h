// Writing a file whole or not at all, safely in a folder others can write to.
//
//   FileReplacement out(target);   // a new temporary file beside the target
//   out.write(text);               // or hand out.fd() or out.open_name() to a library
//   out.commit();                  // flushed to disk and renamed over the target
//
// The temporary file is created exclusively (O_CREAT | O_EXCL | O_NOFOLLOW) under a name no one
// can guess, in the target's own folder: a link or file planted there is never followed nor
// overwritten, and the rename stays on one file system. Until commit() the target is untouched;
// a replacement dropped without commit() removes its temporary file. The new file gets the mode
// of the file it replaces, or 0666 less the umask when there is none. Every INI, CSV, PDF and
// archive the system writes goes through here.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kov {

class FileReplacementError : public std::runtime_error {
public:
    explicit FileReplacementError(const std::string& what, std::string reason = {})
        : std::runtime_error(what), reason_(reason.empty() ? what : std::move(reason)) {}
    // Why, without the file's name: the system's words ("No such file or directory").
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

class FileReplacement {
public:
    // Makes the temporary file; throws FileReplacementError ("cannot write <target>: <reason>"),
    // also when the target names a folder.
    explicit FileReplacement(std::filesystem::path target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temporary() const { return temporary_; }
    // The open temporary file (until commit()).
    int fd() const { return fd_; }
    // A name that opens this very file for a library that takes only names, whatever happens
    // to the temporary name meanwhile ("/proc/self/fd/N").
    std::string open_name() const;

    // Appends to the temporary file; throws FileReplacementError.
    void write(std::string_view data);
    // Flushes the file to disk and renames it over the target; throws FileReplacementError (the
    // target then unchanged, the temporary file removed).
    void commit();

private:
    [[noreturn]] void fail(int error);
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool committed_ = false;
};

// Removes the temporary files replacements of `target` left behind when their process was
// killed before commit() or the destructor. Only for a caller holding a lock every writer of
// `target` takes, so no replacement of it is under way.
void remove_stale_temporaries(const std::filesystem::path& target);

// The whole text as the target's new content, through a FileReplacement.
void replace_file(const std::filesystem::path& target, std::string_view text);

} // namespace kov
