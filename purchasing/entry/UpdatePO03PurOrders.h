// The purchase-order form: the header of one purchase order with its lines, for insert (1),
// change (2), delete (3) or view (6) as GLOBALREQUEST asks.
#pragma once

namespace entry {

void UpdatePO03PurOrders();

} // namespace entry
