#include "purchasing/printing/AddressBlocks.h"

#include "platform/global/data/Files.h"

namespace printing {

namespace {

// The last two lines of a block: the second address line and the city line below it, or the
// city line moved up when there is no second line.
template <std::size_t A, std::size_t B>
void FillTail(std::string_view line2, const std::string& city_line, kov::Str<A>& out2,
              kov::Str<B>& out_city) {
    if (!kov::clip(line2).empty()) {
        out2 = line2;
        out_city = city_line;
    } else {
        out2 = city_line;
        out_city = "";
    }
}

} // namespace

std::string CityStateZip(std::string_view city, std::string_view state, std::string_view zip) {
    return std::string(kov::clip(city)) + ", " + std::string(kov::clip(state)) + " " + std::string(zip);
}

CompanyBlock CompanyBlockOf() {
    CompanyBlock b;
    if (POCO.PrintCompany != "Y") return b;
    b.Name = POCO.NAME.view();
    b.Line1 = POCO.Address1.view();
    FillTail(POCO.Address2.view(), CityStateZip(POCO.City, POCO.State, POCO.Zip), b.Line2, b.CityLine);
    return b;
}

std::string FobCaption() {
    return POCO.LABEL.blank() ? std::string("SHIP FOB") : POCO.LABEL.clip();
}

VendorBlock BuildVendorBlock() {
    VendorBlock b;
    if (!POH.ADDRESSCODE.blank()) {
        APVADD.VendCode = POH.VENDCODE.view();
        APVADD.AddressCode = POH.ADDRESSCODE.view();
        ACCESS.AP02VENDORADDRESS.TRYFETCH(AP02VENDORADDRESSRecord::PKVENDORADDR); // a miss clears it
        b.Line1 = APVADD.Name.view();
        FillTail(APVADD.Address.view(), CityStateZip(APVADD.City, APVADD.State, APVADD.Zip), b.Line2,
                 b.CityLine);
    } else {
        b.Line1 = APVEN.Address1.view();
        FillTail(APVEN.Address2.view(), CityStateZip(APVEN.City, APVEN.State, APVEN.Zip), b.Line2,
                 b.CityLine);
    }
    return b;
}

ShipToBlock ShipToBlockOf() {
    ShipToBlock b;
    FillTail(POH.ADDRESS2.view(), CityStateZip(POH.CITY, POH.STATE, POH.ZIP), b.Line2, b.CityLine);
    return b;
}

} // namespace printing
