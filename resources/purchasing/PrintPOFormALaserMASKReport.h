// The alignment sheet of laser form A: the page of form A with placeholder texts, one line
// band printed 25 times and the totals band. Positions in 1/1000 inch.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace printing {

const kov::ReportDeclaration& PrintPOFormALaserMASKReportReport();

} // namespace printing
