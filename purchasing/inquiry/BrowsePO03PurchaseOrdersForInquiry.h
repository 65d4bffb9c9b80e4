// "Purchase Order Inquiry": every purchase order, open or closed, narrowed to one group of
// statuses, viewed read-only or printed. Called to select, it answers the chosen PO.
#pragma once

namespace inquiry {

void BrowsePO03PurchaseOrdersForInquiry();

} // namespace inquiry
