// Reading a PDF back with poppler's tools (pdfinfo, pdftotext), as a person's viewer would see it.
#pragma once

#include <filesystem>
#include <string>

namespace kov::test {

// Standard output of a shell command; an empty string when it fails to start.
std::string run_command(const std::string& command);
// The path in single quotes, for a shell command line (test folders hold no quote characters).
std::string quoted(const std::filesystem::path& path);

int pdf_page_count(const std::filesystem::path& pdf);                 // -1 when pdfinfo cannot read it
std::string pdf_page_size(const std::filesystem::path& pdf);          // "612 x 792" as pdfinfo prints it
std::string pdf_text(const std::filesystem::path& pdf, int page = 0); // all pages when 0

} // namespace kov::test
