/*
 * Packs files into one zip archive. add_file maps each source path at the moment it is called,
 * using the source folder set then. run takes the whole list and checks the names. It builds the
 * archive in libzip's memory buffer and copies the bytes into a FileReplacement that is committed
 * only when complete. Failures go through fail(): set_error looks up the message text, and fail
 * adds a detail. Progress is reported only after InitControl has stored a hook.
 */
#include "platform/kit/HndZip.h"

#include "platform/kit/HNDUtil.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/Win1252.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kov {

namespace {

// Numbers outside the table, other than NoError, read "Zip error N.". NoError gives an empty text.
std::string text_of(int number) {
    switch (number) {
    case HndZip::ControlNotCreated:
        return "The zip component (libzip) could not be created.";
    case HndZip::NothingToZip:
        return "No files provided. Nothing to zip.";
    case HndZip::SourceNotFound:
        return "A file to zip was not found.";
    case HndZip::ArchiveNotWritten:
        return "The zip archive could not be written.";
    case HndZip::DuplicateName:
        return "Two files of the same name cannot go into one archive.";
    default:
        return number == HndZip::NoError ? std::string() : "Zip error " + std::to_string(number) + ".";
    }
}

// Opens a file to read without following a link at its name; only plain files qualify.
FILE* open_plain_file(const std::filesystem::path& path) {
    // O_NOFOLLOW makes the open fail when the last part of the name is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    // The check is made on the open descriptor, so it applies to the very file that will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // On success the FILE owns the descriptor. Only a failed fdopen leaves it for us to close.
    FILE* file = ::fdopen(fd, "rb");
    if (!file) ::close(fd);
    return file;
}

// A bare name that names a file inside its folder and nothing else.
bool is_bare_name(const std::string& name) {
    // Rejects separators, "." and "..", so the archive cannot land outside the output folder. It
    // also rejects NUL, which would cut the name short.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

HndZip::HndZip(PathMapper map_path, MessageHook show_message)
    : map_path_(std::move(map_path)), show_message_(std::move(show_message)) {}

void HndZip::clear_error() {
    error_number_ = NoError;
    error_text_.clear();
}

void HndZip::set_error(int number) {
    error_number_ = number;
    error_text_ = text_of(number);
}

// Always returns false, so callers can write return fail(...).
bool HndZip::fail(int number, std::string detail) {
    set_error(number);
    if (!detail.empty()) error_text_ += " " + detail;
    return false;
}

void HndZip::show_error(bool) {
    if (error_number_ != NoError && show_message_) show_message_(error_text_, "Zip Error");
}

bool HndZip::InitControl(ProgressHook progress) {
    // Fails only when libzip reports no version string. Option and pass are reset as a new
    // control.
    if (zip_libzip_version() == nullptr) return fail(ControlNotCreated);
    progress_ = std::move(progress);
    control_ = true;
    option_ = false;
    pass_.clear();
    return true;
}

void HndZip::add_file(const std::string& bare_name, bool) {
    const std::string name = HNDUtil::bare_name(bare_name);
    std::string folder = source_folder_;
    // Inserts a separator when the folder has none: "C:\X" and "a.pdf" make "C:\X\a.pdf".
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    files_.push_back({map_system_path(map_path_, folder + name), to_utf8(name), folder + name});
}

bool HndZip::run() {
    archive_path_.clear();
    progress_percent_ = 0;
    // Clearing after the move makes the list empty for certain. Every run, even a failed one,
    // starts the next batch afresh.
    std::vector<Source> files = std::move(files_);
    files_.clear();
    if (files.empty()) return fail(NothingToZip);
    if (!is_bare_name(archive_name_))
        return fail(ArchiveNotWritten, "\"" + archive_name_ + "\" is not a file name.");

    // Names are compared as UTF-8 archive names; the second insert of a name fails.
    std::set<std::string> names;
    for (const Source& s : files)
        if (!names.insert(s.name).second) return fail(DuplicateName, "(" + from_utf8(s.name) + ")");

    const std::filesystem::path folder = map_system_path(map_path_, output_folder_);
    const std::filesystem::path target = folder / std::filesystem::path(to_utf8(archive_name_));

    // The archive is built in memory and written to a temporary file of its own beside the
    // target, renamed over it when whole: an old archive is replaced whole, and a link planted
    // at either name is replaced or refused, never followed.
    std::optional<FileReplacement> out;
    try {
        // The constructor may throw, so it is built inside the optional, within the try.
        out.emplace(target);
    } catch (const FileReplacementError& e) {
        return fail(ArchiveNotWritten, "(" + std::string(e.what()) + ")");
    }
    zip_error_t zip_error;
    zip_error_init(&zip_error);
    // ZIP_TRUNCATE starts an empty archive in a buffer that holds no data.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zip_error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &zip_error) : nullptr;
    if (!archive) {
        // The archive was not opened, so the buffer is still ours to free.
        if (buffer) zip_source_free(buffer);
        zip_error_fini(&zip_error);
        return fail(ArchiveNotWritten, "(" + target.string() + ")");
    }
    zip_error_fini(&zip_error);
    zip_source_keep(buffer); // the archive's bytes are read from it after zip_close
    const auto abandon = [&](int number, std::string detail) {
        zip_discard(archive);
        zip_source_free(buffer);
        return fail(number, std::move(detail));
    };
    for (const Source& s : files) {
        FILE* file = open_plain_file(s.path);
        if (!file) return abandon(SourceNotFound, "(" + s.shown + ")");
        // Start 0 and length -1 read the whole file. Once created, the source closes the file when
        // it is freed.
        zip_source_t* source = zip_source_filep(archive, file, 0, -1);
        if (!source) {
            std::fclose(file);
            return abandon(ArchiveNotWritten, "(" + std::string(zip_strerror(archive)) + ")");
        }
        if (zip_file_add(archive, s.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive did not take the source, so it is freed here, and its file closed with
            // it.
            zip_source_free(source);
            return abandon(ArchiveNotWritten, "(" + std::string(zip_strerror(archive)) + ")");
        }
    }
    if (control_ && progress_) {
        zip_register_progress_callback_with_state(
            archive, 0.01,
            [](zip_t*, double done, void* self) {
                auto* zip = static_cast<HndZip*>(self);
                // libzip passes a fraction from 0 to 1. For example, 0.456 becomes 46.
                zip->progress_percent_ = static_cast<int>(done * 100 + 0.5);
                zip->progress_(zip->progress_percent_, zip->progress_text_);
            },
            nullptr, this);
    }
    // zip_close writes the archive into the buffer. If it fails, the archive stays open and is
    // discarded.
    if (zip_close(archive) < 0)
        return abandon(ArchiveNotWritten, "(" + std::string(zip_strerror(archive)) + ")");

    // The buffer is copied in 64 KiB chunks. A read of 0 ends the copy, and a negative read marks
    // it failed. The commit happens only after a clean end.
    const bool opened = zip_source_open(buffer) == 0;
    bool copied = opened;
    try {
        std::vector<char> chunk(1 << 16);
        zip_int64_t n = 0;
        while (copied && (n = zip_source_read(buffer, chunk.data(), chunk.size())) > 0)
            out->write(std::string_view(chunk.data(), static_cast<std::size_t>(n)));
        copied = copied && n == 0;
        if (copied) out->commit();
    } catch (const FileReplacementError& e) {
        // A failed write or commit still closes and frees the buffer.
        if (opened) zip_source_close(buffer);
        zip_source_free(buffer);
        return fail(ArchiveNotWritten, "(" + std::string(e.what()) + ")");
    }
    if (opened) zip_source_close(buffer);
    zip_source_free(buffer);
    if (!copied) return fail(ArchiveNotWritten, "(" + target.string() + ")");
    // Set to 100 whether or not a callback ran.
    progress_percent_ = 100;
    archive_path_ = from_utf8(target.string());
    return true;
}

} // namespace kov
