// The read-only inquiry form of one purchase order, stepping through the POs the inquiry browse
// lists.
#pragma once

namespace inquiry {

// Shows the PO in the PO03POHEADER buffer; the browse's tab and "PO's To Display:" choice come
// from MOD:InquiryTab and MOD:DISPLAYSTATUS. Insert and delete requests are refused.
void UpdatePO03PurOrdersForInquiry();

} // namespace inquiry
