/*
 * Fills the purchase-order forms' company, vendor and ship-to address blocks from the records in
 * POCO, POH, APVEN and APVADD. Each block's last two lines go through fill_tail, which moves the
 * city line up when the second address line is blank.
 */
#include "purchasing/printing/AddressBlocks.h"

#include "platform/global/data/Files.h"

namespace printing {

namespace {

// The last two lines of a block: the second address line and the city line below it, or the
// city line moved up when there is no second line.
template <std::size_t A, std::size_t B>
void fill_tail(std::string_view line2, const std::string& city_line, kov::Str<A>& out2,
               kov::Str<B>& out_city) {
    // For example, when line2 is blank and the city line is "Springfield, IL 62701", that city
    // line goes into out2 and out_city stays blank.
    if (!kov::clip(line2).empty()) {
        out2 = line2;
        out_city = city_line;
    } else {
        out2 = city_line;
        out_city = "";
    }
}

} // namespace

std::string city_state_zip(std::string_view city, std::string_view state, std::string_view zip) {
    // The zip is not clipped, so any blanks it carries stay at the end.
    return std::string(kov::clip(city)) + ", " + std::string(kov::clip(state)) + " " + std::string(zip);
}

CompanyBlock company_block_of() {
    CompanyBlock b;
    // Returns the default block with every line blank unless company printing is set to "Y".
    if (POCO.PrintCompany != "Y") return b;
    b.Name = POCO.NAME.view();
    b.Line1 = POCO.Address1.view();
    fill_tail(POCO.Address2.view(), city_state_zip(POCO.City, POCO.State, POCO.Zip), b.Line2, b.CityLine);
    return b;
}

std::string fob_caption() {
    return POCO.LABEL.blank() ? std::string("SHIP FOB") : POCO.LABEL.clip();
}

VendorBlock build_vendor_block() {
    VendorBlock b;
    // With an address code, Line1 takes the alternate address's own name; otherwise it takes the
    // vendor's first address line.
    if (!POH.ADDRESSCODE.blank()) {
        APVADD.VendCode = POH.VENDCODE.view();
        APVADD.AddressCode = POH.ADDRESSCODE.view();
        ACCESS.AP02VENDORADDRESS.TRYFETCH(AP02VENDORADDRESSRecord::PKVENDORADDR); // a miss clears it
        b.Line1 = APVADD.Name.view();
        fill_tail(APVADD.Address.view(), city_state_zip(APVADD.City, APVADD.State, APVADD.Zip), b.Line2,
                  b.CityLine);
    } else {
        b.Line1 = APVEN.Address1.view();
        fill_tail(APVEN.Address2.view(), city_state_zip(APVEN.City, APVEN.State, APVEN.Zip), b.Line2,
                  b.CityLine);
    }
    return b;
}

ShipToBlock ship_to_block_of() {
    ShipToBlock b;
    fill_tail(POH.ADDRESS2.view(), city_state_zip(POH.CITY, POH.STATE, POH.ZIP), b.Line2, b.CityLine);
    return b;
}

} // namespace printing
