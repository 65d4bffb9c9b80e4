/*
 * Holds the four purchase-order browse orders with their filters, and maps a browse tab to its
 * order.
 */
#include "purchasing/entry/BrowseOrders.h"

#include "platform/global/data/Files.h"

namespace entry {

const BrowseOrder& browse_order_at(int order) {
    static const BrowseOrder orders[BrowseOrderCount] = {
        {PO03POHEADERRecord::AKVENDORLOCPONO, "(POH:Status = 'N' OR POH:Status = 'O')"},
        {PO03POHEADERRecord::AKDATELOCPONO, "(POH:Status = 'N' OR POH:Status = 'O')"},
        {PO03POHEADERRecord::AKPONUM, "(POH:Status <> 'C' AND POH:Status <> 'V')"},
        {PO03POHEADERRecord::AKPONUM, "(POH:Status = 'N' OR POH:Status = 'O' )"},
    };
    // Any order outside 1 to 4 falls back to the last, so order 0 or 9 gives the open-by-number
    // order.
    return orders[order >= 1 && order <= BrowseOrderCount ? order - 1 : BrowseOrderCount - 1];
}

int browse_order_of_tab(int tab) {
    return tab == 2 ? 1 : tab == 3 ? 2 : tab == 4 ? 3 : 4;
}

} // namespace entry
