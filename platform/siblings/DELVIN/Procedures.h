// DELVIN's inventory item browse.
#pragma once

// Inventory items by location and item, started on its own thread from the purchase-order form.
void BROWSEIN02ITEMFILE();
