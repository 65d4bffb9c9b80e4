/*
 * Routes a run's finished pages. prepare_pages stamps the page count, and print_pages expands the
 * copies and hands the list to the current printer. write_pdf draws each page image onto one PDF
 * page through the PDF control.
 */
#include "platform/output/PageOutput.h"

#include "platform/output/ASSGNPGOFPG.h"
#include "platform/output/HANDLECOPIES.h"
#include "platform/output/Printer.h"
#include "platform/output/WPDFCONTROL.h"

#include <exception>

namespace kov {

void prepare_pages(PageList& pages) {
    stamp_page_of_pages(pages);
}

void prepare_pages(Report& report) {
    // The last page is ended first so that it is in the list before the count is taken.
    report.end_page();
    if (report.awaits_page_count()) stamp_page_of_pages(report.pages());
}

bool print_pages(PageList& pages, int copies, std::string_view title, std::string* error) {
    // The caller's list is lengthened in place by the copies.
    HANDLECOPIES(pages, copies);
    return Printer::current().print(pages, error, title);
}

bool write_pdf(const PageList& pages, const std::filesystem::path& file, std::string* error,
               std::string_view title) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (pages.empty()) return fail("the report has no page to write");
    long width = 0, height = 0;
    try {
        const PageImage first = PageImage::load(pages.front());
        // Thousandths of an inch to points: a width of 8500 gives 8500 × 72 / 1000 = 612.
        width = first.width() * 72L / 1000L;
        height = first.height() * 72L / 1000L;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    WPDFCONTROL pdf;
    pdf.STARTENGINE();
    pdf.BEGINDOC(file.string(), 0);
    if (!title.empty()) pdf.SETTITLE(title);
    for (const std::string& page : pages) {
        pdf.STARTPAGE(width, height, 0);
        pdf.DRAWMETAFILE(page, 0, 0, width, height);
        pdf.ENDPAGE();
    }
    const bool written = pdf.ENDDOC();
    // The error text is taken before the engine is stopped.
    const std::string why = pdf.last_error();
    pdf.STOPENGINE();
    return written ? true : fail(why);
}

} // namespace kov
