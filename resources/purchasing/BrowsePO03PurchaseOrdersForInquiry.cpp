/*
 * Builds the purchase order inquiry browse window. It has a display-status drop list, a sheet
 * holding the shared header tabs and list, and a row of buttons beneath them. The caller supplies
 * the drop list's choices. Unlike the cached windows elsewhere, each call builds and returns a new
 * WindowDecl by value.
 */
#include "resources/purchasing/BrowsePO03PurchaseOrdersForInquiry.h"

#include "resources/purchasing/HeaderBrowseLayout.h"

namespace inquiry {

// `display_choices` is moved into the drop list, so the vector passed in is consumed and its order
// is the order offered.
kov::WindowDecl BrowsePO03PurchaseOrdersForInquiryWindow(std::vector<std::string> display_choices) {
    using namespace kov::ctl;
    kov::WindowDecl d;
    d.name = "BrowsePO03PurchaseOrdersForInquiry";
    d.caption = "Purchase Order Inquiry";
    d.at = {0, 0, 452, 276};
    d.resizable = true;
    d.maximizable = true;
    d.add(prompt("?DisplayStatus:Prompt", {8, 6, 60, 10}, "PO's To Display:"))
        .add(drop_list("?MOD:DISPLAYSTATUS", {70, 5, 180, 10}, "@s45", std::move(display_choices)))
        .add(sheet("?CurrentTab", {4, 18, 444, 228}));
    // The locators sit on row 37, inside the sheet that starts at y 18, and the tabs become ?Tab:1
    // through ?Tab:4. Only PO Date, with its @d2 picture, keeps its case and gets the date hint.
    purchasing::add_header_tabs(d, 37,
                                {{"PO N&umber", "PO Number:", "?POH:PONUMBER", "@s8", ""},
                                 {"Ve&ndor", "Vendor:", "?POH:VENDCODE", "@s9", ""},
                                 {"PO Da&te", "PO Date:", "?POH:DATE", "@d2", ""},
                                 {"&Location", "Location:", "?POH:LOCATION", "@s4", ""}});
    // Insert, Void and Delete are declared hidden but keep their slots at x 224, 268 and 312. View
    // and Print therefore stay at 356 and 400 whichever buttons are shown. The Select toolbar twin
    // is given a zero rectangle.
    d.add(purchasing::header_list({10, 52, 432, 172}))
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
