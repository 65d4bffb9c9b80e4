/*
 * Declares the purchase-order entry window and a small saving window, each built once on the first
 * call. build lays out one tab sheet whose only tab holds the order header: location, number, date
 * and status; the vendor and address block; the ship-to block; and the terms, contact, FOB, via,
 * tax rate, buyer and reference values. Below the sheet sit the line list, its edit controls and
 * list buttons, the totals column and the command row. saving builds a small box with no system
 * menu and one line of text.
 */
#include "resources/purchasing/UpdatePO03PurOrders.h"

namespace entry {

namespace {

// Entries are written kov::ctl::entry because this code sits inside namespace entry. An
// unqualified entry would also find the namespace's own name and clash with it.
kov::WindowDecl build() {
    using namespace kov::ctl;
    kov::WindowDecl d;
    d.name = "UpdatePO03PurOrders";
    d.caption = "Enter/Modify Purchase Order";
    // The window is 540 by 352. The sheet takes 150 units from y 4, the list takes 120 from y 158,
    // and the command row sits at y 334.
    d.at = {0, 0, 540, 352};
    // Every header control goes onto the single tab with in(?Tab:1). Vendor name and address lines
    // are string displays. The vendor address entry is hidden with a zero rectangle. The FOB
    // prompt is the ?POCO:LABEL field. The list format joins ten column segments, from Quantity to
    // Ext Cost. The edit controls have empty rectangles. In the totals column, only freight is an
    // entry. OK is the default button.
    d.add(sheet("?CurrentTab", {4, 4, 532, 150}))
        .add(tab("?Tab:1", "&1) General").in("?CurrentTab"))
        // Location, number, date, status.
        .add(prompt("?POH:LOCATION:Prompt", {10, 22, 40, 10}, "Location:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:LOCATION", {52, 21, 30, 10}, "@s4").upper_case().touched().in("?Tab:1"))
        .add(button("?LookupLocation", {84, 21, 12, 10}, "...").in("?Tab:1"))
        .add(prompt("?POH:PONUMBER:Prompt", {102, 22, 40, 10}, "PO Number:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:PONUMBER", {144, 21, 44, 10}, "@s8").upper_case().in("?Tab:1"))
        .add(prompt("?POH:DATE:Prompt", {194, 22, 24, 10}, "Date:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:DATE", {220, 21, 48, 10}, "@d2").in("?Tab:1"))
        .add(button("?Calendar", {270, 21, 12, 10}, "...").in("?Tab:1"))
        .add(prompt("?MOD:Status:Prompt", {290, 22, 26, 10}, "Status:").in("?Tab:1"))
        .add(string("?MOD:Status", {318, 22, 190, 10}, "@s40").in("?Tab:1"))
        // Vendor.
        .add(prompt("?POH:VENDCODE:Prompt", {10, 36, 40, 10}, "Vendor:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:VENDCODE", {52, 35, 44, 10}, "@s9").upper_case().touched().in("?Tab:1"))
        .add(button("?LookupVendor", {98, 35, 12, 10}, "...").in("?Tab:1"))
        .add(prompt("?POH:ADDRESSCODE:Prompt", {116, 36, 26, 10}, "Addr:").in("?Tab:1"))
        .add(
            kov::ctl::entry("?POH:ADDRESSCODE", {144, 35, 24, 10}, "@s3").upper_case().touched().in("?Tab:1"))
        .add(button("?LookupAddress", {170, 35, 12, 10}, "...").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:VENDORADDR", {0, 0, 0, 0}, "@s12").hide().in("?Tab:1"))
        .add(string("?APVEN:VENDNAME", {52, 49, 160, 10}, "@s40").in("?Tab:1"))
        .add(string("?LOC:VENDORADDR1", {52, 59, 160, 10}, "@s40").in("?Tab:1"))
        .add(string("?LOC:VENDORADDR2", {52, 69, 160, 10}, "@s40").in("?Tab:1"))
        .add(string("?LOC:VENDORADDR3", {52, 79, 160, 10}, "@s30").in("?Tab:1"))
        // Ship-to block.
        .add(prompt("?ShipTo:Prompt", {220, 36, 40, 10}, "Ship To:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:SHIPTONAME", {262, 35, 130, 10}, "@s30").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:ADDRESS1", {262, 47, 130, 10}, "@s30").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:ADDRESS2", {262, 59, 130, 10}, "@s30").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:CITY", {262, 71, 86, 10}, "@s20").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:STATE", {350, 71, 16, 10}, "@s2").upper_case().in("?Tab:1"))
        .add(button("?LookupState", {368, 71, 12, 10}, "...").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:ZIP", {382, 71, 44, 10}, "@s10").in("?Tab:1"))
        // Terms and the rest of the header.
        .add(prompt("?POH:TERMS:Prompt", {10, 94, 40, 10}, "Terms:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:TERMS", {52, 93, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:CONTACT:Prompt", {170, 94, 34, 10}, "Contact:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:CONTACT", {206, 93, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:PHONE:Prompt", {324, 94, 30, 10}, "Phone:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:PHONE", {356, 93, 70, 10}, "@P(###)###-####P").in("?Tab:1"))
        .add(string("?POCO:LABEL", {10, 108, 40, 10}, "@s10").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:FOB", {52, 107, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:VIA:Prompt", {170, 108, 34, 10}, "Ship Via:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:VIA", {206, 107, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:SALESTAXRATE:Prompt", {324, 108, 30, 10}, "Tax Rate:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:SALESTAXRATE", {356, 107, 50, 10}, "@N-9.4~%~").in("?Tab:1"))
        .add(prompt("?POH:BUYER:Prompt", {10, 122, 40, 10}, "Buyer:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:BUYER", {52, 121, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:REFERENCE:Prompt", {170, 122, 34, 10}, "Reference:").in("?Tab:1"))
        .add(kov::ctl::entry("?POH:REFERENCE", {206, 121, 110, 10}, "@s25").in("?Tab:1"))
        .add(button("?VendorInfo", {436, 35, 70, 14}, "Vendor Info").in("?Tab:1"))
        .add(button("?NewItem", {436, 53, 70, 14}, "New INV Item").in("?Tab:1"))
        // The lines.
        .add(list("?List", {4, 158, 532, 120},
                  kov::parse_list_format("44R(2)|M~Quantity~C(0)@n-10.2@"
                                         "39R(2)|M~Rec'd~C(0)@n-10.2@"
                                         "72L(2)|M~Your PO Item~@s20@"
                                         "72L(2)|M~Vendor's Item~@s20@"
                                         "142L(2)|M~Description~@s150@"
                                         "16L(2)|M~UM~@s2@"
                                         "20R(2)|M~Lead~C(0)@n3@"
                                         "36R(2)|M~Date Due~C(0)@d1@"
                                         "50R(2)|M~Cost~C(0)@n-12.3@"
                                         "66R(2)|M~Ext Cost~C(0)@n-17.2@")))
        .add(kov::ctl::entry("?EditQuantity", {}, "@n-10.2"))
        .add(kov::ctl::entry("?EditItem", {}, "@s25").upper_case())
        .add(button("?EditItem:Lookup", {}, "..."))
        .add(kov::ctl::entry("?EditVendorItem", {}, "@s25"))
        .add(kov::ctl::entry("?EditDescription", {}, "@s150"))
        .add(kov::ctl::entry("?EditUnit", {}, "@s4").upper_case())
        .add(kov::ctl::entry("?EditDueDate", {}, "@d1"))
        .add(button("?EditDueDate:Lookup", {}, "..."))
        .add(kov::ctl::entry("?EditCost", {}, "@n-13.4"))
        .add(button("?Insert", {4, 282, 42, 14}, "&Insert"))
        .add(button("?Change", {48, 282, 42, 14}, "Ch&ange"))
        .add(button("?Delete", {92, 282, 42, 14}, "&Delete"))
        .add(button("?DetailInfo", {136, 282, 50, 14}, "De&tail Info"))
        // Totals.
        .add(prompt("?LOC:TOTALEXTCOST:Prompt", {360, 283, 50, 10}, "Subtotal:"))
        .add(string("?LOC:TOTALEXTCOST", {412, 283, 60, 10}, "@n-17.2"))
        .add(prompt("?POH:SALESTAXAMOUNT:Prompt", {360, 295, 50, 10}, "Sales Tax:"))
        .add(string("?POH:SALESTAXAMOUNT", {412, 295, 60, 10}, "@n-15.2"))
        .add(prompt("?POH:FREIGHTAMT:Prompt", {360, 307, 50, 10}, "Freight:"))
        .add(kov::ctl::entry("?POH:FREIGHTAMT", {412, 306, 60, 10}, "@n-14.2"))
        .add(prompt("?POH:TOTALCOST:Prompt", {360, 319, 50, 10}, "Total:"))
        .add(string("?POH:TOTALCOST", {412, 319, 60, 10}, "@n-15.2"))
        // Commands.
        .add(button("?Prior", {4, 334, 44, 14}, "P&rior"))
        .add(button("?Next", {50, 334, 44, 14}, "&Next"))
        .add(button("?Print", {240, 334, 44, 14}, "&Print"))
        .add(button("?OK", {330, 334, 44, 14}, "&OK").default_button())
        .add(button("?Cancel", {376, 334, 44, 14}, "&Cancel"))
        .add(button("?Help", {422, 334, 44, 14}, "&Help"));
    return d;
}

// Built without a system menu and with one display line; nothing on it takes input.
kov::WindowDecl saving() {
    using namespace kov::ctl;
    kov::WindowDecl d;
    d.name = "SavingWindow";
    d.caption = "Saving...";
    d.at = {0, 0, 120, 30};
    d.system_menu = false;
    d.add(display("?SavingText", {10, 10, 100, 10}, "Saving..."));
    return d;
}

} // namespace

// Each accessor builds its window on the first call and returns the same object afterwards.
const kov::WindowDecl& UpdatePO03PurOrdersWindow() {
    static const kov::WindowDecl decl = build();
    return decl;
}

const kov::WindowDecl& UpdatePO03PurOrdersSavingWindow() {
    static const kov::WindowDecl decl = saving();
    return decl;
}

} // namespace entry
