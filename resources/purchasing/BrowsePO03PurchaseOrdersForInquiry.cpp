#include "resources/purchasing/BrowsePO03PurchaseOrdersForInquiry.h"

namespace inquiry {

kov::WindowDecl BrowsePO03PurchaseOrdersForInquiry_window(std::vector<std::string> display_choices) {
    using namespace kov::ctl;
    kov::WindowDecl d;
    d.name = "BrowsePO03PurchaseOrdersForInquiry";
    d.caption = "Purchase Order Inquiry";
    d.at = {0, 0, 452, 276};
    d.resizable = true;
    d.maximizable = true;
    d.add(prompt("?DisplayStatus:Prompt", {8, 6, 60, 10}, "PO's To Display:"))
        .add(drop_list("?MOD:DISPLAYSTATUS", {70, 5, 180, 10}, "@s45", std::move(display_choices)))
        .add(sheet("?CurrentTab", {4, 18, 444, 228}))
        .add(tab("?Tab:1", "PO N&umber").in("?CurrentTab"))
        .add(prompt("?Locate:1:Prompt", {10, 38, 50, 10}, "PO Number:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:PONUMBER", {62, 37, 50, 10}, "@s8").upper_case().in("?Tab:1"))
        .add(tab("?Tab:2", "Ve&ndor").in("?CurrentTab"))
        .add(prompt("?Locate:2:Prompt", {10, 38, 50, 10}, "Vendor:").in("?Tab:2"))
        .add(kov::ctl::entry("?POH:VENDCODE", {62, 37, 50, 10}, "@s9").upper_case().in("?Tab:2"))
        .add(tab("?Tab:3", "PO Da&te").in("?CurrentTab"))
        .add(prompt("?Locate:3:Prompt", {10, 38, 50, 10}, "PO Date:").in("?Tab:3"))
        .add(kov::ctl::entry("?POH:DATE", {62, 37, 50, 10}, "@d2").in("?Tab:3"))
        .add(display("?DateHint", {118, 38, 200, 10}, "Enter the complete date (mmddyy) and press <Tab>")
                 .in("?Tab:3"))
        .add(tab("?Tab:4", "&Location").in("?CurrentTab"))
        .add(prompt("?Locate:4:Prompt", {10, 38, 50, 10}, "Location:").in("?Tab:4"))
        .add(kov::ctl::entry("?POH:LOCATION", {62, 37, 50, 10}, "@s4").upper_case().in("?Tab:4"))
        .add(list("?Browse:1", {10, 52, 432, 172},
                  kov::parse_list_format("32L(2)|M*~Location~@s4@"
                                         "40L(2)|M*~PO Number~@s8@"
                                         "42L(2)|M*~Vendor~@s9@"
                                         "20L(2)|M*~Addr~@s3@"
                                         "44R(2)|M*~Date~C(0)@d2@"
                                         "60R(2)|M*~Total Cost~C(0)@n-14.2@"
                                         "160L(2)|M*~Status~@s40@"))
                 .imm())
        .add(button("?Select", {10, 228, 42, 14}, "&Select"))
        .add(button("?Insert", {224, 228, 42, 14}, "&Insert").hide())
        .add(button("?Void", {268, 228, 42, 14}, "Voi&d").hide())
        .add(button("?Delete", {312, 228, 42, 14}, "Delete").hide())
        .add(button("?View", {356, 228, 42, 14}, "&View"))
        .add(button("?Print", {400, 228, 42, 14}, " &Print"))
        .add(display("?OrderNote:1", {8, 250, 300, 10},
                     "Pre-printed purchase order forms to match forms A and B"))
        .add(display("?OrderNote:2", {8, 260, 300, 10}, "can be ordered from your forms supplier."))
        .add(button("?Close", {356, 256, 42, 14}, "Cl&ose"))
        .add(button("?Help", {402, 256, 42, 14}, "&Help"))
        .add(button("?Select:Toolbar", {0, 0, 0, 0}, "&Select").toolbar_twin_of("?Select"));
    return d;
}

} // namespace inquiry
