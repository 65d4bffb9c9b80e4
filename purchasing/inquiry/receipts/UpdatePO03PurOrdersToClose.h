// The receipt form: what arrived against one purchase order is typed into its lines (quantity
// received now, date, unit cost, serial) and posted by Partial Close or Full Close.
//
// One save, one transaction over every file it writes (header, lines, items, history, serials,
// PO items, daily audit, action log): the header is written first and refused with 89 when
// another station saved the purchase order since this form read it, the serials are checked
// again, each line is posted into inventory and written, the close is logged, and all of it
// commits or none of it does. Cancel, the close box and a refused save write nothing; a refused
// save puts the status back as it was before the button.
//
// The form works for the change request (what the receipt browse passes) and the view request
// (nothing can be posted). Insert and delete are refused as the inquiry form refuses them; any
// other request runs as a view.
#pragma once

namespace receipts {

void UpdatePO03PurOrdersToClose();

} // namespace receipts
