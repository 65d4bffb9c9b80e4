#include "platform/runtime/ReportImage.h"

#include "platform/runtime/FontMetrics.h"

#include <QImage>

namespace kov {

std::optional<ImageSize> image_natural_size(const std::filesystem::path& file) {
    ensure_gui_application();
    QImage image(QString::fromStdString(file.string()));
    if (image.isNull()) return std::nullopt;
    // Qt reports 96 dpi for a file that keeps no resolution, as most logos do.
    double dpi_x = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    double dpi_y = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    return ImageSize{static_cast<int>(image.width() * 1000 / dpi_x),
                     static_cast<int>(image.height() * 1000 / dpi_y)};
}

} // namespace kov
