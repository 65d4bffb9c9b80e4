// The inquiry's copy of laser form A: the entry module's form with the inquiry's own places for
// the logo, the FOB caption, the vendor lines and the unit price, and a taller fixed-pitch line.
#pragma once

#include "resources/purchasing/PrintPOFormALaserReport.h"

namespace printing {

const FormALayout& inquiry_form_a_layout();
const kov::ReportDeclaration& PrintPOFormALaserReportFromInquiryReport();

} // namespace printing
