// Helpers of the output tests: running poppler's tools on a PDF and building small reports.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

#include <filesystem>
#include <string>

namespace kov::test {

// Standard output of a shell command; an empty string when it fails to start.
std::string run_command(const std::string& command);
int pdf_page_count(const std::filesystem::path& pdf);
std::string pdf_page_size(const std::filesystem::path& pdf);          // "612 x 792" as pdfinfo prints it
std::string pdf_text(const std::filesystem::path& pdf, int page = 0); // all pages when 0
std::string quoted(const std::filesystem::path& path);

// A letter page with a line area 1" from the top, 8" high; a page header showing "Page <n>",
// a 200-high detail band "DETAIL" with the text control "?NAME", a page footer "FOOTER".
ReportDeclaration small_report();

} // namespace kov::test
