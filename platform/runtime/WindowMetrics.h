// Dialog units: window geometry is declared in them so it scales with the window's font. One
// horizontal unit is a quarter of the font's average character width, one vertical unit an
// eighth of its height. Widths come from the shared font-metrics service.
#pragma once

#include "platform/runtime/FontMetrics.h"

#include <string_view>

namespace kov {

// Width of a Windows-1252 text in `font`, in horizontal dialog units of `window_font`.
int text_width_dlu(const FontSpec& window_font, const FontSpec& font, std::string_view cp1252);
// Pixels of one horizontal (x) or vertical (y) dialog unit of the font, times 1000, at `dpi`.
int dlu_x_millipixels(const FontSpec& window_font, int dpi);
int dlu_y_millipixels(const FontSpec& window_font, int dpi);

} // namespace kov
