/*
 * Defaults a purchase-order line from the vendor's PO item at the location, falling back to the
 * inventory item, and then picks its cost. Call default_line_from_item first: default_line_cost
 * reads POIT and INI as it left them, along with the flags it returned.
 */
#include "purchasing/entry/LineDefaults.h"

#include "platform/global/data/Files.h"
#include "purchasing/common/VendorItem.h"

#include <optional>

namespace entry {

LineItemFound default_line_from_item(const std::string& location, const std::string& vendor,
                                     std::int32_t po_date) {
    LineItemFound found;
    found.po_item = purchasing::find_vendor_item(location, POD.ITEMNUMBER, vendor, std::nullopt).found();
    if (found.po_item) {
        POD.DESCRIPTION = POIT.Description.str();
        POD.UOM = POIT.UOM;
        POD.VENDORITEM = POIT.VendorItem;
        found.lead_time = POIT.LEADTIME.value();
        // The due date is the order date plus the lead time: a po_date of 80000 with a lead time
        // of 14 gives 80014.
        POD.DATE = po_date + found.lead_time;
    } else {
        // With no PO item, its buffer is cleared so it holds no earlier item's values.
        ACCESS.PO02POITEM.CLEAR();
    }

    INI.Location = location;
    INI.ItemNumber = POD.ITEMNUMBER;
    found.inventory_item = ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM) == 0;
    if (!found.po_item) {
        POD.DESCRIPTION = found.inventory_item ? INI.Description.str() : std::string();
        POD.UOM = "";
        POD.VENDORITEM = "";
        POD.DATE = 0;
    }
    return found;
}

void default_line_cost(const std::string& costing_method, const LineItemFound& found) {
    const kov::Num zero(0);
    // Each fallback fills the cost only while it is still zero. With "A", a Cost1 of 0 and a last
    // cost of 0 take Cost2. With neither item found, POD.COST keeps what it held.
    if (costing_method == "A") {
        if (found.po_item) POD.COST = POIT.Cost1.num();
        if (POD.COST.num() == zero && found.inventory_item) POD.COST = INI.LastCost.num();
        if (POD.COST.num() == zero && found.po_item) POD.COST = POIT.Cost2.num();
    } else if (costing_method == "S") {
        if (found.po_item) POD.COST = POIT.Cost2.num();
        if (POD.COST.num() == zero && found.inventory_item) POD.COST = INI.StandardCost.num();
        if (POD.COST.num() == zero && found.po_item) POD.COST = POIT.Cost1.num();
    }
}

} // namespace entry
