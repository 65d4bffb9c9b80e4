// The vendor block of a purchase order shown in the inquiry: the vendor's name and three address
// lines, from the alternate address when the PO names one.
#pragma once

#include "platform/runtime/Str.h"

namespace inquiry {

struct VendorLines {
    kov::Str<40> VendorAddr1;
    kov::Str<40> VendorAddr2;
    kov::Str<30> VendorAddr3;
};

// Reads the vendor POH:VENDCODE (and its address POH:ADDRESSCODE) exactly: a vendor or address
// not on file gives blanks, never another record's values. Sets APVEN:VENDNAME and the lines.
void read_vendor_block(VendorLines& lines);

} // namespace inquiry
