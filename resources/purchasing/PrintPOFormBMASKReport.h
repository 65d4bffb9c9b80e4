// The alignment sheet of form B: form B's page with placeholders in place of the PO's values,
// the small line band and the totals band.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace printing {

const kov::ReportDeclaration& PrintPOFormBMASKReportReport();

} // namespace printing
