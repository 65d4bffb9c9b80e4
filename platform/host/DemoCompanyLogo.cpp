/*
 * Draws the demo company's logo into a 600 by 180 transparent image. Two filled triangles form the
 * mark. Each letter of the wordmark is then stroked from grid coordinates scaled to pixels, letter
 * after letter from left to right, and a rule under the word runs to the last letter's right edge.
 * The painter lives in its own block, so its painting ends before the image is saved as PNG.
 */
#include "platform/host/DemoCompanyLogo.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <stdexcept>
#include <vector>

namespace kov::host {

namespace {

// One letter as polylines: each inner vector is one stroke, drawn from its first point through the
// rest. Grid y grows downward, so 0 is the letter's top and 6 its foot.
struct Letter {
    double width; // in grid units; the letters stand 6 units high
    std::vector<std::vector<QPointF>> strokes;
};

// "KESTREL" as strokes on a grid.
std::vector<Letter> wordmark() {
    return {
        {3, {{{0, 0}, {0, 6}}, {{3, 0}, {0, 3.2}, {3, 6}}}},
        {3, {{{3, 0}, {0, 0}, {0, 6}, {3, 6}}, {{0, 3}, {2.4, 3}}}},
        {3,
         {{{3, 0.4},
           {2.6, 0},
           {0.4, 0},
           {0, 0.4},
           {0, 2.6},
           {0.4, 3},
           {2.6, 3},
           {3, 3.4},
           {3, 5.6},
           {2.6, 6},
           {0.4, 6},
           {0, 5.6}}}},
        {4, {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {3, {{{0, 6}, {0, 0}, {2.6, 0}, {3, 0.4}, {3, 2.6}, {2.6, 3}, {0, 3}}, {{1.4, 3}, {3, 6}}}},
        {3, {{{3, 0}, {0, 0}, {0, 6}, {3, 6}}, {{0, 3}, {2.4, 3}}}},
        {3, {{{0, 0}, {0, 6}, {3, 6}}}},
    };
}

} // namespace

void write_demo_logo(const std::filesystem::path& file) {
    QImage image(600, 180, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);

        // The mark: a falcon's wing in two facets.
        const QColor rust(178, 74, 38), slate(44, 62, 80);
        painter.setPen(Qt::NoPen);
        painter.setBrush(rust);
        painter.drawPolygon(QPolygonF({QPointF(20, 140), QPointF(90, 30), QPointF(108, 90)}));
        painter.setBrush(slate);
        painter.drawPolygon(QPolygonF({QPointF(20, 140), QPointF(108, 90), QPointF(150, 140)}));

        // The name, in strokes 12 pixels to the grid unit, standing on the mark's base line.
        const double unit = 12, top = 140 - 6 * unit;
        // The left edge of the next letter in pixels. Letters stand from top = 140 - 6 * 12 = 68
        // down to 140, the triangles' base line.
        double x = 180;
        QPen pen(slate, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (const Letter& letter : wordmark()) {
            for (const auto& stroke : letter.strokes) {
                QPainterPath path;
                for (std::size_t n = 0; n < stroke.size(); ++n) {
                    QPointF p(x + stroke[n].x() * unit, top + stroke[n].y() * unit);
                    // The first point of a stroke starts a new subpath; the following points join
                    // it with straight segments.
                    if (n == 0)
                        path.moveTo(p);
                    else
                        path.lineTo(p);
                }
                painter.drawPath(path);
            }
            // Moves on by the letter's width plus a gap of 1.6 units. A 3-unit letter moves x by
            // 4.6 * 12 = 55.2 pixels; the 4-unit one moves it by 67.2.
            x += (letter.width + 1.6) * unit;
        }
        // A rule under the name, in the mark's colour.
        painter.setPen(QPen(rust, 6, Qt::SolidLine, Qt::RoundCap));
        // The rule ends one gap short of x, which is under the last letter's right edge. The
        // widths sum to 22 units, plus 7 gaps of 1.6 units: x ends at 180 + 33.2 * 12 = 578.4, and
        // the rule stops at 559.2, inside the 600-pixel image.
        painter.drawLine(QPointF(20, 160), QPointF(x - 1.6 * unit, 160));
    }
    // The painter has ended at the closing brace above, so every stroke is in the image when it is
    // written.
    if (!image.save(QString::fromStdString(file.string()), "PNG"))
        throw std::runtime_error("cannot write the demo company's logo " + file.string());
}

} // namespace kov::host
