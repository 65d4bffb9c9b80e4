// The PDF control report runs drive page by page: start the engine, begin the document, then for
// each page start it, draw its page image and end it; end the document and stop the engine.
// Sizes are in points. The file exists under its name once ENDDOC returns true.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kov {

class PageImage;
class PdfWriter;

class WPDFCONTROL {
public:
    WPDFCONTROL();
    ~WPDFCONTROL();
    WPDFCONTROL(const WPDFCONTROL&) = delete;
    WPDFCONTROL& operator=(const WPDFCONTROL&) = delete;

    void STARTENGINE();
    // `file`: a host path (the caller maps the system's Windows-style name first).
    bool BEGINDOC(std::string_view file, long flags = 0);
    // The document's title, shown by PDF readers; after BEGINDOC.
    bool SETTITLE(std::string_view title);
    bool STARTPAGE(long width, long height, long flags = 0);
    // Draws the page image file into the rectangle (points from the page's top left).
    bool DRAWMETAFILE(std::string_view page_image, long x, long y, long width, long height);
    bool ENDPAGE();
    // Writes the file; false when anything before failed or the document has no page, in which
    // case no file is left under the name (see last_error()).
    bool ENDDOC();
    void STOPENGINE();

    const std::string& last_error() const { return error_; }

private:
    bool failed(std::string what);
    std::unique_ptr<PdfWriter> writer_;
    // The page being drawn and its file bytes, kept from page to page.
    std::unique_ptr<PageImage> page_;
    std::string page_bytes_;
    bool in_document_ = false;
    bool in_page_ = false;
    std::string error_;
};

} // namespace kov
