// The walks of the range window: which purchase orders a vendor, PO-number or PO-date range
// covers, in the order they are printed.
//
//   vendor-from given:  by vendor, location and PO number, from vendor-from through vendor-to,
//                       keeping the POs inside the PO-number and date ranges when those are given;
//   else PO-from given: by PO number, from PO-from through PO-to, inside the date range if given;
//   else date-from:     by date, newest first, from date-to back to date-from.
// Ranges include both ends; texts compare as fixed-width blank-padded strings.
#pragma once

#include "platform/runtime/Str.h"

#include <cstdint>
#include <functional>

namespace inquiry {

struct PORange {
    kov::Str<9> VENDORFROM, VENDORTO;
    kov::Str<8> POFROM, POTO;
    std::int32_t PODATEFROM = 0, PODATETO = 0; // day numbers, 0 = none
};

// Calls `visit` with each PO of the range in the header buffer (POH); the visit may move the
// header file, the walk goes on after the PO it visited. A visit that answers false ends the walk,
// and the walk answers false; true when it reached the end of the range.
bool WalkPORange(const PORange& range, const std::function<bool()>& visit);

} // namespace inquiry
