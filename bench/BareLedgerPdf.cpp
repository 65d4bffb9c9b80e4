/*
 * Writes the bare benchmark PDF by hand with libharu. The constructor creates the document and its
 * two Helvetica fonts. next_line counts lines and, whenever a page is full, opens a new page with
 * its rule, titles, page label and column heads. save closes the open text object and writes the
 * file, either straight to its name or through a temporary name that is flushed and renamed over
 * it. run_bare drives the writer for the ledger benchmark, one detail line per record at fixed
 * columns in 1/1000 inch. A text object stays open on each page from new_page until the next page
 * or save, so text and right_text belong after next_line.
 */
#include "bench/BareLedgerPdf.h"

#include "bench/BenchSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kov::bench {

namespace {

// Installed as the document's error handler, so a libharu failure ends the process with 1 instead
// of reaching a caller; _Exit skips destructors and atexit handlers.
void error_handler(HPDF_STATUS error, HPDF_STATUS detail, void*) {
    std::fprintf(stderr, "libharu error %04X %u\n", static_cast<unsigned>(error),
                 static_cast<unsigned>(detail));
    std::_Exit(1);
}

// Used for both the written file and its directory; flushing the directory is what records the
// rename. A failure in open, fsync or close ends the process.
void flush(const std::filesystem::path& file, int flags) {
    const int fd = ::open(file.c_str(), flags | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0) std::_Exit(1);
}

} // namespace

BarePdf::BarePdf(BarePageHead head) : head_(std::move(head)) {
    doc_ = HPDF_New(error_handler, nullptr);
    HPDF_SetPagesConfiguration(doc_, 1024); // past 32,767 pages, as the PDF writer
    HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
    regular_ = HPDF_GetFont(doc_, "Helvetica", "WinAnsiEncoding");
    bold_ = HPDF_GetFont(doc_, "Helvetica-Bold", "WinAnsiEncoding");
}

BarePdf::~BarePdf() {
    if (doc_) HPDF_Free(doc_);
}

void BarePdf::next_line() {
    if (lines_++ % head_.lines_per_page == 0) {
        new_page();
        // y_ stays in 1/1000 inch below the top; text and right_text convert it to points.
        y_ = head_.first_line;
    } else {
        y_ += head_.line_height;
    }
}

void BarePdf::new_page() {
    // Ends the text object left open by the previous page; the first page has none.
    if (page_) HPDF_Page_EndText(page_);
    page_ = HPDF_AddPage(doc_);
    // 612 by 792 points is US letter, 8.5 by 11 inches.
    HPDF_Page_SetWidth(page_, 612);
    HPDF_Page_SetHeight(page_, Top);
    // The rule is stroked before BeginText, because PDF allows no path drawing inside a text
    // object.
    if (head_.rule_y != 0) {
        // Converts 1/1000 inch below the top into points above the bottom: rule_y 850 gives 792 -
        // 61.2 = 730.8.
        HPDF_Page_MoveTo(page_, head_.rule_from * Pt, Top - head_.rule_y * Pt);
        HPDF_Page_LineTo(page_, head_.rule_to * Pt, Top - head_.rule_y * Pt);
        HPDF_Page_Stroke(page_);
    }
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, bold_, head_.title_size);
    for (const BareText& t : head_.titles)
        HPDF_Page_TextOut(page_, t.x * Pt, Top - t.y * Pt, t.text);
    HPDF_Page_SetFontAndSize(page_, regular_, head_.text_size);
    const float label_y = Top - head_.label_y * Pt;
    // Joined prints "Page 3" as one text at label_x; Apart prints "Page:" at label_x and "3" at
    // number_x.
    if (head_.label == BarePageLabel::Joined) {
        HPDF_Page_TextOut(page_, head_.label_x * Pt, label_y,
                          ("Page " + std::to_string(++page_number_)).c_str());
    } else {
        HPDF_Page_TextOut(page_, head_.label_x * Pt, label_y, "Page:");
        HPDF_Page_TextOut(page_, head_.number_x * Pt, label_y, std::to_string(++page_number_).c_str());
    }
    for (const BareText& t : head_.heads)
        HPDF_Page_TextOut(page_, t.x * Pt, Top - t.y * Pt, t.text);
}

void BarePdf::save(const std::filesystem::path& pdf, BareSave how) {
    if (page_) HPDF_Page_EndText(page_);
    page_ = nullptr;
    const std::filesystem::path target =
        how == BareSave::Flushed ? std::filesystem::path(pdf.string() + ".tmp") : pdf;
    if (HPDF_SaveToFile(doc_, target.c_str()) != HPDF_OK) std::_Exit(1);
    // doc_ is freed here and nulled so the destructor does not free it again.
    HPDF_Free(doc_);
    doc_ = nullptr;
    if (how == BareSave::Plain) return;
    // The data is flushed before the rename, so the final name never points at a partial file; the
    // directory is flushed afterwards so the rename itself persists.
    flush(target, O_RDONLY);
    if (::rename(target.c_str(), pdf.c_str()) != 0) std::_Exit(1);
    flush(pdf.parent_path(), O_RDONLY | O_DIRECTORY);
}

void run_bare(long records, int bands_per_page, const std::filesystem::path& pdf, BareLine (*line)(long),
              BarePageLabel label) {
    keep_free_heap();
    BarePageHead head;
    // A rule 0.85 inch below the top, from 0.25 to 8.25 inches across.
    head.rule_y = 850, head.rule_from = 250, head.rule_to = 8250;
    head.title_size = 12;
    head.titles = {{2750, 440, "General Ledger Report"}};
    head.text_size = 10;
    head.label = label;
    head.label_x = 7250, head.number_x = 7750, head.label_y = 430;
    // The first baseline is 1.13 inches down, and each further line is 0.18 inch below the one
    // before.
    head.first_line = 1000 + 130;
    head.line_height = 180;
    head.lines_per_page = bands_per_page;
    BarePdf out(std::move(head));
    for (long i = 0; i < records; ++i) {
        out.next_line();
        const BareLine l = line(i);
        // Account, date and description start at fixed x positions, while debit and credit end at
        // 6.65 and 8.15 inches; empty fields are skipped.
        out.text(250, l.account.c_str());
        if (!l.date.empty()) out.text(1350, l.date.c_str());
        out.text(2150, l.description.c_str());
        if (!l.debit.empty()) out.right_text(6650, l.debit.c_str());
        if (!l.credit.empty()) out.right_text(8150, l.credit.c_str());
    }
    out.save(pdf);
}

} // namespace kov::bench
