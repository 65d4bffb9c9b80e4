// Pieces the laser form A and its alignment mask share.
#pragma once

#include "platform/runtime/ReportBand.h"

namespace printing {

// Band ids of the purchase-order forms and masks. Each form has two sets of line bands with
// the same columns (form A: report font and fixed pitch; form B: 8 and 7 points); the company's
// POCO:SmallLineFont chooses the second set.
inline constexpr const char* FormBand = "FORM";
inline constexpr const char* HeaderBand = "HEADER";
inline constexpr const char* LineBand = "DETAIL";
inline constexpr const char* SecondLineBand = "DETAIL2";
inline constexpr const char* Desc2Band = "DESC2";
inline constexpr const char* Desc3Band = "DESC3";
inline constexpr const char* SecondDesc2Band = "DESC2/2";
inline constexpr const char* SecondDesc3Band = "DESC3/2";
inline constexpr const char* TotalsBand = "TOTALS";
// Suffix of the second set's control ids ("?POD:COST" and "?POD:COST/2").
inline constexpr const char* SecondSetSuffix = "/2";

// The page form behind every page of form A and its mask: the frame of the line area with its
// column rules, at (10, 469), 8510 x 10552.
kov::ReportBand form_a_laser_page_form();

} // namespace printing
