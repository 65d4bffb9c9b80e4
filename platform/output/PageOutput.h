// The one way a report run's pages leave it. The frame prepares them once, then routes them:
//
//   prepare_pages   every page-of-pages text gets the page count ("{pages}" never goes out)
//   PRINTPREVIEW    the previewer (Previewer.h): the person may print them or ask for a PDF
//   print_pages     the printer: HANDLECOPIES makes the copies, the job carries the report's title
//   write_pdf       a PDF file: the PDF control's page sequence, one PDF page per page image
//
// Copy labels (ASSGNPGOFPG) are made by a report's extra copy step from the prepared pages.
#pragma once

#include "platform/runtime/PageImage.h"
#include "platform/runtime/Report.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kov {

// Completes what only the whole list knows: every page-of-pages text gets the list's page count.
// Pages without such a text are not rewritten. Throws std::runtime_error when a page cannot be
// read or written.
void prepare_pages(PageList& pages);
// The same for a run's own list, after its last page is ended: a run none of whose pages waits
// for the page count is left as it is, without reading a page.
void prepare_pages(Report& report);

// Prints `copies` copies of the pages (the list is repeated, as HANDLECOPIES does) on the current
// printer as one job titled `title`. False with *error set when it could not.
bool print_pages(PageList& pages, int copies, std::string_view title, std::string* error = nullptr);

// Writes the pages into one PDF file through the PDF control: every PDF page of the first page's
// size (1/1000 inch x 72 / 1000, truncated to whole points), page images in list order. False
// with *error set when the list is empty, a page image cannot be read or the file cannot be
// written; no file is left under the name then. A non-empty `title` becomes the document's title.
bool write_pdf(const PageList& pages, const std::filesystem::path& file, std::string* error = nullptr,
               std::string_view title = {});

} // namespace kov
