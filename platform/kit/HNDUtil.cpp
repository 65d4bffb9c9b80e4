/*
 * Name and list helpers that work on text alone: either slash or backslash separates folders, and
 * lists are split with blanks and NULs trimmed.
 */
#include "platform/kit/HNDUtil.h"

namespace kov {

// Builds a new string rather than editing in place, so a replacement that contains `find` is not
// searched again: "a.b" with "." to ".." gives "a..b".
void HNDUtil::ReplaceAll(std::string& buffer, std::string_view find, std::string_view replacement) {
    if (find.empty()) return;
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = buffer.find(find); at != std::string::npos; at = buffer.find(find, start)) {
        out.append(buffer, start, at - start);
        out += replacement;
        start = at + find.size();
    }
    out.append(buffer, start);
    buffer = std::move(out);
}

std::string HNDUtil::folder_of(std::string_view name) {
    const std::size_t slash = name.find_last_of("\\/");
    // The folder keeps its trailing separator: "C:\x\y.txt" gives "C:\x\"; a bare name gives "".
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

std::string HNDUtil::bare_name(std::string_view name) {
    const std::size_t slash = name.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::string HNDUtil::bare_name_without_extension(std::string_view name) {
    const std::string bare = bare_name(name);
    const std::size_t dot = bare.rfind('.');
    // A dot at position 0 is not an extension: ".profile" stays whole, while "a.tar.gz" gives
    // "a.tar".
    return dot == std::string::npos || dot == 0 ? bare : bare.substr(0, dot);
}

std::vector<std::string> HNDUtil::split_list(std::string_view list, std::string_view separator) {
    std::vector<std::string> entries;
    if (separator.empty()) separator = ",";
    std::size_t start = 0;
    // `<=` lets the piece after the last separator be read; after it, end + separator size passes
    // the end and stops the loop. "a, b,,c " with "," gives "a", " b" and "c", the empty piece
    // dropped and the leading blank kept.
    while (start <= list.size()) {
        std::size_t end = list.find(separator, start);
        if (end == std::string_view::npos) end = list.size();
        std::string_view entry = list.substr(start, end - start);
        while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\0'))
            entry.remove_suffix(1);
        if (!entry.empty()) entries.emplace_back(entry);
        start = end + separator.size();
    }
    return entries;
}

} // namespace kov
