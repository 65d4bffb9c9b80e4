// The address blocks of the purchase-order forms (A, B and their masks), filled once here:
// the company block, the vendor block (its alternate address when the PO names one) and the
// ship-to block. Every block follows one rule: when the second address line is blank, the
// "city, state zip" line moves up into it and the last line stays blank.
#pragma once

#include "platform/runtime/Str.h"

#include <string>
#include <string_view>

namespace printing {

// "Springfield, IL 62701": the clipped city, ", ", the clipped state, one blank and the zip.
std::string city_state_zip(std::string_view city, std::string_view state, std::string_view zip);

struct CompanyBlock {
    kov::Str<40> Name;
    kov::Str<30> Line1;
    kov::Str<30> Line2;
    kov::Str<35> CityLine;
};

struct VendorBlock {
    kov::Str<40> Line1; // the address's own name, or the vendor's first address line
    kov::Str<40> Line2;
    kov::Str<35> CityLine;
};

struct ShipToBlock {
    kov::Str<30> Line2;
    kov::Str<35> CityLine;
};

// From the company record in POCO; all blank unless POCO:PrintCompany is "Y".
CompanyBlock company_block_of();
// The FOB column's caption: POCO:LABEL, or "SHIP FOB" when it is blank.
std::string fob_caption();
// From the header in POH and the vendor in APVEN; reads the vendor's alternate address when
// POH:ADDRESSCODE is not blank (an address not on file prints blank).
VendorBlock build_vendor_block();
ShipToBlock ship_to_block_of();

} // namespace printing
