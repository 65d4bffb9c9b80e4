// The vendor side of a purchase-order header: the three address lines the form shows, and the
// terms, phone and contact a new purchase order takes from the vendor or its alternate address.
#pragma once

#include "platform/runtime/Str.h"

namespace entry {

// From the record buffers as they stand: with a non-blank POH:ADDRESSCODE the address record
// (APVADD), else the vendor (APVEN). The city line is "city, state zip" cut to 30 characters.
void build_vendor_address_lines(kov::Str<40>& line1, kov::Str<40>& line2, kov::Str<30>& line3);

// Reads the vendor POH:VENDCODE and, with a non-blank address code, its address; fills each of
// POH:TERMS, POH:PHONE and POH:CONTACT that is blank from the address, else the vendor. False
// when the address code is not on file for the vendor: the code is then blanked and the
// vendor's values serve (the caller tells the person).
bool fill_vendor_details();

// Reads the vendor, and the address when POH:ADDRESSCODE is not blank, into their buffers.
void read_vendor_and_address();

} // namespace entry
