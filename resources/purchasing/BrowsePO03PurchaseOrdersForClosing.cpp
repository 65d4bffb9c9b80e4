/*
 * Builds, once, the receipt-posting browse entirely from the shared header browse layout, with
 * Post, Close and Help buttons and the locator labelled Number.
 */
#include "resources/purchasing/BrowsePO03PurchaseOrdersForClosing.h"

#include "resources/purchasing/HeaderBrowseLayout.h"

namespace receipts {

const kov::WindowDecl& BrowsePO03PurchaseOrdersForClosingWindow() {
    static const kov::WindowDecl decl =
        purchasing::header_browse_layout("Post Purchase Order Receipts", "Number",
                                         {{"?Post", "Po&st"}, {"?Close", "Cl&ose"}, {"?Help", "&Help"}});
    return decl;
}

} // namespace receipts
