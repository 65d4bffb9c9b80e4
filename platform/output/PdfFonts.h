// Where the PDF writer finds its fonts: the standard PDF font that matches a report font's
// metrics, or the TrueType file to embed when none does.
#pragma once

#include "platform/runtime/FontMetrics.h"

#include <filesystem>
#include <string>

namespace kov {

// "Helvetica-Bold", "Courier", "Times-Italic", ... or "" when no standard font matches.
std::string standard_pdf_font(const FontSpec& font);

// The TrueType file of the font's mapped family and style, searched in the usual font folders
// (/usr/share/fonts, /usr/local/share/fonts, ~/.local/share/fonts); empty when not installed.
std::filesystem::path truetype_file(const FontSpec& font);

} // namespace kov
