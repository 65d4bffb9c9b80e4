// Prepares a page list for a given number of copies: the list is repeated so that flushing it to
// the printer once gives that many collated copies. The printer itself always prints each listed
// page once, so a copy count is never applied twice.
#pragma once

#include "platform/runtime/PageImage.h"

namespace kov {

// A count below 2 leaves the list as it is.
int HANDLECOPIES(PageList& pages, long copies);

} // namespace kov
