// What a purchase-order line takes when its item is entered: description, unit, vendor item,
// lead time and due date from the vendor's PO item at the location, else the inventory item's
// description; its cost by the inventory costing method.
#pragma once

#include <cstdint>
#include <string>

namespace entry {

struct LineItemFound {
    bool po_item = false;        // a PO02POITEM of the vendor at the location
    bool inventory_item = false; // an IN02INVITEM at the location
    std::uint16_t lead_time = 0;
};

// Fills POD's description, unit, vendor item and due date for POD:ITEMNUMBER bought from
// `vendor` at `location` on a purchase order dated `po_date`. Leaves the PO item in POIT and the
// inventory item in INI (as found).
LineItemFound default_line_from_item(const std::string& location, const std::string& vendor,
                                     std::int32_t po_date);

// POD:COST by the costing method ("A" average, "S" standard; any other leaves it), from POIT and
// INI as default_line_from_item left them.
void default_line_cost(const std::string& costing_method, const LineItemFound& found);

} // namespace entry
