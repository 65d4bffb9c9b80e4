// The read-only line form of the inquiry: item, vendor's item, the whole description, serial
// number, unit and the lead time of the PO vendor's item.
#pragma once

namespace inquiry {

// Shows the line MOD:DetailLocation, MOD:DetailPONumber, MOD:DetailLine of the PO in the
// PO03POHEADER buffer.
void UpdatePO04DetailFormInquiry();

} // namespace inquiry
