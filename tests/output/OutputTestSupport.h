// Helpers of the output tests: small reports to print (PDF read-back is in PdfTestSupport.h).
#pragma once

#include "platform/runtime/ReportDeclaration.h"
#include "tests/support/PdfTestSupport.h"

namespace kov::test {

// A letter page with a line area 1" from the top, 8" high; a page header showing "Page <n>",
// a 200-high detail band "DETAIL" with the text control "?NAME", a page footer "FOOTER".
ReportDeclaration small_report();

} // namespace kov::test
