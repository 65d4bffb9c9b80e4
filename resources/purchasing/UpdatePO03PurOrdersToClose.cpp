/*
 * Declares the Post Purchase Order Receipts window, where the lines of one purchase order are
 * received. A helper supplies the post-month choices, and UpdatePO03PurOrdersToCloseWindow builds
 * the declaration once, in a lambda that initialises a function-local static, then hands out a
 * reference to it. The header shows location, number, status and vendor as strings, while post
 * month, freight and sales tax are editable. The line list comes with five free-standing edit
 * controls plus a date lookup button, followed by the Select, Partial Close, Full Close, Cancel
 * and Help buttons.
 */
#include "resources/purchasing/UpdatePO03PurOrdersToClose.h"

#include "platform/runtime/ControlList.h"

#include <string>
#include <vector>

namespace receipts {

namespace {

// Returns the combo's choices as the texts "1" through "18": 18 entries in ascending order, with
// no zero padding.
std::vector<std::string> post_months() {
    std::vector<std::string> months;
    for (int m = 1; m <= 18; ++m)
        months.push_back(std::to_string(m));
    return months;
}

} // namespace

const kov::WindowDecl& UpdatePO03PurOrdersToCloseWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        // The window is named "QuickWindow" rather than after its function, so headless scripts
        // must address it by that name.
        w.name = "QuickWindow";
        w.caption = "Post Purchase Order Receipts";
        w.at = {0, 0, 520, 290};
        // The list format's literals are split in mid-heading, as with "Qty " and "Received", but
        // adjacent literals join into one string, so the heading reads Qty Received. The editors
        // after the list are declared with empty rectangles and outside the tab. Each carries the
        // picture of one list column: @n-10.2 for Qty Received, @d1B for Date Rec'd, @n-12.03 for
        // Unit Cost and @s20 for Serial No.
        w.add(sheet("?CurrentTab", {4, 4, 512, 84}))
            .add(tab("?Tab:1", "&1) General").in("?CurrentTab"))
            .add(prompt("?POH:LOCATION:Prompt", {12, 22, 50, 10}, "Location:").in("?Tab:1"))
            .add(string("?POH:LOCATION", {66, 22, 30, 10}, "@s4").in("?Tab:1"))
            .add(prompt("?POH:PONUMBER:Prompt", {12, 34, 50, 10}, "PO Number:").in("?Tab:1"))
            .add(string("?POH:PONUMBER", {66, 34, 45, 10}, "@s8").in("?Tab:1"))
            .add(prompt("?MOD:Status:Prompt", {12, 46, 50, 10}, "Status:").in("?Tab:1"))
            .add(string("?MOD:Status", {66, 46, 160, 10}, "@s40").in("?Tab:1"))
            .add(prompt("?POH:VENDCODE:Prompt", {12, 58, 50, 10}, "Vendor:").in("?Tab:1"))
            .add(string("?POH:VENDCODE", {66, 58, 45, 10}, "@s9").in("?Tab:1"))
            .add(string("?APVEN:VENDNAME", {116, 58, 160, 10}, "@s40").in("?Tab:1"))
            .add(prompt("?POH:POSTMONTH:Prompt", {300, 22, 60, 10}, "Post Month:").in("?Tab:1"))
            .add(combo("?POH:POSTMONTH", {364, 22, 30, 10}, "@n02", post_months())
                     .with_tip("Post Month")
                     .in("?Tab:1"))
            .add(prompt("?POH:FREIGHTAMT:Prompt", {300, 36, 60, 10}, "Freight:").in("?Tab:1"))
            .add(entry("?POH:FREIGHTAMT", {364, 36, 64, 10}, "@n-14.2")
                     .with_tip("Freight Amount")
                     .in("?Tab:1"))
            .add(prompt("?POH:SALESTAXAMOUNT:Prompt", {300, 50, 60, 10}, "Sales Tax:").in("?Tab:1"))
            .add(
                entry("?POH:SALESTAXAMOUNT", {364, 50, 64, 10}, "@n-14.2").with_tip("Sales Tax").in("?Tab:1"))
            .add(list("?List", {4, 94, 512, 166},
                      kov::parse_list_format("42R(2)|_FM*~Qty Open~L(1)@n-10.2@E(,,,09F5000H)50R(2)|_FM*~Qty "
                                             "Received~L(1)@n-10.2@E(,,,09F5000H)42R(3)|_FM*~Date "
                                             "Rec'd~L(1)@d1B@E(,,,09F5000H)55R(1)|_"
                                             "FM*~Unit Cost~L(1)@n-12.03@E(,,,09F5000H)93L(1)|_FM*~Item "
                                             "#~@s20@E(,,,09F5000H)140L(2)|_"
                                             "FM*~Description~@s150@E(,,,09F5000H)/80L(2)|_FM*~Serial "
                                             "No~@s20@E(,,,09F5000H)64D(2)|_FM*~"
                                             "Ext Cost~L(2)@n-17.4@E(,,,09F5000H)/"))
                     .imm())
            .add(entry("?EditQtyReceived", {}, "@n-10.2"))
            .add(entry("?EditDateReceived", {}, "@d1B"))
            .add(button("?EditDateReceived:Lookup", {}, "..."))
            .add(entry("?EditCost", {}, "@n-12.03"))
            .add(entry("?EditSerial", {}, "@s20"))
            .add(button("?Select", {4, 266, 50, 14}, "&Select"))
            .add(button("?PartialClose", {240, 266, 60, 14}, "&Partial Close"))
            .add(button("?FullClose", {304, 266, 60, 14}, "&Full Close")
                     .with_tip("Accept data and close the window")
                     .default_button())
            .add(button("?Cancel", {368, 266, 50, 14}, "&Cancel").with_tip("Cancel operation"))
            .add(button("?Help", {422, 266, 50, 14}, "&Help").with_tip("See Help Window"));
        return w;
    }();
    return decl;
}

} // namespace receipts
