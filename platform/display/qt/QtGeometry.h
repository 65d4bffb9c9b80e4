// Dialog units on screen: one horizontal unit is a quarter of the window font's average
// character width, one vertical unit an eighth of its line height, both from the runtime's one
// font-metrics service, so a window laid out in units keeps its proportions at any screen
// font size and its columns agree with what the runtime measured.
#pragma once

#include "platform/runtime/ControlType.h"
#include "platform/runtime/FontMetrics.h"

namespace kov {

class DluScale {
public:
    DluScale() = default;
    DluScale(const FontSpec& window_font, int dpi);

    int x(int dlu) const { return static_cast<int>((static_cast<long long>(dlu) * x_milli_ + 500) / 1000); }
    int y(int dlu) const { return static_cast<int>((static_cast<long long>(dlu) * y_milli_ + 500) / 1000); }
    // Pixels back to units (rounded down: a press on a unit's last pixel is still in it).
    int dlu_x(int px) const { return static_cast<int>(static_cast<long long>(px) * 1000 / x_milli_); }
    int dlu_y(int px) const { return static_cast<int>(static_cast<long long>(px) * 1000 / y_milli_); }

private:
    int x_milli_ = 1500;
    int y_milli_ = 1625;
};

} // namespace kov
