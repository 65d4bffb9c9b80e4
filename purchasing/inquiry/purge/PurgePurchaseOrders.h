// "Purge Closed Purchase Orders": removes the closed and void purchase orders of one location and
// PO-number range for good, with their lines. Preview lists them first (PrintPurOrdersToPurge);
// Purge asks, deletes, says how many went and logs the action.
#pragma once

namespace purge {

void PurgePurchaseOrders();

} // namespace purge
