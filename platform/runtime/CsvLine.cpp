/*
 * Builds CSV lines in one kept buffer. Each field opens with a quote, and a comma first unless it
 * starts the line. end() adds CR LF and marks the line done, so the next field or end() clears the
 * buffer first. The free functions each wrap one builder for a single line.
 */
#include "platform/runtime/CsvLine.h"

namespace kov {

namespace {

// Appends `text` with each double quote doubled.
void append_escaped(std::string& out, std::string_view text) {
    // Copies the text through each quote and adds one more quote after it; an empty text appends
    // nothing.
    for (std::size_t at = 0;;) {
        const std::size_t quote = text.find('"', at);
        if (quote == std::string_view::npos) {
            out.append(text, at);
            return;
        }
        out.append(text, at, quote + 1 - at);
        out += '"';
        at = quote + 1;
    }
}

} // namespace

std::string csv_escape_quotes(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    append_escaped(escaped, text);
    return escaped;
}

std::string csv_quoted_line(const std::vector<std::string>& escaped_fields) {
    CsvLineBuilder line;
    for (const std::string& f : escaped_fields)
        line.field(f);
    return line.end();
}

std::string csv_line(const std::vector<std::string>& fields) {
    CsvLineBuilder line;
    for (const std::string& f : fields)
        line.escaped_field(f);
    return line.end();
}

void CsvLineBuilder::open_field() {
    if (ended_) {
        line_.clear();
        ended_ = false;
    } else if (!line_.empty()) {
        line_ += ',';
    }
    line_ += '"';
}

void CsvLineBuilder::field(std::string_view escaped_field) {
    open_field();
    line_ += escaped_field;
    line_ += '"';
}

void CsvLineBuilder::escaped_field(std::string_view text) {
    open_field();
    append_escaped(line_, text);
    line_ += '"';
}

const std::string& CsvLineBuilder::end() {
    // An end() with no field since the last one gives a bare CR LF line, not a doubled terminator.
    if (ended_) line_.clear();
    line_ += "\r\n";
    ended_ = true;
    return line_;
}

} // namespace kov
