#include "resources/purchasing/BrowsePO03PurchaseOrders.h"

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
    d.add(sheet("?CurrentTab", {4, 4, 444, 232}))
        .add(tab("?Tab:1", "&PO Number").in("?CurrentTab"))
        .add(prompt("?Locate:1:Prompt", {10, 24, 50, 10}, "PO Number:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:PONUMBER", {62, 23, 50, 10}, "@s8").upper_case().in("?Tab:1"))
        .add(tab("?Tab:2", "Ven&dor").in("?CurrentTab"))
        .add(prompt("?Locate:2:Prompt", {10, 24, 50, 10}, "Vendor:").in("?Tab:2"))
        .add(kov::ctl::entry("?POH:VENDCODE", {62, 23, 50, 10}, "@s9").upper_case().in("?Tab:2"))
        .add(tab("?Tab:3", "PO Da&te").in("?CurrentTab"))
        .add(prompt("?Locate:3:Prompt", {10, 24, 50, 10}, "PO Date:").in("?Tab:3"))
        .add(kov::ctl::entry("?POH:DATE", {62, 23, 50, 10}, "@d2").in("?Tab:3"))
        .add(display("?DateHint", {118, 24, 200, 10}, "Enter the complete date (mmddyy) and press <Tab>")
                 .in("?Tab:3"))
        .add(tab("?Tab:4", "All Op&en PO's").in("?CurrentTab"))
        .add(prompt("?Locate:4:Prompt", {10, 24, 50, 10}, "PO Number:").in("?Tab:4"))
        .add(kov::ctl::entry("?POH:PONUMBER:2", {62, 23, 50, 10}, "@s8").upper_case().in("?Tab:4"))
        .add(list("?Browse:1", {10, 38, 432, 172},
                  kov::parse_list_format("32L(2)|M*~Location~@s4@"
                                         "40L(2)|M*~PO Number~@s8@"
                                         "42L(2)|M*~Vendor~@s9@"
                                         "20L(2)|M*~Addr~@s3@"
                                         "44R(2)|M*~Date~C(0)@d2@"
                                         "60R(2)|M*~Total Cost~C(0)@n-14.2@"
                                         "160L(2)|M*~Status~@s40@"))
                 .imm())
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

const kov::WindowDecl& BrowsePO03PurchaseOrders_window() {
    static const kov::WindowDecl decl = build();
    return decl;
}

} // namespace entry
