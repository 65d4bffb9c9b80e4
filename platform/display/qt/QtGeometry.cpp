/*
 * Builds a dialog-unit scale from the window font and dpi, clamping each millipixel factor to at
 * least one so conversions back to units never divide by zero.
 */
#include "platform/display/qt/QtGeometry.h"

#include "platform/runtime/WindowMetrics.h"

#include <algorithm>

namespace kov {

DluScale::DluScale(const FontSpec& window_font, int dpi)
    : x_milli_(std::max(1, dlu_x_millipixels(window_font, dpi))),
      y_milli_(std::max(1, dlu_y_millipixels(window_font, dpi))) {}

} // namespace kov
