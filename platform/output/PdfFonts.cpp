/*
 * Turns a report font into something the PDF writer can use: a standard PDF font name when the
 * mapped family is one of three Liberation families, otherwise the path of an installed TrueType
 * file. The installed .ttf files are found once per process by walking the system and user font
 * folders. The resulting lower-case name map is shared, read-only, by every later lookup.
 */
#include "platform/output/PdfFonts.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace kov {

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Every .ttf below the font folders, by lower-case file name; scanned once.
const std::map<std::string, std::filesystem::path>& installed_fonts() {
    static std::map<std::string, std::filesystem::path> fonts;
    static std::once_flag once;
    // Callers that race on the first lookup wait for a single scan; fonts installed afterwards are
    // not seen by this process.
    std::call_once(once, [] {
        std::vector<std::filesystem::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
        if (const char* home = std::getenv("HOME"))
            roots.push_back(std::filesystem::path(home) / ".local/share/fonts");
        if (const char* data = std::getenv("XDG_DATA_HOME"))
            roots.push_back(std::filesystem::path(data) / "fonts");
        for (const auto& root : roots) {
            // A missing or unreadable folder sets ec, which ends that folder's walk only; each
            // root starts with a fresh code.
            std::error_code ec;
            for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
                 !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
                // emplace keeps the first path found for a name, so a copy under an earlier root
                // wins over one under a later root.
                if (lower(it->path().extension().string()) == ".ttf")
                    fonts.emplace(lower(it->path().filename().string()), it->path());
            }
        }
    });
    return fonts;
}

} // namespace

std::string standard_pdf_font(const FontSpec& font) {
    std::string family = mapped_font_family(font.family);
    // Bold adds 1 and italic adds 2: a bold italic Liberation Serif gives index 3, which is
    // Times-BoldItalic.
    int variant = (font.bold() ? 1 : 0) + (font.italic() ? 2 : 0);
    if (family == "Liberation Sans") {
        static const char* names[] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique",
                                      "Helvetica-BoldOblique"};
        return names[variant];
    }
    if (family == "Liberation Mono") {
        static const char* names[] = {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"};
        return names[variant];
    }
    if (family == "Liberation Serif") {
        static const char* names[] = {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"};
        return names[variant];
    }
    return {};
}

std::filesystem::path truetype_file(const FontSpec& font) {
    std::string stem;
    // The stem drops the spaces, so "DejaVu Sans" in bold looks up "dejavusans-bold.ttf" in the
    // lower-case index.
    for (char c : mapped_font_family(font.family))
        if (c != ' ') stem.push_back(c);
    // The two naming habits of the installed families: DejaVu's "-Oblique", Liberation's "-Italic".
    std::vector<std::string> suffixes;
    if (font.bold() && font.italic())
        suffixes = {"-BoldOblique", "-BoldItalic"};
    else if (font.bold())
        suffixes = {"-Bold"};
    else if (font.italic())
        suffixes = {"-Oblique", "-Italic"};
    else
        suffixes = {"", "-Regular", "-Book"};
    const auto& fonts = installed_fonts();
    for (const auto& suffix : suffixes)
        if (auto it = fonts.find(lower(stem + suffix + ".ttf")); it != fonts.end()) return it->second;
    // When the styled face is missing, the family's regular file is used instead, found by asking
    // again with FontRegular.
    if (font.bold() || font.italic()) return truetype_file(FontSpec{font.family, font.points, FontRegular});
    return {};
}

} // namespace kov
