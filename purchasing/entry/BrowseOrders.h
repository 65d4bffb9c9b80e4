// The orders of the purchase-order browse, one per tab, with the filter each lists: the browse
// shows them, and the form's Prior and Next step through the same purchase orders in the same
// order as the tab the form was opened from.
#pragma once

#include "platform/global/data/FileDeclaration.h"

#include <cstdint>

namespace entry {

struct BrowseOrder {
    kov::Key key;
    const char* filter;
};

inline constexpr int BrowseOrderCount = 4;

// Order n (1 to 4) in the order the browse adds them: by vendor, by date, all open by number,
// open by number.
const BrowseOrder& browse_order_at(int order);

// The order a tab (1 to 4) shows: tab 2 order 1, tab 3 order 2, tab 4 order 3, any other order 4.
int browse_order_of_tab(int tab);

} // namespace entry
