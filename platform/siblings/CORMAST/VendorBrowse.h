// The vendor list the three CORMAST browses share.
#pragma once

#include "platform/siblings/SelectBrowse.h"

namespace cormast {

// Builds the vendor list spec, ordered by UKVENDCODE; the caller names the procedure and the
// caption.
inline kov::sibling::SelectBrowseSpec vendor_browse(std::string procedure, std::string caption) {
    kov::sibling::SelectBrowseSpec spec;
    spec.procedure = std::move(procedure);
    spec.caption = std::move(caption);
    spec.file = &RELATE.AP02VENDOR;
    spec.order = APVEN.UKVENDCODE;
    // Each column gives a title, a width, a text picture and the vendor field it shows.
    spec.columns = {{"Vendor", 40, "@s9", kov::FieldRef(APVEN.VendCode)},
                    {"Name", 120, "@s40", kov::FieldRef(APVEN.VENDNAME)},
                    {"City", 70, "@s20", kov::FieldRef(APVEN.City)},
                    {"State", 20, "@s2", kov::FieldRef(APVEN.State)},
                    {"Contact", 70, "@s20", kov::FieldRef(APVEN.Contact)}};
    return spec;
}

} // namespace cormast
