/*
 * Turns a Windows-style path from the system into a path on this host, and checks texts that are
 * to become parts of file names. map_path trims trailing blanks and picks a base: the Ini folder
 * for a blank or bare INI name, the drive's folder for a drive letter, the host root for a leading
 * separator, else the current folder. It then splits the rest at either separator, resolving "."
 * and "..", and walks the components on disk so each takes an existing spelling that differs only
 * in case. name_part_refusal and folder_refusal share one scanner and differ only in whether
 * separators may appear.
 */
#include "platform/runtime/Paths.h"

#include "platform/runtime/Settings.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Win1252.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>
#include <vector>

namespace kov {
namespace {

namespace fs = std::filesystem;

bool same_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The name under which `name` exists in `folder`: itself, else the first (in name order) that
// differs only in case, else nothing.
std::optional<std::string> existing_name(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing under its exact name.
    if (fs::symlink_status(folder / name, ec).type() != fs::file_type::not_found && !ec) return name;
    std::optional<std::string> found;
    // An unreadable folder sets ec and ends the scan with nothing found, so the caller keeps the
    // name as written. Keeping the smallest match makes the pick stable when both "Data" and
    // "DATA" exist.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (same_ignoring_case(candidate, name) && (!found || candidate < *found)) found = candidate;
    }
    return found;
}

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

bool bare_ini_name(std::string_view p) {
    // A separator or a drive colon means the name carries its own folder, so "REPORTS\X.INI"
    // counts from the current folder, not the Ini folder.
    if (std::any_of(p.begin(), p.end(), [](char c) { return is_separator(c) || c == ':'; })) return false;
    if (p.size() < 4) return false;
    std::string ext(p.substr(p.size() - 4));
    return same_ignoring_case(ext, ".INI");
}

// A drive's folder as [Drives] gives it, with or without a trailing separator, as one path.
fs::path drive_root(const fs::path& folder) {
    // lexically_normal keeps a trailing separator as written, so the loop strips it to make
    // "/srv/k/" and "/srv/k" the same root; the size check leaves "/" itself intact.
    std::string s = folder.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace

MappedPath map_path(std::string_view system_path) {
    // Trailing blanks come from fixed-width fields; Windows ignores them in names as well.
    while (!system_path.empty() && (system_path.back() == ' ' || system_path.back() == '\t'))
        system_path.remove_suffix(1);
    std::string_view rest = system_path;
    auto settings = suite_settings();
    std::error_code ec;

    fs::path base;
    bool rooted = false; // as on a Windows drive, ".." stops at the drive's root
    if (rest.empty()) {
        // Neither drive branch below can match "WIN.INI", so the base chosen here stands.
        rest = "WIN.INI";
        base = settings->ini_folder;
    } else if (bare_ini_name(rest)) {
        base = settings->ini_folder;
    }

    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        // Letters are looked up upper-case, so "k:" and "K:" reach the same [Drives] entry.
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
        auto drive = settings->drives.find(letter);
        if (drive == settings->drives.end())
            return {{},
                    "The drive " + std::string(1, letter) + ": of \"" + to_utf8(system_path) +
                        "\" is not mapped to a folder ([Drives] of " + settings->file.string() + ")"};
        base = drive_root(drive->second);
        rooted = true;
        // "K:FOO" is treated like "K:\FOO", since the rest is always read from the drive's root.
        rest.remove_prefix(2);
    } else if (rest.size() >= 2 && is_separator(rest[0]) && is_separator(rest[1])) {
        return {{}, "Network paths are not supported: \"" + to_utf8(system_path) + "\""};
    } else if (!rest.empty() && is_separator(rest[0])) {
        base = "/";
        rooted = true;
    }
    if (base.empty()) {
        base = fs::current_path(ec);
        if (ec) return {{}, "The current folder cannot be read: " + ec.message()};
    }

    std::vector<std::string> parts;
    // Splitting drops the empty last component, so a trailing separator is remembered here and put
    // back at the end.
    const bool trailing = !rest.empty() && is_separator(rest.back());
    // The bound includes rest.size() so the text after the last separator is read; empty parts
    // from doubled separators are skipped. "A\\..\B\" gives A, then ".." removes it, then B, so
    // the parts are just [B].
    for (std::size_t pos = 0; pos <= rest.size();) {
        std::size_t next = pos;
        while (next < rest.size() && !is_separator(rest[next]))
            ++next;
        std::string part = to_utf8(rest.substr(pos, next - pos));
        // A ".." that finds no part to remove climbs the base unless rooted. With current folder
        // /home/x, "..\a" gives base /home and parts [a]; on a drive it stops at the drive's
        // folder.
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
            else if (!rooted)
                base = base.parent_path();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        pos = next + 1;
    }

    fs::path result = base.lexically_normal();
    bool exists = true; // once a component is missing, the rest is kept as written
    // After the first missing component nothing below it can exist, so the later components skip
    // the folder scans.
    for (const auto& part : parts) {
        if (exists) {
            auto name = existing_name(result, part);
            exists = name.has_value();
            result /= name.value_or(part);
        } else {
            result /= part;
        }
    }
    // The check avoids "//" when the result is the root "/" itself.
    if (trailing && !result.string().ends_with('/')) result += "/";
    return {result, {}};
}

namespace {
std::string refusal(std::string_view text, std::string_view what, bool separators_allowed) {
    auto refused = [&](std::string_view why) {
        return std::string(what) + " \"" + to_utf8(clip(text)) + "\" " + std::string(why) +
               " and cannot be part of a file name.";
    };
    std::size_t component = 0; // where the current component started
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // A separator is imagined after the end, so the last component is also checked for "..".
        const char c = i < text.size() ? text[i] : '\\';
        const auto u = static_cast<unsigned char>(c);
        // Control characters are tested before separators, so the imagined '\\' at the end never
        // trips this test.
        if (u < 0x20 || u == 0x7F) return refused("holds a control character");
        if (std::string_view("\"*?<>|").find(c) != std::string_view::npos)
            return refused("holds one of the characters \"*?<>|");
        // ':' also ends a component, so "C:.." is refused for its ".." part.
        if (!is_separator(c) && c != ':') continue;
        // Only real characters are refused here; the imagined separator at i == size never is.
        if (i < text.size() && !separators_allowed) return refused("holds a path separator");
        if (clip(text.substr(component, i - component)) == "..") return refused("holds \"..\"");
        component = i + 1;
    }
    return {};
}
} // namespace

// A ':' counts as a separator here too, so "A:1" is refused.
std::string name_part_refusal(std::string_view text, std::string_view what) {
    return refusal(clip(text), what, false);
}

std::string folder_refusal(std::string_view text, std::string_view what) {
    return refusal(clip(text), what, true);
}

} // namespace kov
