/*
 * Drives a PdfWriter through one document at a time, tracking whether a document and a page are
 * open so that calls made out of order answer false instead of reaching the writer. Each failing
 * step records its reason through failed(), and ENDDOC refuses to finish a document once any step
 * before it has failed. The writer's exceptions are caught at each call and turned into that same
 * false-with-message answer.
 */
#include "platform/output/WPDFCONTROL.h"

#include "platform/output/PdfWriter.h"
#include "platform/runtime/PageImage.h"

namespace kov {

WPDFCONTROL::WPDFCONTROL() = default;
WPDFCONTROL::~WPDFCONTROL() = default;

// Only the first message of a run is kept, so last_error() names the earliest failure; later
// failures still answer false.
bool WPDFCONTROL::failed(std::string what) {
    if (error_.empty()) error_ = std::move(what);
    return false;
}

void WPDFCONTROL::STARTENGINE() {
    writer_ = std::make_unique<PdfWriter>();
    in_document_ = in_page_ = false;
    error_.clear();
}

bool WPDFCONTROL::BEGINDOC(std::string_view file, long) {
    // BEGINDOC without STARTENGINE starts the engine itself, which also clears any error left from
    // an earlier run.
    if (!writer_) STARTENGINE();
    // A name that is empty after clip_trailing is refused before the writer is touched.
    std::string name(clip_trailing(file));
    if (name.empty()) return failed("no PDF file name given");
    try {
        writer_->begin(name);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    in_document_ = true;
    return true;
}

bool WPDFCONTROL::SETTITLE(std::string_view title) {
    if (!in_document_) return failed("no PDF document begun");
    writer_->set_title(title);
    return true;
}

bool WPDFCONTROL::STARTPAGE(long width, long height, long) {
    if (!in_document_) return failed("STARTPAGE outside a document");
    if (width <= 0 || height <= 0) return failed("a PDF page needs a size");
    try {
        writer_->start_page(static_cast<double>(width), static_cast<double>(height));
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    in_page_ = true;
    return true;
}

bool WPDFCONTROL::DRAWMETAFILE(std::string_view page_image, long x, long y, long width, long height) {
    if (!in_page_) return failed("DRAWMETAFILE outside a page");
    try {
        // The PageImage is made once and reused for each page, loading into the same page_bytes_
        // buffer.
        if (!page_) page_ = std::make_unique<PageImage>();
        page_->load_from(std::string(clip_trailing(page_image)), page_bytes_);
        writer_->draw_page(*page_, static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                           static_cast<double>(height));
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    return true;
}

bool WPDFCONTROL::ENDPAGE() {
    if (!in_page_) return failed("ENDPAGE outside a page");
    writer_->end_page();
    in_page_ = false;
    return true;
}

bool WPDFCONTROL::ENDDOC() {
    if (!in_document_) return failed("ENDDOC outside a document");
    // Both flags are cleared first, so even a failed ENDDOC leaves the control outside any
    // document, ready for a new BEGINDOC.
    in_document_ = in_page_ = false;
    // A page that could not be drawn makes the document incomplete: do not leave it as if whole.
    if (!error_.empty()) {
        // A fresh writer drops the pages drawn so far without calling end() on them.
        writer_ = std::make_unique<PdfWriter>();
        return false;
    }
    // The writer's own reason is recorded when finishing fails.
    if (!writer_->end()) return failed(writer_->error());
    return true;
}

void WPDFCONTROL::STOPENGINE() {
    // error_ is kept, so last_error() still answers after the engine stops.
    writer_.reset();
    in_document_ = in_page_ = false;
}

} // namespace kov
