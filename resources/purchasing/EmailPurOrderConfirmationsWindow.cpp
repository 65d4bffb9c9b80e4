/*
 * Declares, once and by reference, the Confirm Emailing of Purchase Orders window. Four @s100
 * string controls, LOC:MESSAGELINE1 through LOC:MESSAGELINE4, sit beside prompts for the mail
 * path, PO numbers, vendors and PO dates. An instruction text and the OK (default) and Cancel
 * buttons follow.
 */
#include "resources/purchasing/EmailPurOrderConfirmationsWindow.h"

#include "platform/runtime/ControlDecl.h"

namespace inquiry {

const kov::WindowDecl& EmailPurOrderConfirmationsWindowDecl() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "EmailPurOrderConfirmationsWindow";
        w.caption = "Confirm Emailing of Purchase Orders";
        w.at = {0, 0, 300, 130};
        // Rows step by 14 from y 10 to 52, with prompts 80 wide at x 10 and values at 94, so each
        // 200-wide value ends at 294 inside the 300-wide window. OK spans 90 to 140 and Cancel
        // starts at 150.
        w.add(prompt("?Line1Prompt", {10, 10, 80, 10}, "Email Sent Through:"))
            .add(string("?LOC:MESSAGELINE1", {94, 10, 200, 10}, "@s100"))
            .add(prompt("?Line2Prompt", {10, 24, 80, 10}, "PO Numbers:"))
            .add(string("?LOC:MESSAGELINE2", {94, 24, 200, 10}, "@s100"))
            .add(prompt("?Line3Prompt", {10, 38, 80, 10}, "Vendors:"))
            .add(string("?LOC:MESSAGELINE3", {94, 38, 200, 10}, "@s100"))
            .add(prompt("?Line4Prompt", {10, 52, 80, 10}, "PO Dates:"))
            .add(string("?LOC:MESSAGELINE4", {94, 52, 200, 10}, "@s100"))
            .add(display("?Instructions", {10, 72, 280, 20},
                         "Select the OK button to continue, or the Cancel button to return to the previous "
                         "window."))
            .add(button("?OK", {90, 104, 50, 16}, "&OK").default_button())
            .add(button("?Cancel", {150, 104, 50, 16}, "&Cancel"));
        return w;
    }();
    return decl;
}

} // namespace inquiry
