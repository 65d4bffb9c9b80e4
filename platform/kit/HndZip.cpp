#include "platform/kit/HndZip.h"

#include "platform/kit/HNDUtil.h"
#include "platform/runtime/Win1252.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace kov {

namespace {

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
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    FILE* file = ::fdopen(fd, "rb");
    if (!file) ::close(fd);
    return file;
}

// A bare name that names a file inside its folder and nothing else.
bool is_bare_name(const std::string& name) {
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

bool HndZip::fail(int number, std::string detail) {
    set_error(number);
    if (!detail.empty()) error_text_ += " " + detail;
    return false;
}

void HndZip::show_error(bool) {
    if (error_number_ != NoError && show_message_) show_message_(error_text_, "Zip Error");
}

bool HndZip::InitControl(ProgressHook progress) {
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
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    files_.push_back({map_system_path(map_path_, folder + name), to_utf8(name), folder + name});
}

bool HndZip::run() {
    archive_path_.clear();
    progress_percent_ = 0;
    std::vector<Source> files = std::move(files_);
    files_.clear();
    if (files.empty()) return fail(NothingToZip);
    if (!is_bare_name(archive_name_))
        return fail(ArchiveNotWritten, "\"" + archive_name_ + "\" is not a file name.");

    std::set<std::string> names;
    for (const Source& s : files)
        if (!names.insert(s.name).second) return fail(DuplicateName, "(" + from_utf8(s.name) + ")");

    const std::filesystem::path folder = map_system_path(map_path_, output_folder_);
    const std::filesystem::path target = folder / std::filesystem::path(to_utf8(archive_name_));

    // The archive is built under a fresh name of its own and then renamed over the target: an
    // old archive is replaced whole, and a link standing at the target's name is replaced, not
    // followed.
    std::string temp = (folder / ".zip-XXXXXX").string();
    const int temp_fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (temp_fd < 0)
        return fail(ArchiveNotWritten, "(" + folder.string() + ": " + std::strerror(errno) + ")");
    ::close(temp_fd);

    int zip_error = 0;
    zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zip_error);
    if (!archive) {
        ::unlink(temp.c_str());
        return fail(ArchiveNotWritten, "(" + target.string() + ")");
    }
    const auto abandon = [&](int number, std::string detail) {
        zip_discard(archive);
        ::unlink(temp.c_str());
        return fail(number, std::move(detail));
    };
    for (const Source& s : files) {
        FILE* file = open_plain_file(s.path);
        if (!file) return abandon(SourceNotFound, "(" + s.shown + ")");
        zip_source_t* source = zip_source_filep(archive, file, 0, -1);
        if (!source) {
            std::fclose(file);
            return abandon(ArchiveNotWritten, "(" + std::string(zip_strerror(archive)) + ")");
        }
        if (zip_file_add(archive, s.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            return abandon(ArchiveNotWritten, "(" + std::string(zip_strerror(archive)) + ")");
        }
    }
    if (control_ && progress_) {
        zip_register_progress_callback_with_state(
            archive, 0.01,
            [](zip_t*, double done, void* self) {
                auto* zip = static_cast<HndZip*>(self);
                zip->progress_percent_ = static_cast<int>(done * 100 + 0.5);
                zip->progress_(zip->progress_percent_, zip->progress_text_);
            },
            nullptr, this);
    }
    if (zip_close(archive) < 0)
        return abandon(ArchiveNotWritten, "(" + std::string(zip_strerror(archive)) + ")");

    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        ::unlink(temp.c_str());
        return fail(ArchiveNotWritten, "(" + target.string() + ": " + ec.message() + ")");
    }
    progress_percent_ = 100;
    archive_path_ = from_utf8(target.string());
    return true;
}

} // namespace kov
