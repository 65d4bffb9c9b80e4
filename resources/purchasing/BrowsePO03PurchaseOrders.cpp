/*
 * Builds, once, the resizable and maximizable purchase-order entry window: a tab sheet, four
 * locator tabs from purchasing::add_header_tabs, the shared header list, and the action buttons,
 * with a zero-sized toolbar twin of Select as the last control.
 */
#include "resources/purchasing/BrowsePO03PurchaseOrders.h"

#include "resources/purchasing/HeaderBrowseLayout.h"

namespace entry {

namespace {
kov::WindowDecl build() {
    using namespace kov::ctl;
    kov::WindowDecl d;
    d.name = "BrowsePO03PurchaseOrders";
    d.caption = "Enter/Modify Purchase Orders";
    d.at = {0, 0, 452, 262};
    d.resizable = true;
    d.maximizable = true;
    d.add(sheet("?CurrentTab", {4, 4, 444, 232}));
    // The fourth tab locates by PO number like the first one, but through a second field id,
    // ?POH:PONUMBER:2.
    purchasing::add_header_tabs(d, 23,
                                {{"&PO Number", "PO Number:", "?POH:PONUMBER", "@s8", ""},
                                 {"Ven&dor", "Vendor:", "?POH:VENDCODE", "@s9", ""},
                                 {"PO Da&te", "PO Date:", "?POH:DATE", "@d2", ""},
                                 {"All Op&en PO's", "PO Number:", "?POH:PONUMBER:2", "@s8", ""}});
    // The list and the first row of buttons fit inside the sheet, which spans 4..448 across and
    // 4..236 down; Close and Help sit below the sheet at 242.
    d.add(purchasing::header_list({10, 38, 432, 172}))
        .add(button("?Insert", {180, 214, 42, 14}, "&Insert"))
        .add(button("?Change", {224, 214, 42, 14}, "&Change"))
        .add(button("?Void", {268, 214, 42, 14}, "&Void"))
        .add(button("?Delete", {312, 214, 42, 14}, "&Delete"))
        .add(button("?Select", {10, 214, 42, 14}, "&Select"))
        .add(button("?Close", {356, 242, 42, 14}, "Cl&ose"))
        .add(button("?Help", {402, 242, 42, 14}, "&Help"))
        .add(button("?Select:Toolbar", {0, 0, 0, 0}, "&Select").toolbar_twin_of("?Select"));
    return d;
}
} // namespace

const kov::WindowDecl& BrowsePO03PurchaseOrdersWindow() {
    static const kov::WindowDecl decl = build();
    return decl;
}

} // namespace entry
