// The CSV output of a ledger report.
//
// A report says at its start whether it wants a CSV file and where (target), then adds its rows
// while it prints. Wanted, they go straight into a replacement of the file: a temporary file in
// the target's own folder, renamed over the target once every line is on disk, so a reader never
// sees a half-written file. Not wanted, they go nowhere. When the report closes, write() commits
// the file, but only after a run that completed and asked for it: a cancelled run, a partial
// preview or a read error drops the replacement and leaves an existing file as it was.
// When the replacement cannot be made at the first row, the rows wait in a file in the private
// temporary folder and the question "Unable to create" (with a retry) comes as the report
// closes, as it does for a report that never said what it wants. A short write shows "Unable to
// write to file" as the report closes and removes the temporary file.
#pragma once

#include "platform/runtime/CsvLine.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kov {
class FileReplacement;
}

namespace ledger {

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

    // Whether the run wants a CSV file, and its name in the system's terms; said before the first
    // row, with what write() will be told. Rows of a run that wants none are counted, not kept.
    void target(bool create, std::string_view path);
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
    // Where the rows go.
    enum class Rows { Spooled, Replacing, Dropped };
    void start_rows();
    void put(std::string_view line);
    bool flush_replacement();
    bool commit_replacement(const std::string& system_path);
    bool write_file(const std::string& system_path, const std::filesystem::path& target);
    void discard();
    void add_header();

    Rows rows_to_ = Rows::Spooled;
    bool started_ = false;
    std::string target_path_; // the system's name of the wanted file
    std::unique_ptr<kov::FileReplacement> replacement_;
    std::string pending_; // rows not yet written into the replacement
    std::filesystem::path spool_path_;
    std::FILE* spool_ = nullptr;
    bool spool_failed_ = false;
    std::string spool_error_;
    kov::CsvLineBuilder line_;
    std::vector<std::string> header_;
    bool header_added_ = false;
    long long rows_ = 0;
};

} // namespace ledger
