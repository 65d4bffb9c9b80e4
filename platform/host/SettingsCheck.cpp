/*
 * Gathers every problem found in the suite's settings file as sentences a person can act on.
 * suite_settings_problems first makes sure the file exists and can be read, and stops with one
 * problem if not. Otherwise it runs three checks and each adds to one shared list, so a file's
 * problems are told together rather than one per start. check_lines reads the raw lines,
 * check_drives compares the [Drives] keys as written with the drive map the settings loaded, and
 * check_company checks the company's data folder and code.
 */
#include "platform/host/SettingsCheck.h"

#include "platform/global/data/DataFolder.h"
#include "platform/runtime/IniText.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Settings.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kov::host {

namespace fs = std::filesystem;

namespace {

// Cuts spaces, tabs and carriage returns from both ends, so " \tK=x\r" gives "K=x"; a line of
// nothing else gives "".
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

bool is_drive_letter(std::string_view key) {
    return key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]));
}

// Every line is a comment, a blank, a [Section] or a Key=Value under a section.
void check_lines(const std::string& file, const std::string& text, std::vector<std::string>& out) {
    std::istringstream in(text);
    std::string line;
    bool in_section = false;
    // Lines are counted from 1, as an editor numbers them, and blank and comment lines still
    // count.
    for (int number = 1; std::getline(in, line); ++number) {
        // The mark is cut only from the first line, so a file saved with one does not have its
        // first line reported.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3); // a UTF-8 mark
        const std::string t = trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        const std::string where = file + ", line " + std::to_string(number) + ": \"" + t + "\"";
        // A line opening with '[' counts as a section even when it is malformed ("[Drives" or "[
        // ]"), so the keys under it are not also reported as coming before any section.
        if (t[0] == '[') {
            if (t.back() != ']' || trim(std::string_view(t).substr(1, t.size() - 2)).empty())
                out.push_back(where + " is not a section name: write it as [Section]");
            in_section = true;
            continue;
        }
        const auto equals = t.find('=');
        // A key line needs an '=' with a non-blank name before it, so "=x" and "abc" fail. Only a
        // well-formed key line is checked for sitting before a section.
        if (equals == std::string::npos || trim(std::string_view(t).substr(0, equals)).empty())
            out.push_back(where + " is neither a [Section] nor a Key=Value line: correct it or remove it");
        else if (!in_section)
            out.push_back(where + " comes before any [Section]: move it under the section it belongs to");
    }
}

void check_drives(const SuiteSettings& s, const std::string& text, std::vector<std::string>& out) {
    const std::string file = s.file.string();
    for (const std::string& key : ini_keys(text, "Drives")) {
        const std::string value = ini_find(text, "Drives", key).value_or("");
        if (!is_drive_letter(key)) {
            out.push_back(file + ": [Drives] " + key + "=" + value +
                          ": a drive is one letter; write it as K=/folder/of/drive/k");
            continue;
        }
        // The loaded map is looked up by the upper-case letter, so "k" finds the folder for K.
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        auto folder = s.drives.find(letter);
        // With an error_code, is_directory does not throw: a path that cannot be examined counts
        // as no folder.
        std::error_code ec;
        // A letter the text has but the loaded map lacks is told as naming no folder.
        if (folder == s.drives.end())
            out.push_back(file + ": [Drives] " + key + "= names no folder: give the folder drive " + key +
                          ": leads to");
        else if (!fs::is_directory(folder->second, ec))
            out.push_back(file + ": [Drives] " + key + "=" + value + " leads to " + folder->second.string() +
                          ", which is not a folder: create it or change " + key + " in [Drives]");
    }
}

void check_company(const SuiteSettings& s, std::vector<std::string>& out) {
    const std::string file = s.file.string();
    const std::string& data = s.company_data_folder;
    // Without a data folder the code is not checked either, and the early return gives one
    // message.
    if (data.empty()) {
        out.push_back(file + ": [Company] DataFolder is not set: name the company's data folder, for example "
                             "DataFolder=K:\\KOVT7DAT\\ with K=/srv/kovdata under [Drives]");
        return;
    }
    if (s.company_code.empty())
        out.push_back(file + ": [Company] Code is not set: give the company code, for example Code=01");
    const std::string key = "[Company] DataFolder=" + data;
    // "K:\KOVT7DAT\" is checked against [Drives] before map_path, so the message names the
    // unmapped drive; the return skips the later checks.
    if (data.size() >= 2 && data[1] == ':' && is_drive_letter(data.substr(0, 1))) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(data[0])));
        if (!s.drives.count(letter)) {
            out.push_back(file + ": " + key + " is on drive " + std::string(1, letter) +
                          ":, which [Drives] does not map: add " + std::string(1, letter) +
                          "=/folder/of/that/drive under [Drives], or change DataFolder");
            return;
        }
    }
    const MappedPath mapped = map_path(data);
    std::error_code ec;
    // Mapping errors come first, then a missing folder; network_refusal is asked only about a
    // folder that exists.
    if (!mapped.ok()) {
        out.push_back(file + ": " + key + ": " + mapped.error + ": change DataFolder");
    } else if (!fs::is_directory(mapped.path, ec)) {
        out.push_back(file + ": " + key + " leads to " + mapped.path.string() +
                      ", which does not exist: change DataFolder, or the drive's folder under [Drives]");
    } else if (std::string refused = network_refusal(mapped.path); !refused.empty()) {
        out.push_back(file + ": " + key + ": " + refused);
    }
}

} // namespace

std::vector<std::string> suite_settings_problems() {
    std::vector<std::string> out;
    const auto settings = suite_settings();
    const fs::path path = suite_settings_path();
    const std::string file = path.string();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // An empty KOV_SUITE_SETTINGS counts as unset, so the message points to writing a
        // suite.ini.
        if (const char* named = std::getenv("KOV_SUITE_SETTINGS"); named && *named)
            out.push_back("KOV_SUITE_SETTINGS names " + file +
                          ", which does not exist: point it at a suite.ini, or unset it");
        else
            out.push_back("there is no settings file " + file +
                          ": write one (see the README, Settings), or try the suite on a demo company with "
                          "suite --demo DIR");
        return out;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // The path is also tested for being a folder, because opening a folder as a stream need not
    // fail.
    if (!in || fs::is_directory(path, ec)) {
        out.push_back("cannot read the settings file " + file + ": " +
                      (fs::is_directory(path, ec) ? std::string("it is a folder") : std::strerror(errno)) +
                      ": make it a file this user can read");
        return out;
    }
    check_lines(file, text.str(), out);
    check_drives(*settings, text.str(), out);
    check_company(*settings, out);
    return out;
}

} // namespace kov::host
