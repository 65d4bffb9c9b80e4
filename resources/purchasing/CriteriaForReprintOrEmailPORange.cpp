/*
 * Declares the Reprint or Email Purchase Orders window once, in a lambda-initialized
 * function-local static, and returns it by reference. An action drop list sits above a Range group
 * of vendor, PO number and PO date from/through pairs with lookup and calendar buttons. An Email
 * group with body text and SMTP choices follows, then a message entry and a row of six buttons.
 * The SMTP check, SMTP code and password controls carry GLO: ids; the other inputs carry MOD: ids.
 */
#include "resources/purchasing/CriteriaForReprintOrEmailPORange.h"

#include "platform/runtime/ControlDecl.h"

namespace inquiry {

const kov::WindowDecl& CriteriaForReprintOrEmailPORangeWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "CriteriaForReprintOrEmailPORange";
        w.caption = "Reprint or Email Purchase Orders";
        // The window is 320 wide because six 46-wide buttons from x 10 at a 50 step end at 306. It
        // is 262 high so the row at y 236 plus its 16 height leaves 10 units below.
        w.at = {0, 0, 320, 262};
        // The action list offers exactly REPRINT and EMAIL, and its @s7 picture is as long as
        // REPRINT. Range rows at y 38, 54 and 70 repeat one pattern: prompt at 12, from entry at
        // 80, button at 132, through at 150, to entry at 184 and button at 236. Each button is 12
        // high and one unit above its entry. Vendor (@s9) and PO number (@s8) entries are
        // upper-cased; dates (@d1) are not. The password entry is secret, and Print, first in its
        // row, is the default.
        w.add(prompt("?ActionPrompt", {10, 10, 60, 10}, "Select Action:"))
            .add(drop_list("?MOD:ACTIONTOTAKE", {80, 9, 60, 12}, "@s7", {"REPRINT", "EMAIL"}))
            .add(group("?RangeGroup", {6, 26, 308, 64}, "Range"))
            .add(prompt("?VendorPrompt", {12, 38, 60, 10}, "Vendor Code:").in("?RangeGroup"))
            .add(entry("?MOD:VENDORFROM", {80, 38, 50, 10}, "@s9").upper_case().in("?RangeGroup"))
            .add(button("?LookupVendorFrom", {132, 37, 12, 12}, "...").in("?RangeGroup"))
            .add(prompt("?VendorThrough", {150, 38, 30, 10}, "through").in("?RangeGroup"))
            .add(entry("?MOD:VENDORTO", {184, 38, 50, 10}, "@s9").upper_case().in("?RangeGroup"))
            .add(button("?LookupVendorTo", {236, 37, 12, 12}, "...").in("?RangeGroup"))
            .add(prompt("?POPrompt", {12, 54, 60, 10}, "PO Number:").in("?RangeGroup"))
            .add(entry("?MOD:POFROM", {80, 54, 50, 10}, "@s8").upper_case().in("?RangeGroup"))
            .add(button("?LookupPOFrom", {132, 53, 12, 12}, "...").in("?RangeGroup"))
            .add(prompt("?POThrough", {150, 54, 30, 10}, "through").in("?RangeGroup"))
            .add(entry("?MOD:POTO", {184, 54, 50, 10}, "@s8").upper_case().in("?RangeGroup"))
            .add(button("?LookupPOTo", {236, 53, 12, 12}, "...").in("?RangeGroup"))
            .add(prompt("?DatePrompt", {12, 70, 60, 10}, "PO Date:").in("?RangeGroup"))
            .add(entry("?MOD:PODATEFROM", {80, 70, 50, 10}, "@d1").in("?RangeGroup"))
            .add(button("?CalendarFrom", {132, 69, 12, 12}, "...").in("?RangeGroup"))
            .add(prompt("?DateThrough", {150, 70, 30, 10}, "through").in("?RangeGroup"))
            .add(entry("?MOD:PODATETO", {184, 70, 50, 10}, "@d1").in("?RangeGroup"))
            .add(button("?CalendarTo", {236, 69, 12, 12}, "...").in("?RangeGroup"))
            .add(group("?EmailGroup", {6, 94, 308, 82}, "Email"))
            .add(prompt("?BodyPrompt", {12, 106, 60, 10}, "Email Text:").in("?EmailGroup"))
            .add(text("?MOD:BODY", {80, 104, 228, 22}, "@s200").in("?EmailGroup"))
            .add(check("?GLO:USESMTP", {12, 130, 200, 10}, "Use SMTP Settings for Email?")
                     .values("Y", "N")
                     .in("?EmailGroup"))
            .add(prompt("?SmtpCodePrompt", {12, 144, 110, 10}, "Select SMTP Settings to Use:")
                     .in("?EmailGroup"))
            .add(entry("?GLO:SMTPCODE", {126, 144, 70, 10}, "@s15").upper_case().in("?EmailGroup"))
            .add(button("?LookupSmtp", {198, 143, 12, 12}, "...").in("?EmailGroup"))
            .add(prompt("?PasswordPrompt", {12, 160, 110, 10}, "User Email Account Password:")
                     .in("?EmailGroup"))
            .add(entry("?GLO:USERPASSWORD", {126, 160, 100, 10}, "@s49").secret().in("?EmailGroup"))
            .add(prompt("?MessagePrompt", {10, 182, 300, 10},
                        "Enter Message to Print on PO (Up to 60 Characters)"))
            .add(entry("?MOD:POMSG", {10, 194, 300, 10}, "@s60"))
            .add(button("?Print", {10, 236, 46, 16}, "  &Print").default_button())
            .add(button("?Preview", {60, 236, 46, 16}, "P&review"))
            .add(button("?PDF", {110, 236, 46, 16}, " P&DF"))
            .add(button("?Align", {160, 236, 46, 16}, "&Align"))
            .add(button("?Cancel", {210, 236, 46, 16}, "&Cancel"))
            .add(button("?Help", {260, 236, 46, 16}, "&Help"));
        return w;
    }();
    return decl;
}

} // namespace inquiry
