/*
 * Helpers for the kit tests. parse_mail runs a Python script that writes a tab-separated
 * summary.txt plus body and attachment files into a work folder, then reads them into a
 * ParsedMail. write_script, ScopedPathPrefix and split_nul let capture scripts stand in for
 * programs the kit starts, and binary_sample makes byte data.
 */
#include "tests/support/KitTestSupport.h"

#include "platform/kit/ChildProcess.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace kov::test {

// Every match is counted. Two headers of one name give "<repeated>"; none gives "<missing>".
std::string ParsedMail::header(const std::string& name) const {
    std::string found = "<missing>";
    int count = 0;
    for (const auto& [n, v] : headers)
        if (n == name) {
            found = v;
            ++count;
        }
    return count > 1 ? "<repeated>" : found;
}

std::vector<std::string> ParsedMail::header_names() const {
    std::vector<std::string> names;
    for (const auto& h : headers)
        names.push_back(h.first);
    return names;
}

std::filesystem::path support_file(const std::string& name) {
    return std::filesystem::path(KOV_SOURCE_DIR) / "tests" / "support" / name;
}

ParsedMail parse_mail(const std::filesystem::path& message, const std::filesystem::path& work) {
    const auto run = run_program(
        {"/usr/bin/python3", support_file("parse_mail.py").string(), message.string(), work.string()},
        std::nullopt);
    if (!run.started || run.exit_status != 0)
        throw std::runtime_error("parse_mail.py failed on " + message.string());
    ParsedMail mail;
    std::istringstream summary(read_file(work / "summary.txt"));
    // Each line is split on tabs, the piece after the last tab included. For example,
    // "header\tSubject\tHi" gives header, Subject, Hi.
    for (std::string line; std::getline(summary, line);) {
        std::vector<std::string> f;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            f.push_back(line.substr(start, tab - start));
        f.push_back(line.substr(start));
        if (f[0] == "header")
            mail.headers.emplace_back(f[1], f[2]);
        else if (f[0] == "defects")
            mail.defects = std::stoi(f[1]);
        else if (f[0] == "body") {
            mail.body_type = f[1];
            mail.body = read_file(work / "body.txt");
        } else if (f[0] == "attachment")
            mail.attachments.push_back({f[2], f[3], read_file(work / ("attachment-" + f[1]))});
    }
    return mail;
}

void write_script(const std::filesystem::path& path, const std::string& text) {
    write_file(path, text);
    // owner_all replaces the mode, leaving read, write and execute for the owner only.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

ScopedPathPrefix::ScopedPathPrefix(const std::filesystem::path& folder) {
    const char* old = std::getenv("PATH");
    // An unset PATH is kept as empty, and the destructor then sets PATH to empty rather than
    // unsetting it.
    old_ = old ? old : "";
    ::setenv("PATH", (folder.string() + ":" + old_).c_str(), 1);
}

ScopedPathPrefix::~ScopedPathPrefix() {
    ::setenv("PATH", old_.c_str(), 1);
}

// Only pieces ending in a NUL are kept. A trailing piece without one is dropped, and text with no
// NUL at all gives no words.
std::vector<std::string> split_nul(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t nul; (nul = text.find('\0', start)) != std::string::npos; start = nul + 1)
        words.push_back(text.substr(start, nul - start));
    return words;
}

std::string binary_sample(std::size_t size, unsigned seed) {
    std::string data(size, '\0');
    unsigned v = seed;
    for (std::size_t i = 0; i < size; ++i) {
        v = v * 1103515245u + 12345u;
        // The first 256 bytes are 0 through 255 in order. Later bytes take bits 16 to 23 of a
        // linear congruential sequence, so the seed only affects bytes past 255.
        data[i] = static_cast<char>(i < 256 ? i : (v >> 16) & 0xFF);
    }
    return data;
}

} // namespace kov::test
