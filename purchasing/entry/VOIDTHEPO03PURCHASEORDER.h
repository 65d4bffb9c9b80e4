// Voids the purchase order MOD:LOCATION / MOD:po_to_void after asking: its lines' open quantities
// leave the items' quantity on order and its status becomes "V", in one transaction.
#pragma once

namespace entry {

void VOIDTHEPO03PURCHASEORDER();

} // namespace entry
