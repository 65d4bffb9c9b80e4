/*
 * Builds, once, the closed-order browse window from the shared header browse layout with Select,
 * Close and Help buttons, then adds a zero-sized toolbar button that is Select's toolbar twin.
 */
#include "resources/purchasing/BrowsePO03ClosedPurchaseOrders.h"

#include "resources/purchasing/HeaderBrowseLayout.h"

namespace receipts {

const kov::WindowDecl& BrowsePO03ClosedPurchaseOrdersWindow() {
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl d = purchasing::header_browse_layout(
            "Closed/Void Purchase Orders", "PO Number",
            {{"?Select", "&Select"}, {"?Close", "Cl&ose"}, {"?Help", "&Help"}});
        d.add(kov::ctl::button("?Select:Toolbar", {0, 0, 0, 0}, "&Select").toolbar_twin_of("?Select"));
        return d;
    }();
    return decl;
}

} // namespace receipts
