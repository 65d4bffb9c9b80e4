// The one font-metrics service of the runtime: windows, list auto-size and reports all measure
// text here, so a column sized on screen and a field laid out on a page agree.
//
// The report font names (Arial, Courier New, Lucida Console, MS Sans Serif, Times New Roman) are
// measured on metric-compatible free fonts (Liberation, DejaVu Sans Mono), the fonts the page
// painter draws with and whose widths match the PDF writer's standard fonts.
#pragma once

#include <string>
#include <string_view>

namespace kov {

enum FontStyle : unsigned {
    FontRegular = 0,
    FontBold = 1,
    FontItalic = 2,
    FontUnderline = 4,
    FontStrikeOut = 8,
};

// A font as a report or window names it: the system's family name, whole points, style bits.
struct FontSpec {
    std::string family = "Arial";
    int points = 10;
    unsigned style = FontRegular;

    bool bold() const { return (style & FontBold) != 0; }
    bool italic() const { return (style & FontItalic) != 0; }
    bool operator==(const FontSpec&) const = default;
};

// The installed free family that stands in for a report font name (case-insensitive):
// Arial and MS Sans Serif -> "Liberation Sans", Courier New -> "Liberation Mono",
// Lucida Console -> "DejaVu Sans Mono", Times New Roman -> "Liberation Serif".
// A family already free, or unknown, is returned unchanged ("" gives "Liberation Sans").
std::string mapped_font_family(std::string_view family);

// Sizes of Windows-1252 text. Widths are advance sums without kerning, the way the PDF writer
// places text, so a right-aligned amount ends on the same spot in both backends.
class FontMetrics {
public:
    // In 1/1000 inch.
    static int text_width(const FontSpec& font, std::string_view cp1252);
    static int line_height(const FontSpec& font); // ascent + descent
    static int ascent(const FontSpec& font);      // top of the line to the baseline
    // In pixels at the given dots per inch.
    static int text_width_pixels(const FontSpec& font, std::string_view cp1252, int dpi);
    static int line_height_pixels(const FontSpec& font, int dpi);
};

struct MeasuredFont;

// The measures of one font, found once: code that measures text after text in one font keeps one
// of these instead of finding the font again for each text. Answers as FontMetrics does.
class FontMeasure {
public:
    explicit FontMeasure(const FontSpec& font);
    int text_width(std::string_view cp1252) const; // 1/1000 inch
    int line_height() const;
    int ascent() const;

private:
    const MeasuredFont* font_;
};

// Makes sure a QGuiApplication exists: fonts, images and painters need one. When none exists
// an offscreen one is created for the rest of the process (QT_QPA_PLATFORM=offscreen is set
// only when it is unset and there is no display). Call from the thread that owns Qt.
void ensure_gui_application();

} // namespace kov
