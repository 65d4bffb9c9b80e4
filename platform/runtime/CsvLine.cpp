#include "platform/runtime/CsvLine.h"

namespace kov {

std::string csv_escape_quotes(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '"') escaped += '"';
        escaped += c;
    }
    return escaped;
}

std::string csv_quoted_line(const std::vector<std::string>& escaped_fields) {
    std::string line;
    for (std::size_t i = 0; i < escaped_fields.size(); ++i) {
        if (i) line += ',';
        line += '"';
        line += escaped_fields[i];
        line += '"';
    }
    return line + "\r\n";
}

std::string csv_line(const std::vector<std::string>& fields) {
    std::vector<std::string> escaped;
    escaped.reserve(fields.size());
    for (const std::string& f : fields)
        escaped.push_back(csv_escape_quotes(f));
    return csv_quoted_line(escaped);
}

} // namespace kov
