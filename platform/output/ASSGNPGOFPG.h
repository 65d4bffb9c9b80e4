// The previewer library's page-list operation that rewrites texts on finished pages.
//
// Page-of-pages stamping (first byte 1): every page of the list gets its page-of-pages texts
// completed ("{pages}" becomes the page count), in place.
//
// Copy labels (first byte 0): on the page at `page_position` (1-based), every text equal to
// `first_label` becomes `this_label`. The page is written to a new file whose name replaces the
// list entry, so the pages the entry came from (the saved page list) keep the first label and the
// next copy can be labelled from them again.
#pragma once

#include "platform/runtime/PageImage.h"

#include <string_view>

namespace kov {

int ASSGNPGOFPG(PageList& pages, unsigned char stamp_page_of_pages, long label_length, unsigned char flag2,
                long flag3, long page_position, long flag4, std::string_view first_label,
                std::string_view this_label);

// How many pages were rewritten; throws std::runtime_error when a page cannot be read or written.
int stamp_page_of_pages(PageList& pages);
int replace_copy_label(PageList& pages, long page_position, std::string_view first_label,
                       std::string_view this_label);

} // namespace kov
