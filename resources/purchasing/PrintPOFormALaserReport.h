// The laser purchase-order form A: page form, page header (logo, company, vendor and ship-to
// blocks, the boxed header values, the line captions), two line-band sets with their
// description bands (fixed-pitch and report font) and the totals band at its fixed place.
// Positions in 1/1000 inch.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace printing {

// Band ids of the form (the mask uses the same ones for the bands it has).
inline constexpr const char* FormBand = "FORM";
inline constexpr const char* HeaderBand = "HEADER";
inline constexpr const char* LineBand = "DETAIL";           // report font
inline constexpr const char* FixedLineBand = "DETAILFIXED"; // fixed-pitch font
inline constexpr const char* Desc2Band = "DESC2";
inline constexpr const char* Desc3Band = "DESC3";
inline constexpr const char* FixedDesc2Band = "DESC2FIXED";
inline constexpr const char* FixedDesc3Band = "DESC3FIXED";
inline constexpr const char* TotalsBand = "TOTALS";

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
const kov::ReportDeclaration& PrintPOFormALaserReportDecl();
kov::ReportDeclaration BuildFormALaserReport(const FormALayout& layout);

// Suffix of the fixed-pitch set's control ids ("?POD:COST" and "?POD:COST/F").
inline constexpr const char* FixedSuffix = "/F";

} // namespace printing
