// The laser purchase-order form A: page form, page header (logo, company, vendor and ship-to
// blocks, the boxed header values, the line captions), two line-band sets with their
// description bands (fixed-pitch and report font) and the totals band at its fixed place.
// Positions in 1/1000 inch.
#pragma once

#include "platform/runtime/ReportDeclaration.h"
#include "resources/purchasing/FormParts.h"

namespace printing {

// Where the inquiry's copy of the form differs from the entry module's.
struct FormALayout {
    int logo_x = 229, logo_y = 63;
    int hidden_logo_x = 3969, hidden_logo_y = 63;
    int fob_caption_x = 6490;
    int vendor_line_width = 0; // 0: as wide as the text
    int fixed_line_text_height = 0;
    int unit_price_x = 6375;
    const char* unit_price_picture = "n11.3B";
};

// The entry module's form.
const kov::ReportDeclaration& PrintPOFormALaserReportReport();
kov::ReportDeclaration build_form_a_laser_report(const FormALayout& layout);

} // namespace printing
