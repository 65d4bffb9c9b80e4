// The CSV output of a ledger report.
//
// A report adds its rows while it prints; they are spooled to a file in the private temporary
// folder, not kept in memory. When the report closes, Write puts them into the CSV file, but only
// after a run that completed and asked for a CSV file: a cancelled run, a partial preview or a
// read error leaves an existing file as it was. The file is written under a temporary name in its
// own folder and renamed over the target once every line is on disk, so a reader never sees a
// half-written file. "Unable to create" offers a retry; the first short write shows "Unable to
// write to file", stops and removes the temporary file.
#pragma once

#include "platform/runtime/CsvLine.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace activity {

// The text without trailing blanks and with every double quote doubled (leading blanks kept).
std::string CsvEscapeQuotes(std::string_view text);
// A formatted number or date as a CSV field: without its leading and trailing blanks.
std::string csv_trimmed(std::string_view formatted);

class CsvOutput {
public:
    CsvOutput();
    ~CsvOutput();
    CsvOutput(const CsvOutput&) = delete;
    CsvOutput& operator=(const CsvOutput&) = delete;

    // The report's header line: added before its first row, and alone when the run lists none.
    void header(std::vector<std::string> fields);
    // One row of fields already made fit for the line (CsvEscapeQuotes, csv_trimmed).
    void add(const std::vector<std::string>& fields);
    // The same row built field by field, each copied once into the line:
    //     csv.field("Detail").text(account).trimmed(date).end_row();
    CsvOutput& field(std::string_view fit);         // a field as it stands
    CsvOutput& text(std::string_view text);         // as CsvEscapeQuotes makes it
    CsvOutput& trimmed(std::string_view formatted); // as csv_trimmed makes it
    void end_row();
    long long rows() const { return rows_; }

    // The end of the run: writes the rows to `path` (the system's name of the file) when the run
    // completed and `create` is set; otherwise drops them. A run that completed listing nothing
    // writes its header alone (an empty file when it has none), so a file linked to it never
    // shows an earlier run's rows as current. True when the file was written.
    bool write(bool completed, bool create, std::string_view path);

private:
    bool write_file(const std::string& system_path, const std::filesystem::path& target);
    void discard();
    void add_header();

    std::filesystem::path spool_path_;
    std::FILE* spool_ = nullptr;
    bool spool_failed_ = false;
    std::string spool_error_;
    kov::CsvLineBuilder line_;
    std::vector<std::string> header_;
    bool header_added_ = false;
    long long rows_ = 0;
};

} // namespace activity
