/*
 * Runs poppler's command-line tools through popen and picks values out of their printed text with
 * regular expressions. Page count and page size both parse pdfinfo output; pdf_text runs pdftotext
 * in layout mode.
 */
#include "tests/support/PdfTestSupport.h"

#include <cstdio>
#include <regex>

namespace kov::test {

std::string run_command(const std::string& command) {
    std::string out;
    // Output is read in 4096-byte chunks until end of file. The command's exit status is
    // discarded, so a failing tool yields whatever it printed.
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
            out.append(buffer, n);
        ::pclose(p);
    }
    return out;
}

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

int pdf_page_count(const std::filesystem::path& pdf) {
    std::smatch m;
    std::string info = run_command("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    // Returns -1 when no "Pages:" line appears, for example when pdfinfo is missing or the file is
    // unreadable.
    return std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : -1;
}

std::string pdf_page_size(const std::filesystem::path& pdf) {
    std::smatch m;
    std::string info = run_command("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    return std::regex_search(info, m, std::regex(R"(Page size:\s+([\d.]+ x [\d.]+))")) ? m[1].str() : "";
}

std::string pdf_text(const std::filesystem::path& pdf, int page) {
    // A positive page sets both the first and last page to it. The trailing "-" sends the text to
    // standard output.
    std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return run_command("pdftotext -layout" + range + " " + quoted(pdf) + " - 2>/dev/null");
}

} // namespace kov::test
