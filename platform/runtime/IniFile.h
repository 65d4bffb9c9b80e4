// INI profile files, read and written as Windows' private profile functions do (see IniText.h
// for the matching rules), safe against several writers at once.
//
// Every read takes the file as it is on disk at that moment. Every write takes a lock on a lock
// file beside the INI file (".<name>.lock", shared by all processes and threads), reads the
// current file inside that lock, changes the one key and replaces the file atomically (a
// temporary file in the same folder, flushed to disk, renamed over the old one). So readers
// never see a half-written file and two writers of different keys never lose each other's key.
// Inside the lock a write also removes the temporary files a killed writer of the same INI left,
// and a symbolic link standing in the INI's place is replaced by the file, not written through.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kov {

class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    // A file named by a host path, used as it is.
    explicit IniFile(std::filesystem::path host_path);
    // A file named the system's way (".\tambrill.INI", "REPORTS\RPTINI\LUSKAR.INI", a bare
    // "KOVCPCS.INI", or blank for "WIN.INI"), mapped through map_path. Throws IniError when the
    // name cannot be mapped.
    static IniFile named(std::string_view system_name);

    const std::filesystem::path& path() const { return path_; }

    // The value of the key, or nothing when the file, the section or the key is missing.
    std::optional<std::string> read(std::string_view section, std::string_view key) const;
    std::string read(std::string_view section, std::string_view key, std::string_view default_value) const;
    std::vector<std::string> keys(std::string_view section) const;

    // Sets the key (creating the file, the section or the key as needed); a missing value
    // removes the key. Throws IniError, with the file's name and the reason, when the names or
    // the value would not fit on one line, when the key starts with '[', ';' or '#' (it would read
    // back as a section or a comment), or when the file cannot be written; the file on disk is
    // then unchanged.
    void write(std::string_view section, std::string_view key, std::optional<std::string_view> value);

    // Sets several keys of one section in one replacement of the file, so a reader sees either
    // none or all of them (a window's position and size belong together).
    using Entry = std::pair<std::string, std::optional<std::string>>;
    void write(std::string_view section, const std::vector<Entry>& entries);

    // The whole text as on disk ("" when missing).
    std::string text() const;

private:
    std::filesystem::path path_;
};

// The runtime's GETINI and PUTINI: a blank file means "WIN.INI"; a file that cannot be read
// gives the default, a failed write is reported by PUTINI's false answer (and on standard error).
std::string GETINI(std::string_view section, std::string_view entry, std::string_view default_value = {},
                   std::string_view file = {});
bool PUTINI(std::string_view section, std::string_view entry, std::string_view value,
            std::string_view file = {});

} // namespace kov
