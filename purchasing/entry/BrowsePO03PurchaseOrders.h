// "Enter/Modify Purchase Orders": the open purchase orders of every location in four orders,
// from which the form enters, changes and deletes them and the void procedure voids them.
#pragma once

namespace entry {

void BrowsePO03PurchaseOrders();

} // namespace entry
