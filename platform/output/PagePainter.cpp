/*
 * Draws a page image's texts, lines, boxes and pictures through a QPainter, and renders one page
 * into a PNG file. Page coordinates are in 1/1000 inch, and Impl multiplies them by a scale
 * derived from the dots per inch. Impl sizes fonts against the device's own resolution and loads
 * each picture file once per painter. render_page_png paints onto a white image of the page's size
 * at the given resolution.
 */
#include "platform/output/PagePainter.h"

#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/Win1252.h"

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <map>

namespace kov {

namespace {

QColor colour_of(std::uint32_t c) {
    // The colour is packed as 0xRRGGBB; any higher byte is ignored.
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

} // namespace

struct PagePainter::Impl {
    QPainter& painter;
    double scale;                         // device dots per 1/1000 inch
    std::map<std::string, QImage> images; // a logo on every page is read once

    QPointF at(double x, double y) const { return {x * scale, y * scale}; }

    const QImage& image(const std::string& path) {
        auto it = images.find(path);
        // A path that fails to load is cached as a null image as well and is skipped when
        // painting.
        if (it == images.end()) it = images.emplace(path, QImage(QString::fromStdString(path))).first;
        return it->second;
    }

    QFont font(const FontSpec& spec) const {
        QFont f(QString::fromStdString(mapped_font_family(spec.family)));
        // Qt sizes a point by the device's own resolution; the page's scale may differ (zoom).
        int device_dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
        // At 300 dpi (scale 0.3) on a 96 dpi device, 10 points become 31.25. The device draws that
        // as 41.7 dots, the height 10 points take at 300 dpi.
        f.setPointSizeF(spec.points * scale * 1000.0 / (device_dpi > 0 ? device_dpi : 96));
        f.setBold(spec.bold());
        f.setItalic(spec.italic());
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }
};

PagePainter::PagePainter(QPainter& painter, double dpi)
    : impl_(std::make_unique<Impl>(Impl{painter, dpi / 1000.0, {}})) {}

PagePainter::~PagePainter() = default;

void PagePainter::paint(const PageImage& page) {
    QPainter& p = impl_->painter;
    const double s = impl_->scale;
    // save and restore leave the caller's pen, brush, font and hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageItem& item : page.items()) {
        if (auto* t = std::get_if<PageText>(&item)) {
            if (t->text.empty()) continue;
            p.setFont(impl_->font(t->font));
            p.setPen(colour_of(t->colour));
            p.drawText(impl_->at(t->text_x, t->baseline), QString::fromStdString(to_utf8(t->text)));
            if (t->font.style & (FontUnderline | FontStrikeOut)) {
                // em is the font size in 1/1000 inch. At 12 points em is 166.7, so the underline
                // lies 20 below the baseline and the strike-out 46.7 above it, both 10 thick.
                double em = t->font.points * 1000.0 / 72.0;
                double width = FontMetrics::text_width(t->font, t->text);
                p.setPen(QPen(colour_of(t->colour), em * 0.06 * s));
                if (t->font.style & FontUnderline)
                    p.drawLine(impl_->at(t->text_x, t->baseline + em * 0.12),
                               impl_->at(t->text_x + width, t->baseline + em * 0.12));
                if (t->font.style & FontStrikeOut)
                    p.drawLine(impl_->at(t->text_x, t->baseline - em * 0.28),
                               impl_->at(t->text_x + width, t->baseline - em * 0.28));
            }
        } else if (auto* l = std::get_if<PageLine>(&item)) {
            // A line narrower than 1/1000 inch is drawn 1/1000 inch wide.
            p.setPen(QPen(colour_of(l->colour), std::max(l->width, 1) * s, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(impl_->at(l->x1, l->y1), impl_->at(l->x2, l->y2));
        } else if (auto* b = std::get_if<PageBox>(&item)) {
            // A box with no pen width gets no outline; filled alone decides the brush.
            if (b->pen_width > 0)
                p.setPen(QPen(colour_of(b->pen_colour), b->pen_width * s, Qt::SolidLine, Qt::SquareCap,
                              Qt::MiterJoin));
            else
                p.setPen(Qt::NoPen);
            p.setBrush(b->filled ? QBrush(colour_of(b->fill_colour)) : QBrush(Qt::NoBrush));
            p.drawRect(QRectF(impl_->at(b->x, b->y), QSizeF(b->w * s, b->h * s)));
        } else if (auto* pic = std::get_if<PagePicture>(&item)) {
            const QImage& image = impl_->image(pic->path);
            if (!image.isNull())
                p.drawImage(QRectF(impl_->at(pic->x, pic->y), QSizeF(pic->w * s, pic->h * s)), image);
        }
    }
    p.restore();
}

bool render_page_png(const PageImage& page, const std::filesystem::path& png, int dpi) {
    ensure_gui_application();
    // A width of 8500 at 150 dpi gives 8500 × 150 / 1000 = 1275 pixels; the product is taken in
    // long before the division.
    QImage image(static_cast<int>(page.width() * static_cast<long>(dpi) / 1000),
                 static_cast<int>(page.height() * static_cast<long>(dpi) / 1000), QImage::Format_RGB32);
    // The resolution is stored as well, rounded: 150 dpi gives 5905.5 + 0.5, which truncates to
    // 5906 dots per metre.
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    {
        // The painter's scope ends before the save, so all drawing on the image has finished by
        // then.
        QPainter painter(&image);
        PagePainter(painter, dpi).paint(page);
    }
    return image.save(QString::fromStdString(png.string()), "PNG");
}

} // namespace kov
