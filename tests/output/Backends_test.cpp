// The painter (screen, printer) and the PDF writer must draw a page image the same way.
#include "platform/output/PageOutput.h"
#include "platform/output/PagePainter.h"
#include "platform/output/PdfWriter.h"
#include "platform/runtime/Report.h"
#include "tests/output/OutputTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace kov {
namespace {

// Builds one page: a grey box with no pen, an outlined box and a rule in the header, and thirty
// detail lines with right-aligned, bold and monospace texts beside the name; the test asserts that
// all of them fit on a single page.
PageList sample_page(const std::filesystem::path& folder) {
    ReportDeclaration decl = test::small_report();
    auto& detail = decl.bands[1].controls;
    detail.push_back(ReportControl::Text("?QTY", 2000, 0, "12.50").at_size(800, 0).aligned(TextAlign::Right));
    detail.push_back(
        ReportControl::Text("?DESC", 3000, 0, "Widget, blue").with_font({"Arial", 10, FontBold}));
    detail.push_back(
        ReportControl::Text("?ITEM", 5200, 0, "AB-1234").with_font({"Lucida Console", 8, FontRegular}));
    detail.push_back(
        ReportControl::Text("?EXT", 6000, 0, "1,234.56").at_size(1500, 0).aligned(TextAlign::Right));
    auto& header = decl.bands[0].controls;
    header.push_back(ReportControl::Box("", 3000, 0, 2500, 400).fill(0xD3D3D3).pen(0));
    header.push_back(ReportControl::Box("", 0, 0, 2500, 400).pen(20));
    header.push_back(ReportControl::Line("", 0, 480, 7500, 0).pen(20));
    Report report(decl, folder);
    for (int i = 0; i < 30; ++i) {
        report.show("?NAME", "Line " + std::to_string(i + 1));
        report.print("DETAIL");
    }
    report.end_page();
    return report.pages();
}

// Mean darkness of a cell, from 0 for white to 1 for black: an all-black 10-pixel cell gives
// 100*255/(100*255) = 1. Cells cut off at the right or bottom edge are still divided by the full
// size.
double darkness(const QImage& image, int x0, int y0, int size) {
    double sum = 0;
    for (int y = y0; y < y0 + size && y < image.height(); ++y)
        for (int x = x0; x < x0 + size && x < image.width(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    return sum / (size * size * 255.0);
}

TEST(Backends, PainterAndPdfDrawTheSamePage) {
    test::TempFolder folder("backends");
    PageList pages = sample_page(folder.path());
    ASSERT_EQ(pages.size(), 1u);
    PageImage page = PageImage::load(pages[0]);
    auto pdf = folder / "page.pdf";
    ASSERT_TRUE(write_pdf(pages, pdf));

    // Text positions: every word of the PDF where the page image put its text (within 1 pt).
    std::string bbox = test::run_command("pdftotext -bbox " + test::quoted(pdf) + " -");
    std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]+)</word>)re");
    int checked = 0;
    for (const PageItem& item : page.items()) {
        auto* t = std::get_if<PageText>(&item);
        // Skips items that are not texts, texts with a space, which pdftotext splits into separate
        // words, and texts that start with a comma.
        if (!t || t->text.find(' ') != std::string::npos || t->text.find(',') == 0) continue;
        for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), word); it != std::sregex_iterator();
             ++it) {
            if ((*it)[3] != t->text) continue;
            // Page units are 1/1000 inch and PDF points 1/72 inch, so multiplying by 0.072 gives
            // points; a text_x of 2000 is 144 pt.
            double expected_min = t->text_x * 0.072;
            double expected_max = (t->text_x + FontMetrics::text_width(t->font, t->text)) * 0.072;
            if (std::abs(std::stod((*it)[1]) - expected_min) < 1.0 &&
                std::abs(std::stod((*it)[2]) - expected_max) < 1.0) {
                ++checked;
                break;
            }
        }
    }
    // The detail texts repeat on each of the thirty lines, so at least 60 matched words are
    // required.
    EXPECT_GE(checked, 60) << bbox.substr(0, 2000);

    // Pixels: both pictures at 100 dpi, compared in cells of 1/10 inch.
    auto png = folder / "painter.png";
    ASSERT_TRUE(render_page_png(page, png, 100));
    test::run_command("pdftoppm -r 100 -png -singlefile " + test::quoted(pdf) + " " +
                      test::quoted(folder / "poppler"));
    QImage painted(QString::fromStdString(png.string()));
    QImage popplered(QString::fromStdString((folder / "poppler.png").string()));
    ASSERT_FALSE(painted.isNull());
    ASSERT_FALSE(popplered.isNull());
    ASSERT_EQ(painted.size(), popplered.size());
    double worst = 0, inked = 0;
    // At 100 dpi a 10-pixel cell is a tenth of an inch; worst keeps the largest cell difference
    // and inked the painter's total darkness.
    for (int y = 0; y < painted.height(); y += 10)
        for (int x = 0; x < painted.width(); x += 10) {
            double a = darkness(painted, x, y, 10), b = darkness(popplered, x, y, 10);
            worst = std::max(worst, std::abs(a - b));
            inked += a;
        }
    EXPECT_GT(inked, 50); // the page is not blank
    // No cell may differ from its twin by 0.12 or more in mean darkness.
    EXPECT_LT(worst, 0.12);
}

} // namespace
} // namespace kov
