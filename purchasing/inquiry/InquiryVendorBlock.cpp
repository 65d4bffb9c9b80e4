/*
 * Fills the inquiry's vendor block from the PO header's vendor and, when the PO names one, its
 * alternate address record. Each failed fetch clears its record buffer, so no earlier vendor or
 * address shows through.
 */
#include "purchasing/inquiry/InquiryVendorBlock.h"

#include "platform/global/data/Files.h"

#include <string>

namespace inquiry {

namespace {
// Joins the three parts as "City, ST Zip", for example "Springfield", "IL" and "62701" give
// "Springfield, IL 62701".
std::string city_line(std::string_view city, std::string_view state, std::string_view zip) {
    return std::string(kov::clip(city)) + ", " + std::string(kov::clip(state)) + " " +
           std::string(kov::clip(zip));
}
} // namespace

void read_vendor_block(VendorLines& lines) {
    // The lines are reset first, so every early return leaves them blank.
    lines = VendorLines();
    const std::string vendor = POH.VENDCODE.clip();
    APVEN.VENDNAME = "";
    if (vendor.empty()) return;
    APVEN.VendCode = POH.VENDCODE;
    const bool found = ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE) == 0;
    if (!found) ACCESS.AP02VENDOR.CLEAR();
    // An address code takes precedence even when the vendor itself is missing. A missing address
    // gives blank lines; it never falls back to the vendor's own address.
    if (!POH.ADDRESSCODE.clip().empty()) {
        APVADD.VendCode = POH.VENDCODE;
        APVADD.AddressCode = POH.ADDRESSCODE;
        if (ACCESS.AP02VENDORADDRESS.TRYFETCH(APVADD.PKVENDORADDR) != 0) {
            ACCESS.AP02VENDORADDRESS.CLEAR();
            return;
        }
        lines.VendorAddr1 = APVADD.Name;
        lines.VendorAddr2 = APVADD.Address;
        lines.VendorAddr3 = city_line(APVADD.City.view(), APVADD.State.view(), APVADD.Zip.view());
        return;
    }
    if (!found) return;
    lines.VendorAddr1 = APVEN.Address1;
    lines.VendorAddr2 = APVEN.Address2;
    lines.VendorAddr3 = city_line(APVEN.City.view(), APVEN.State.view(), APVEN.Zip.view());
}

} // namespace inquiry
