// Draws page images with a QPainter: the screen previewer, the printer and PNG pictures of a
// page all go through here. Positions come from the page image unchanged; only the scale from
// 1/1000 inch to the device's dots changes.
#pragma once

#include "platform/runtime/PageImage.h"

#include <filesystem>
#include <memory>

class QPainter; // Qt stays inside platform/output's .cpp files

namespace kov {

class PagePainter {
public:
    // `dpi`: the device's dots per inch (the printer's resolution, the screen's times the zoom).
    PagePainter(QPainter& painter, double dpi);
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    // Draws the page with its top left corner at the painter's origin. The page is white paper:
    // nothing is drawn where it holds nothing.
    void paint(const PageImage& page);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A picture of one page at the given resolution, written as PNG. False when it cannot be written.
bool render_page_png(const PageImage& page, const std::filesystem::path& png, int dpi);

} // namespace kov
