// Writes page images into a PDF file over libharu. Text stays text (searchable, selectable): the
// standard PDF fonts where their metrics match the report fonts (Helvetica for Arial, Courier
// for Courier New, Times for Times New Roman), Windows-1252 bytes passed as they are
// (WinAnsiEncoding); fonts without a standard match (Lucida Console -> DejaVu Sans Mono) are
// embedded from their TrueType files. Each image file is embedded once however many pages show it.
#pragma once

#include "platform/runtime/PageImage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kov {

class PdfWriter {
public:
    PdfWriter();
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // Starts a document that end() will write to `file`.
    void begin(const std::filesystem::path& file);
    // The document's title (its Title entry), after begin().
    void set_title(std::string_view title);
    // Page size in points (1/72 inch).
    void start_page(double width_pt, double height_pt);
    // Draws a page image into the rectangle (x, y from the page's top left, in points).
    void draw_page(const PageImage& page, double x_pt, double y_pt, double width_pt, double height_pt);
    void end_page();
    // Writes the file: to a temporary name first, renamed over the target when complete, so a
    // failed run never leaves a torn PDF behind. False when any step failed (see error()), or
    // when the document has no page.
    bool end();

    int page_count() const;
    const std::string& error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kov
