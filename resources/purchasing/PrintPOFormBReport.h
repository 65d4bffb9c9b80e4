// Form B, for pre-printed purchase-order stationery: every caption and value at a fixed place;
// two line-band sets (8 and 7 points) with their description bands; the totals band at its
// fixed place. Its mask is the same page with placeholders (PrintPOFormBMASKReport.h).
// Positions in 1/1000 inch.
#pragma once

#include "platform/runtime/ReportDeclaration.h"
#include "resources/purchasing/FormParts.h"

namespace printing {

// Where the inquiry's copy of form B differs from the entry module's.
struct FormBLayout {
    int ship_to_width = 0; // 0: as wide as the text
    int vendor_width = 3333;
    int vendor_city_width = 3333;
    int account_caption_x = 240;
    int terms_caption_x = 2635;
    int vendcode_x = 219;
    int regular_x[7] = {177, 1344, 1958, 2208, 3500, 6521, 7427}; // date .. extended cost
    int regular_item_width = 1208;
    int regular_description_width = 2896;
    int small_desc3_x = 3510;
};

const kov::ReportDeclaration& PrintPOFormBReportReport();
// The form, or its mask (placeholders instead of the PO's values, the small line band only).
kov::ReportDeclaration build_form_b_report(const FormBLayout& layout, bool mask);

} // namespace printing
