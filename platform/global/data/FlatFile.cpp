/*
 * Writes records of a flat data file as CSV lines through an unbuffered append stream. The stream
 * keeps count of the bytes of whole lines written, so a failed write can be cut back to the last
 * complete line. create empties or makes the file, open must come before add, and close (also run
 * by the destructor) ends it.
 */
#include "platform/global/data/FlatFile.h"

#include "platform/runtime/CsvLine.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/FieldRef.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace kov {

// Each field is read through its binding; numbers get the field's places when Packed and none
// otherwise, and texts pass through clip.
std::string csv_line(const FileDecl& decl, const void* record) {
    std::vector<std::string> fields;
    fields.reserve(decl.fields.size());
    for (const FieldDecl& f : decl.fields) {
        Value v = f.bind(const_cast<void*>(record)).get();
        if (f.kind == FieldKind::Text)
            fields.emplace_back(clip(v.text()));
        else
            fields.push_back(v.number().to_string(f.kind == FieldKind::Packed ? f.places : 0));
    }
    return csv_line(fields);
}

int FlatFile::create(const std::filesystem::path& path, std::string* reason) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        const int error = errno;
        if (reason) *reason = std::strerror(error);
        // ENOENT maps to ErrPathNotFound, EACCES to ErrAccessDenied, and anything else to
        // ErrFileSystem.
        return error == ENOENT ? ErrPathNotFound : error == EACCES ? ErrAccessDenied : ErrFileSystem;
    }
    if (std::fclose(f) == 0) return 0;
    if (reason) *reason = std::strerror(errno);
    return ErrFileSystem;
}

int FlatFile::open(const std::filesystem::path& path) {
    close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return ErrFileNotFound;
    file_ = std::fopen(path.c_str(), "ab");
    if (!file_) return errno == EACCES ? ErrAccessDenied : ErrFileSystem;
    std::setvbuf(file_, nullptr, _IONBF, 0);
    // size_ starts at the file's length (0 when that cannot be read); add cuts back to it after a
    // failed write.
    size_ = static_cast<off_t>(std::filesystem::file_size(path, ec));
    if (ec) size_ = 0;
    return 0;
}

int FlatFile::add(const std::string& line) {
    if (!file_) return ErrFileNotOpen;
    // The stream is unbuffered: a full disk is told at the record that did not fit, and what it
    // left of that line is cut off again, so the file holds exactly the lines before it.
    if (std::fwrite(line.data(), 1, line.size(), file_) == line.size()) {
        size_ += static_cast<off_t>(line.size());
        return 0;
    }
    // The error flag is cleared so later writes on the stream are not refused.
    std::clearerr(file_);
    if (::ftruncate(::fileno(file_), size_) == 0) std::fseek(file_, 0, SEEK_END);
    return ErrFileSystem;
}

int FlatFile::close() {
    if (!file_) return 0;
    int r = std::fclose(file_);
    file_ = nullptr;
    return r == 0 ? 0 : ErrFileSystem;
}

} // namespace kov
