// The posted journal-entry detail report's layout, one declaration per order: orders 1 to 3
// break into groups (account, batch, post month) with a total line each; order 4 has none.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace activity {

const kov::ReportDeclaration& PrintPostedJEDetailRptReport(int order);

} // namespace activity
