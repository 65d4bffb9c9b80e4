// "Post Purchase Order Receipts": every header still open or partly received (N, O, Q, P), by PO
// number, vendor or PO date; Post runs the receipt form on the selected one with the change
// request.
#pragma once

namespace receipts {

void BrowsePO03PurchaseOrdersForClosing();

} // namespace receipts
