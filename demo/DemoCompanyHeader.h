// The demo company's purchase order headers start alike: a cleared buffer shipped to one of the
// company's locations, bought by the same buyer, free on board at the origin.
#pragma once

#include "demo/DemoCompanyCatalog.h"
#include "platform/global/data/Files.h"

namespace kov::demo {

// Clears POH and fills its location and ship-to block, buyer and FOB.
inline void StartDemoPOHeader(const DemoLocation& where) {
    ACCESS.PO03POHEADER.CLEAR();
    POH.LOCATION = where.code;
    POH.SHIPTONAME = where.name;
    POH.ADDRESS1 = where.address1;
    POH.ADDRESS2 = where.address2;
    POH.CITY = where.city;
    POH.STATE = where.state;
    POH.ZIP = where.zip;
    POH.BUYER = "Pat Kowalski";
    POH.FOB = "Origin";
}

} // namespace kov::demo
