// "Closed/Void Purchase Orders": the closed and void headers of every location, the only ones a
// purge removes. Called to select (the purge window's look-ups), Select answers 1 with the chosen
// header in the PO03POHEADER buffer; Close answers 2. Nothing can be changed from it.
#pragma once

namespace receipts {

void BrowsePO03ClosedPurchaseOrders();

} // namespace receipts
