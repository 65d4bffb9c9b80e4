/*
 * Loads the vendor and its alternate address for a purchase-order header and derives display lines
 * and blank-field defaults from them. read_vendor_and_address and fill_vendor_details leave APVEN
 * and APVADD filled. build_vendor_address_lines only reads those buffers, so one of the fetches
 * must run before it.
 */
#include "purchasing/entry/VendorDetails.h"

#include "platform/global/data/Files.h"

#include <string>

namespace entry {

void read_vendor_and_address() {
    APVEN.VendCode = POH.VENDCODE;
    ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE);
    if (!POH.ADDRESSCODE.clip().empty()) {
        APVADD.VendCode = POH.VENDCODE;
        APVADD.AddressCode = POH.ADDRESSCODE;
        ACCESS.AP02VENDORADDRESS.TRYFETCH(APVADD.PKVENDORADDR);
    }
}

void build_vendor_address_lines(kov::Str<40>& line1, kov::Str<40>& line2, kov::Str<30>& line3) {
    const bool alternate = !POH.ADDRESSCODE.clip().empty();
    std::string city, state, zip;
    if (alternate) {
        line1 = APVADD.Name;
        line2 = APVADD.Address;
        city = APVADD.City.clip();
        state = APVADD.State.clip();
        zip = APVADD.Zip.clip();
    } else {
        line1 = APVEN.Address1;
        line2 = APVEN.Address2;
        city = APVEN.City.clip();
        state = APVEN.State.clip();
        zip = APVEN.Zip.clip();
    }
    // Example: city "Dayton", state "OH" and zip "45402" give "Dayton, OH 45402"; with all three
    // blank the line is ", " followed by a space.
    line3 = city + ", " + state + " " + zip;
}

bool fill_vendor_details() {
    APVEN.VendCode = POH.VENDCODE;
    ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE);
    bool address = false;
    bool found = true;
    if (!POH.ADDRESSCODE.clip().empty()) {
        APVADD.VendCode = POH.VENDCODE;
        APVADD.AddressCode = POH.ADDRESSCODE;
        address = ACCESS.AP02VENDORADDRESS.TRYFETCH(APVADD.PKVENDORADDR) == 0;
        if (!address) {
            found = false;
            // Blanking the code makes build_vendor_address_lines use the vendor's lines from then
            // on.
            POH.ADDRESSCODE = "";
        }
    }
    if (POH.TERMS.clip().empty()) {
        // The address's terms code is used only when the address was found and its code is not
        // blank; POH:TERMS takes the terms description, or becomes blank when the code is not on
        // file.
        APTRM.TermsCode = address && !APVADD.TermsCode.clip().empty() ? APVADD.TermsCode : APVEN.TermsCode;
        POH.TERMS = ACCESS.AP11TERMSCODE.TRYFETCH(APTRM.PKTERMSCODE) == 0 ? APTRM.Description.str() : "";
    }
    // Only a blank phone or contact is filled, so values already on the header stay.
    if (POH.PHONE.clip().empty())
        POH.PHONE = address && !APVADD.Phone.clip().empty() ? APVADD.Phone.str() : APVEN.Phone.str();
    if (POH.CONTACT.clip().empty())
        POH.CONTACT = address && !APVADD.Contact.clip().empty() ? APVADD.Contact.str() : APVEN.Contact.str();
    return found;
}

} // namespace entry
