// The inquiry's copy of form B: the entry module's form with wider vendor lines, fixed widths for
// the ship-to block, the account and terms captions moved right and the regular line set on the
// small set's columns.
#pragma once

#include "resources/purchasing/PrintPOFormBReport.h"

namespace printing {

const FormBLayout& inquiry_form_b_layout();
const kov::ReportDeclaration& PrintPOFormBReportFromInquiryReport();

} // namespace printing
