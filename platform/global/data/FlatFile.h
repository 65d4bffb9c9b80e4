// The flat-file driver: a data file that is a text file of one line per record (the
// spreadsheet exports GLCSV and GLCSV2), not a table.
//
// Lines are CSV as the ledger exports write them: every field in double quotes, separated by
// commas without blanks; texts without trailing blanks and with their quotes doubled; numbers
// with all their places ("-12.50"); Windows-1252 bytes kept; CR LF at the end of each line.
#pragma once

#include "platform/global/data/FileDeclaration.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace kov {

// The line a record becomes.
std::string csv_line(const FileDecl& decl, const void* record);

class FlatFile {
public:
    FlatFile() = default;
    ~FlatFile() { close(); }
    FlatFile(const FlatFile&) = delete;
    FlatFile& operator=(const FlatFile&) = delete;

    // Creates the file empty (an existing one is replaced). 0 or the runtime's code, with the
    // system's words for the failure in `reason` when it is given.
    static int create(const std::filesystem::path& path, std::string* reason = nullptr);
    // Opens an existing file for adding lines. 0, or 2 when it does not exist.
    int open(const std::filesystem::path& path);
    // Appends one line and hands it to the system; a short write (a full disk) answers 90 and the
    // file keeps exactly the lines before it.
    int add(const std::string& line);
    // Flushes and closes. 0 or 90 when the flush failed.
    int close();
    bool is_open() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    off_t size_ = 0; // the bytes of the whole lines in the file
};

} // namespace kov
