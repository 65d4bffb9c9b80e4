#include "platform/runtime/FontMetrics.h"

#include <gtest/gtest.h>

namespace kov {
namespace {

TEST(FontMetrics, MapsReportFontsToMetricCompatibleFreeFonts) {
    struct Case {
        const char* name;
        const char* mapped;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Lucida Console", "DejaVu Sans Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"", "Liberation Sans"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapped_font_family(c.name), c.mapped) << c.name;
}

// Widths must equal the PDF standard fonts' (Helvetica, Courier) so both backends place text alike.
TEST(FontMetrics, WidthsMatchTheStandardPdfFontMetrics) {
    struct Case {
        FontSpec font;
        const char* text;
        int expected; // 1/1000 inch, from the fonts' published advance widths
    } cases[] = {
        {{"Arial", 10, FontRegular}, "Hello", 316},          // Helvetica 2278/1000 em
        {{"Arial", 20, FontRegular}, "Hello", 633},          // twice the size, twice the width
        {{"Courier New", 10, FontRegular}, "ABCDE", 417},    // 5 x 600/1000 em
        {{"Lucida Console", 10, FontRegular}, "ABCDE", 418}, // DejaVu Sans Mono 1233/2048 em
        {{"Arial", 10, FontRegular}, "", 0},
    };
    for (const auto& c : cases) {
        int w = FontMetrics::text_width(c.font, c.text);
        EXPECT_NEAR(w, c.expected, 2) << c.font.family << " " << c.text;
    }
}

TEST(FontMetrics, StylesSizesPixelsAndWindows1252) {
    FontSpec regular{"Arial", 10, FontRegular};
    FontSpec bold{"Arial", 10, FontBold};
    EXPECT_GT(FontMetrics::text_width(bold, "Purchase Order"),
              FontMetrics::text_width(regular, "Purchase Order"));
    // A Windows-1252 byte beyond ASCII is measured as its character: the euro sign is a digit wide in Arial.
    EXPECT_EQ(FontMetrics::text_width(regular, "\x80"), FontMetrics::text_width(regular, "0"));
    EXPECT_EQ(FontMetrics::text_width(regular, "\xE9"), FontMetrics::text_width(regular, "e"));
    EXPECT_EQ(FontMetrics::text_width_pixels(regular, "Hello", 96), 30);
    EXPECT_EQ(FontMetrics::text_width_pixels(regular, "Hello", 1000),
              FontMetrics::text_width(regular, "Hello"));
    int height = FontMetrics::line_height(regular);
    EXPECT_GT(height, 139); // more than the 10-point em (138.9)
    EXPECT_LT(height, 180);
    EXPECT_GT(FontMetrics::ascent(regular), height / 2);
    EXPECT_NEAR(FontMetrics::line_height_pixels(regular, 96), height * 96 / 1000, 1);
}

} // namespace
} // namespace kov
