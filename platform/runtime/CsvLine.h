// One line of a CSV file as the ledger exports write them: every field in double quotes, fields
// separated by commas without blanks, a double quote inside a field doubled, the bytes of the
// Windows-1252 text kept as they are, CR LF at the end. The flat-file driver and the reports'
// CSV writer both build their lines here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kov {

// The text with every double quote doubled: ab"c -> ab""c.
std::string csv_escape_quotes(std::string_view text);

// Fields already escaped, each put in quotes, joined by commas, followed by CR LF.
std::string csv_quoted_line(const std::vector<std::string>& escaped_fields);

// The same for plain texts: each field is escaped first.
std::string csv_line(const std::vector<std::string>& fields);

// The same line built field by field in a buffer kept from line to line, so a writer of many
// lines copies each field once and allocates nothing per line.
class CsvLineBuilder {
public:
    // A field already escaped.
    void field(std::string_view escaped_field);
    // A plain text: its double quotes are doubled on the way in.
    void escaped_field(std::string_view text);
    // Ends the line (CR LF) and answers it; the next field starts a new line.
    const std::string& end();

private:
    void open_field();
    std::string line_;
    bool ended_ = false;
};

} // namespace kov
