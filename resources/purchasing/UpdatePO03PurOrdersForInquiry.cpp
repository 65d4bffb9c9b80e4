/*
 * Declares the read-only purchase-order inquiry window as data: one tab of header fields, the line
 * list under it, a totals box and the command buttons. build assembles the declaration, and
 * UpdatePO03PurOrdersForInquiryWindow keeps it in a function-local static so that every caller
 * gets the same object. Every header value and every total is a string control rather than an
 * entry, so the form shows its data without offering edit fields. Each shown value is paired with
 * a label whose id is the value's id plus ':Prompt'.
 */
#include "resources/purchasing/UpdatePO03PurOrdersForInquiry.h"

namespace inquiry {

namespace {

// Controls given .in() belong to the named parent, so the header fields sit in tab ?Tab:1 of sheet
// ?CurrentTab. The list, the totals and the buttons are added without it and sit on the window
// itself. The sheet ends at y 154 (4 + 150), and the list starts below it at y 158.
kov::WindowDecl build() {
    using namespace kov::ctl;
    kov::WindowDecl d;
    // The headless display's scripts pick a window by this name (as screen.on does), so renaming
    // it breaks any script that uses it.
    d.name = "UpdatePO03PurOrdersForInquiry";
    d.caption = "Purchase Order Inquiry";
    // The window is 520 wide, and the sheet and the list span 512 of that from x 4, leaving 4
    // units on each side.
    d.at = {0, 0, 520, 352};
    // The list's format is one string made from adjacent literals that the compiler joins. In each
    // column the heading sits between tildes and the picture between @ signs, giving eight columns
    // from Ordered to Ext Cost. ?POCO:LABEL is a string control, not a prompt, so the caption
    // beside FOB comes from its bound value rather than from fixed text. The totals' prompts at x
    // 360 and their values at x 412 (60 wide, so ending at 472) fit inside the ?Totals group,
    // which runs from x 354 to 478.
    d.add(sheet("?CurrentTab", {4, 4, 512, 150}))
        .add(tab("?Tab:1", "&1) General").in("?CurrentTab"))
        .add(prompt("?POH:LOCATION:Prompt", {10, 22, 40, 10}, "Location:").in("?Tab:1"))
        .add(string("?POH:LOCATION", {52, 22, 30, 10}, "@s4").in("?Tab:1"))
        .add(prompt("?POH:PONUMBER:Prompt", {102, 22, 40, 10}, "PO Number:").in("?Tab:1"))
        .add(string("?POH:PONUMBER", {144, 22, 44, 10}, "@s8").in("?Tab:1"))
        .add(prompt("?POH:DATE:Prompt", {194, 22, 24, 10}, "Date:").in("?Tab:1"))
        .add(string("?POH:DATE", {220, 22, 48, 10}, "@d2").in("?Tab:1"))
        .add(prompt("?MOD:Status:Prompt", {290, 22, 26, 10}, "Status:").in("?Tab:1"))
        .add(string("?MOD:Status", {318, 22, 190, 10}, "@s40").in("?Tab:1"))
        // Vendor.
        .add(prompt("?POH:VENDCODE:Prompt", {10, 36, 40, 10}, "Vendor:").in("?Tab:1"))
        .add(string("?POH:VENDCODE", {52, 36, 44, 10}, "@s9").in("?Tab:1"))
        .add(prompt("?POH:ADDRESSCODE:Prompt", {110, 36, 50, 10}, "Address Code:").in("?Tab:1"))
        .add(string("?POH:ADDRESSCODE", {162, 36, 24, 10}, "@s3").in("?Tab:1"))
        .add(string("?APVEN:VENDNAME", {52, 49, 160, 10}, "@s40").in("?Tab:1"))
        .add(string("?LOC:VendorAddr1", {52, 59, 160, 10}, "@s40").in("?Tab:1"))
        .add(string("?LOC:VendorAddr2", {52, 69, 160, 10}, "@s40").in("?Tab:1"))
        .add(string("?LOC:VendorAddr3", {52, 79, 160, 10}, "@s30").in("?Tab:1"))
        // Ship-to block.
        .add(prompt("?ShipTo:Prompt", {220, 36, 40, 10}, "Ship To:").in("?Tab:1"))
        .add(string("?POH:SHIPTONAME", {262, 36, 130, 10}, "@s30").in("?Tab:1"))
        .add(string("?POH:ADDRESS1", {262, 47, 130, 10}, "@s30").in("?Tab:1"))
        .add(string("?POH:ADDRESS2", {262, 58, 130, 10}, "@s30").in("?Tab:1"))
        .add(string("?POH:CITY", {262, 69, 86, 10}, "@s20").in("?Tab:1"))
        .add(string("?POH:STATE", {350, 69, 16, 10}, "@s2").in("?Tab:1"))
        .add(string("?POH:ZIP", {370, 69, 44, 10}, "@s10").in("?Tab:1"))
        // Terms and the rest of the header.
        .add(prompt("?POH:TERMS:Prompt", {10, 94, 40, 10}, "Terms:").in("?Tab:1"))
        .add(string("?POH:TERMS", {52, 94, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:CONTACT:Prompt", {170, 94, 34, 10}, "Contact:").in("?Tab:1"))
        .add(string("?POH:CONTACT", {206, 94, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:PHONE:Prompt", {324, 94, 30, 10}, "Phone:").in("?Tab:1"))
        .add(string("?POH:PHONE", {356, 94, 70, 10}, "@P(###)###-####P").in("?Tab:1"))
        .add(string("?POCO:LABEL", {10, 108, 40, 10}, "@s10").in("?Tab:1"))
        .add(string("?POH:FOB", {52, 108, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:VIA:Prompt", {170, 108, 34, 10}, "VIA:").in("?Tab:1"))
        .add(string("?POH:VIA", {206, 108, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:SALESTAXRATE:Prompt", {324, 108, 30, 10}, "Tax Rate:").in("?Tab:1"))
        .add(string("?POH:SALESTAXRATE", {356, 108, 50, 10}, "@N-9.4~%~").in("?Tab:1"))
        .add(prompt("?POH:BUYER:Prompt", {10, 122, 40, 10}, "Buyer:").in("?Tab:1"))
        .add(string("?POH:BUYER", {52, 122, 110, 10}, "@s25").in("?Tab:1"))
        .add(prompt("?POH:REFERENCE:Prompt", {170, 122, 34, 10}, "Reference:").in("?Tab:1"))
        .add(string("?POH:REFERENCE", {206, 122, 110, 10}, "@s25").in("?Tab:1"))
        // The lines.
        .add(list("?List", {4, 158, 512, 120},
                  kov::parse_list_format("44R(2)|M*~Ordered~C(0)@n-10.2@"
                                         "44R(2)|M*~Received~C(0)@n-10.2@"
                                         "36R(2)|M*~Date Due~C(0)@d1@"
                                         "40R(2)|M*~Date Rec'd~C(0)@d1b@"
                                         "72L(2)|M*~Your PO Item~@s20@"
                                         "146L(2)|M*~Description~@s50@"
                                         "50R(2)|M*~Cost~C(0)@n-12.3@"
                                         "66R(2)|M*~Ext Cost~C(0)@n-17.2@"))
                 .imm())
        .add(button("?DetailInfo", {4, 282, 50, 14}, "De&tail Info"))
        // Totals.
        .add(group("?Totals", {354, 279, 124, 52}, ""))
        .add(prompt("?LOC:TotalExtCost:Prompt", {360, 283, 50, 10}, "Subtotal:"))
        .add(string("?LOC:TotalExtCost", {412, 283, 60, 10}, "@n-17.2"))
        .add(prompt("?POH:SALESTAXAMOUNT:Prompt", {360, 295, 50, 10}, "Sales Tax:"))
        .add(string("?POH:SALESTAXAMOUNT", {412, 295, 60, 10}, "@n-15.2"))
        .add(prompt("?POH:FREIGHTAMT:Prompt", {360, 307, 50, 10}, "Freight:"))
        .add(string("?POH:FREIGHTAMT", {412, 307, 60, 10}, "@n-14.2"))
        .add(prompt("?POH:TOTALCOST:Prompt", {360, 319, 50, 10}, "Total:"))
        .add(string("?POH:TOTALCOST", {412, 319, 60, 10}, "@n-15.2"))
        // Commands; the record-navigation buttons are reached through the toolbar only.
        .add(button("?Prior", {4, 334, 44, 14}, "&Prior").hide())
        .add(button("?Next", {50, 334, 44, 14}, "&Next").hide())
        .add(button("?OK", {330, 334, 44, 14}, "&OK").default_button())
        .add(button("?Cancel", {376, 334, 44, 14}, "&Cancel"))
        .add(button("?Help", {422, 334, 44, 14}, "&Help"));
    return d;
}

} // namespace

// Builds the static on the first call only; C++ runs that initialisation once even with concurrent
// callers, and the object lives until program exit, so the returned reference stays valid.
const kov::WindowDecl& UpdatePO03PurOrdersForInquiryWindow() {
    static const kov::WindowDecl decl = build();
    return decl;
}

} // namespace inquiry
