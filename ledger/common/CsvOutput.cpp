/*
 * Collects a report's CSV rows and writes them to the target file only when the run completed. The
 * way rows go is chosen at the first row, from what target() set: straight into a
 * kov::FileReplacement of the target when one can be made, buffered in pending_ and written in
 * blocks of SpoolBuffer bytes; into a temporary spool file otherwise; or nowhere when no CSV was
 * asked for. write() either commits the replacement or copies the spool into a new replacement,
 * showing a message on failure. Afterwards discard() resets all state and removes the temporary
 * files, so the same object can serve the next run.
 */
#include "ledger/common/CsvOutput.h"

#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/TempFolder.h"

#include <array>
#include <memory>
#include <system_error>

namespace ledger {

namespace {

constexpr std::size_t SpoolBuffer = 256 * 1024; // a report spools many megabytes: few large writes

// A formatted number or date without its leading and trailing blanks.
std::string_view without_blanks(std::string_view s) {
    // clip removes trailing blanks and the search removes leading ones; an all-blank text gives an
    // empty field.
    s = kov::clip(s);
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

} // namespace

std::string CsvEscapeQuotes(std::string_view text) {
    // Blanks are clipped before escaping and again after it.
    return std::string(kov::clip(kov::csv_escape_quotes(kov::clip(text))));
}

std::string csv_trimmed(std::string_view formatted) {
    return std::string(without_blanks(formatted));
}

CsvOutput::CsvOutput() = default;

CsvOutput::~CsvOutput() {
    discard();
}

void CsvOutput::header(std::vector<std::string> fields) {
    header_ = std::move(fields);
}

void CsvOutput::add_header() {
    // The header row goes out once per run; with no header set, no header row is written.
    if (header_added_ || header_.empty()) return;
    header_added_ = true;
    for (const std::string& f : header_)
        line_.field(f);
    end_row();
}

void CsvOutput::add(const std::vector<std::string>& fields) {
    add_header();
    for (const std::string& f : fields)
        line_.field(f);
    end_row();
}

CsvOutput& CsvOutput::field(std::string_view fit) {
    // The chained calls build a row in line_ until end_row, and the header is forced out before
    // the first of these fields.
    add_header();
    line_.field(fit);
    return *this;
}

CsvOutput& CsvOutput::text(std::string_view text) {
    add_header();
    // Unlike field, this escapes quotes in the text.
    line_.escaped_field(kov::clip(text));
    return *this;
}

CsvOutput& CsvOutput::trimmed(std::string_view formatted) {
    add_header();
    line_.field(without_blanks(formatted));
    return *this;
}

void CsvOutput::target(bool create, std::string_view path) {
    // Without `create`, rows are dropped. The path is kept clipped for the replacement that the
    // first row tries to make.
    rows_to_ = create ? Rows::Replacing : Rows::Dropped;
    target_path_ = std::string(kov::clip(path));
}

void CsvOutput::start_rows() {
    // started_ is set first, so end_row never starts the rows twice, even when the set-up falls
    // back to spooling or fails.
    started_ = true;
    if (rows_to_ == Rows::Replacing) {
        const std::filesystem::path file = kov::map_path(target_path_).path;
        // A path that does not map to a file, or a replacement that cannot be made, sends the rows
        // to the spool instead.
        if (!file.empty()) {
            try {
                replacement_ = std::make_unique<kov::FileReplacement>(file);
                pending_.reserve(SpoolBuffer);
                return;
            } catch (const kov::FileReplacementError&) {
            }
        }
        // Not now: the rows wait, and the question comes as the report closes.
        rows_to_ = Rows::Spooled;
    }
    if (rows_to_ == Rows::Dropped) return;
    try {
        // A spool failure is only recorded: put then drops the rows, and write shows the reason.
        spool_path_ = kov::make_temp_file("csv-", ".csv");
    } catch (const std::exception& e) {
        spool_failed_ = true;
        spool_error_ = e.what();
        return;
    }
    spool_ = std::fopen(spool_path_.c_str(), "w+b");
    if (!spool_) {
        spool_failed_ = true;
        spool_error_ = "the temporary file could not be opened";
        return;
    }
    // Full buffering of SpoolBuffer bytes keeps the spool to a few large writes.
    std::setvbuf(spool_, nullptr, _IOFBF, SpoolBuffer);
}

void CsvOutput::end_row() {
    if (!started_) start_rows();
    put(line_.end());
    ++rows_;
}

void CsvOutput::put(std::string_view line) {
    switch (rows_to_) {
    case Rows::Dropped:
        return;
    case Rows::Replacing:
        // replacement_ is null after a failed flush, so every later row is dropped.
        if (!replacement_) return; // a write failed: the report closes with the message
        pending_.append(line);
        // Blocks go out once pending_ reaches SpoolBuffer: four rows of 70,000 bytes flush at the
        // fourth, 280,000 bytes, and then pending_ starts empty again.
        if (pending_.size() >= SpoolBuffer) flush_replacement();
        return;
    case Rows::Spooled:
        if (spool_failed_) return;
        if (std::fwrite(line.data(), 1, line.size(), spool_) != line.size()) {
            spool_failed_ = true;
            spool_error_ = "the temporary folder is full";
        }
        return;
    }
}

bool CsvOutput::flush_replacement() {
    try {
        replacement_->write(pending_);
    } catch (const kov::FileReplacementError&) {
        replacement_.reset(); // dropped uncommitted, it removes its temporary file
    }
    pending_.clear();
    // True only when the block was written; after a failure the rows of the run have nowhere to
    // go.
    return replacement_ != nullptr;
}

bool CsvOutput::write(bool completed, bool create, std::string_view path) {
    bool written = false;
    // An incomplete run, or one without `create`, writes nothing; it is only discarded. add_header
    // here gives a run without rows its header row.
    if (completed && create) {
        add_header();
        const std::string system_path(kov::clip(path));
        // With neither rows nor a header nothing was started, and write_file then creates an empty
        // file.
        if (rows_to_ == Rows::Replacing && started_) {
            written = commit_replacement(system_path);
        } else if (spool_failed_) {
            kov::MESSAGE("Unable to write to file: " + system_path + " !||" + spool_error_, "Output Error!");
        } else {
            const kov::MappedPath mapped = kov::map_path(system_path);
            written = write_file(system_path, mapped.path);
        }
    }
    discard();
    return written;
}

bool CsvOutput::commit_replacement(const std::string& system_path) {
    // The rows still pending are flushed first; the commit runs only when that flush succeeded.
    if (replacement_ && flush_replacement()) {
        try {
            replacement_->commit();
            return true;
        } catch (const kov::FileReplacementError&) {
        }
    }
    // Every failure here drops the uncommitted replacement before the message, so the target is
    // never replaced in part.
    replacement_.reset();
    kov::MESSAGE("Unable to write to file: " + system_path + " !", "Output Error!");
    return false;
}

bool CsvOutput::write_file(const std::string& system_path, const std::filesystem::path& target) {
    std::unique_ptr<kov::FileReplacement> out;
    // An unmapped target skips straight to the question. Only Yes tries again; any other answer
    // ends write without a file.
    while (!out) {
        if (!target.empty()) {
            try {
                out = std::make_unique<kov::FileReplacement>(target);
                break;
            } catch (const kov::FileReplacementError&) {
            }
        }
        if (kov::MESSAGE("Unable to create: " + system_path + "||Do you want to retry?",
                         "File Creation Error!", kov::MessageIcon::None,
                         kov::BUTTON_YES | kov::BUTTON_NO) != kov::BUTTON_YES)
            return false;
    }
    try {
        // spool_ is null when nothing was spooled, and an empty file is then committed.
        if (spool_) {
            // The buffered rows are flushed, then read back from the start in 64 KiB blocks.
            std::fflush(spool_);
            std::rewind(spool_);
            std::array<char, 65536> buffer;
            std::size_t n;
            while ((n = std::fread(buffer.data(), 1, buffer.size(), spool_)) > 0)
                out->write(std::string_view(buffer.data(), n));
            // A read error takes the same path as a failed write: the replacement is dropped and
            // the message shown.
            if (std::ferror(spool_)) throw kov::FileReplacementError("the temporary file could not be read");
        }
        out->commit();
    } catch (const kov::FileReplacementError&) {
        out.reset(); // dropped uncommitted, it removes its temporary file
        kov::MESSAGE("Unable to write to file: " + system_path + " !", "Output Error!");
        return false;
    }
    return true;
}

void CsvOutput::discard() {
    replacement_.reset(); // uncommitted, it removes its temporary file
    pending_.clear();
    pending_.shrink_to_fit();
    // Spooled is the neutral state; the next target() decides again.
    rows_to_ = Rows::Spooled;
    started_ = false;
    target_path_.clear();
    spool_failed_ = false;
    spool_error_.clear();
    if (spool_) {
        std::fclose(spool_);
        spool_ = nullptr;
    }
    if (!spool_path_.empty()) {
        std::error_code ec;
        // The error_code overload does not throw, so a spool file that cannot be removed does not
        // interrupt the discard.
        std::filesystem::remove(spool_path_, ec);
        spool_path_.clear();
    }
    rows_ = 0;
    header_added_ = false;
}

} // namespace ledger
