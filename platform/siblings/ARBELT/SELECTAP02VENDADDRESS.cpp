/*
 * Runs a select browse of vendor addresses in primary-key order, with code, name, address and city
 * columns. APVADD:VendCode is ranged on the given vendor.
 */
#include "platform/siblings/ARBELT/Procedures.h"
#include "platform/siblings/SelectBrowse.h"

void SELECTAP02VENDADDRESS(std::string vendor) {
    // The vendor is copied into a Str<9>, which the spec takes as its range value.
    kov::Str<9> limit;
    limit = vendor;
    kov::sibling::SelectBrowseSpec spec;
    spec.procedure = "SELECTAP02VENDADDRESS";
    spec.caption = "Select a Vendor Address";
    spec.file = &RELATE.AP02VENDORADDRESS;
    spec.order = APVADD.PKVENDORADDR;
    spec.columns = {{"Code", 20, "@s3", kov::FieldRef(APVADD.AddressCode)},
                    {"Name", 120, "@s40", kov::FieldRef(APVADD.Name)},
                    {"Address", 120, "@s40", kov::FieldRef(APVADD.Address)},
                    {"City", 70, "@s20", kov::FieldRef(APVADD.City)}};
    spec.range_field = "APVADD:VendCode";
    spec.range_value = kov::FieldRef(limit);
    kov::sibling::run_select_browse(spec);
}
