// The kit's text and file-name helpers. Names are the system's own texts (Windows-1252, either
// kind of slash).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kov {

class HNDUtil {
public:
    // Replaces every occurrence of `find` in `buffer`, in place. Text put in is never searched
    // again, so a replacement that holds `find` does not loop; an empty `find` changes nothing.
    static void ReplaceAll(std::string& buffer, std::string_view find, std::string_view replacement);

    // "C:\X\report.pdf" -> "C:\X\" (empty when the name has no folder).
    static std::string folder_of(std::string_view name);
    // "C:\X\report.pdf" -> "report.pdf".
    static std::string bare_name(std::string_view name);
    // "C:\X\report.pdf" -> "report"; a leading dot does not start an extension.
    static std::string bare_name_without_extension(std::string_view name);
    // The entries of a list split on `separator`, trailing blanks cut, empty entries dropped.
    static std::vector<std::string> split_list(std::string_view list, std::string_view separator);
};

} // namespace kov
