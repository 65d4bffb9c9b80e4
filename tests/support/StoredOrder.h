// A purchase order as stored, read back by a test: its status, its lines as "line item quantity"
// in line order, and its header's total beside its lines' extended costs with tax and freight.
#pragma once

#include "platform/global/data/Files.h"

#include <string>
#include <vector>

namespace kov::test {

struct StoredOrder {
    bool found = false;
    std::string status;
    std::vector<std::string> lines; // "1 BOLT 2"
    std::string total;              // the header's total, two places
    std::string lines_tax_freight;  // the lines' extended costs + tax + freight, two places
};

// The header and detail files must be open; the record buffers are used.
inline StoredOrder ReadStoredOrder(const std::string& location, const std::string& po) {
    StoredOrder o;
    POH.LOCATION = location;
    POH.PONUMBER = po;
    o.found = ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0;
    if (!o.found) return o;
    o.status = POH.Status.clip();
    Num sum(0);
    ACCESS.PO04PODetail.CLEAR();
    POD.Location = location;
    POD.PONumber = po;
    ACCESS.PO04PODetail.SET(POD.PKLOCPOLINE, POD.PKLOCPOLINE, 2);
    while (ACCESS.PO04PODetail.TRYNEXT() == 0 && POD.PONumber == po && POD.Location == location) {
        o.lines.push_back(std::to_string(POD.LINE.value()) + " " + POD.ITEMNUMBER.clip() + " " +
                          POD.QTYORDER.num().to_string(0));
        sum = sum + POD.EXTCOST.num();
    }
    o.total = POH.TOTALCOST.num().to_string(2);
    o.lines_tax_freight = (sum + POH.SALESTAXAMOUNT.num() + POH.FREIGHTAMT.num()).to_string(2);
    return o;
}

} // namespace kov::test
