#include "platform/runtime/WindowMetrics.h"

namespace kov {

namespace {
constexpr int screen_dpi = 96;
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Average character width in millipixels, measured over the alphabet as Windows does.
int average_width_millipixels(const FontSpec& font, int dpi) {
    int w = FontMetrics::text_width_pixels(font, alphabet, dpi);
    int avg = (w * 1000 + 26) / 52;
    return avg > 0 ? avg : 1000;
}
} // namespace

int dlu_x_millipixels(const FontSpec& window_font, int dpi) {
    return average_width_millipixels(window_font, dpi) / 4;
}

int dlu_y_millipixels(const FontSpec& window_font, int dpi) {
    int h = FontMetrics::line_height_pixels(window_font, dpi) * 1000 / 8;
    return h > 0 ? h : 1000;
}

int text_width_dlu(const FontSpec& window_font, const FontSpec& font, std::string_view cp1252) {
    long long px = FontMetrics::text_width_pixels(font, cp1252, screen_dpi);
    long long unit = dlu_x_millipixels(window_font, screen_dpi);
    return static_cast<int>((px * 1000 + unit - 1) / unit); // rounded up: the text must fit
}

} // namespace kov
