/*
 * Declares the Generate PO's From Requisitions criteria window and the progress window shown while
 * generating. Each is built once by an immediately invoked lambda into a function-local static and
 * returned by const reference. The criteria window holds a location entry and a two-way radio
 * option that stores V or D in LOC:POTYPE. Below that, an Optional Selection Criteria group holds
 * from/through pairs for class, vendor and due date, each with a lookup or calendar button. A
 * printer line and four buttons follow.
 */
#include "resources/purchasing/CriteriaForGeneratingPOFromReq.h"

namespace entry::generation {

const kov::WindowDecl& CriteriaForGeneratingPOFromReqWindow() {
    using namespace kov::ctl;
    // The static is initialized once, on the first call, and that initialization is thread-safe
    // since C++11. Every caller shares this one declaration.
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "CriteriaForGeneratingPOFromReq";
        w.caption = "Generate PO's From Requisitions";
        w.at = {0, 0, 300, 196};
        // entry is written as kov::ctl::entry because the enclosing namespace is itself named
        // entry, and the using-directive would clash with it. Text entries (location @s4, class
        // @s2, vendor @s9) are upper-cased; the @d1 date entries are not. The radio buttons name
        // ?LOC:POTYPE through in(), which ties them to that option. Each through entry at x 174
        // mirrors its from entry at 66 on the same row.
        w.add(prompt("?LocationPrompt", {10, 10, 40, 10}, "Location:"))
            .add(kov::ctl::entry("?MOD:LOCATION", {56, 10, 30, 10}, "@s4").upper_case())
            .add(button("?LookupLocation", {90, 10, 12, 10}, "..."))
            .add(option("?LOC:POTYPE", {10, 24, 280, 40}, "Create (Select one)"))
            .add(radio("?POTypeVendor", {18, 38, 260, 10}, " One purchase order per vendor")
                     .in("?LOC:POTYPE")
                     .radio_value("V"))
            .add(radio("?POTypeDueDate", {18, 50, 260, 10}, " One purchase order per due date per vendor")
                     .in("?LOC:POTYPE")
                     .radio_value("D"))
            .add(group("?OptionalGroup", {10, 68, 280, 60}, "Optional Selection Criteria"))
            .add(prompt("?ClassPrompt", {18, 80, 44, 10}, "Class:").in("?OptionalGroup"))
            .add(kov::ctl::entry("?LOC:CLASSFROM", {66, 80, 30, 10}, "@s2").upper_case().in("?OptionalGroup"))
            .add(button("?LookupClassFrom", {100, 80, 12, 10}, "...").in("?OptionalGroup"))
            .add(prompt("?ClassThrough", {134, 80, 36, 10}, "Through").in("?OptionalGroup"))
            .add(kov::ctl::entry("?LOC:CLASSTO", {174, 80, 30, 10}, "@s2").upper_case().in("?OptionalGroup"))
            .add(button("?LookupClassTo", {208, 80, 12, 10}, "...").in("?OptionalGroup"))
            .add(prompt("?VendorPrompt", {18, 96, 44, 10}, "Vendor:").in("?OptionalGroup"))
            .add(
                kov::ctl::entry("?LOC:VENDORFROM", {66, 96, 50, 10}, "@s9").upper_case().in("?OptionalGroup"))
            .add(button("?LookupVendorFrom", {118, 96, 12, 10}, "...").in("?OptionalGroup"))
            .add(prompt("?VendorThrough", {134, 96, 36, 10}, "Through").in("?OptionalGroup"))
            .add(kov::ctl::entry("?LOC:VENDORTO", {174, 96, 50, 10}, "@s9").upper_case().in("?OptionalGroup"))
            .add(button("?LookupVendorTo", {226, 96, 12, 10}, "...").in("?OptionalGroup"))
            .add(prompt("?DatePrompt", {18, 112, 44, 10}, "Due Date:").in("?OptionalGroup"))
            .add(kov::ctl::entry("?LOC:DATEFROM", {66, 112, 50, 10}, "@d1").in("?OptionalGroup"))
            .add(button("?CalendarFrom", {118, 112, 12, 10}, "...").in("?OptionalGroup"))
            .add(prompt("?DateThrough", {134, 112, 36, 10}, "Through").in("?OptionalGroup"))
            .add(kov::ctl::entry("?LOC:DATETO", {174, 112, 50, 10}, "@d1").in("?OptionalGroup"))
            .add(button("?CalendarTo", {226, 112, 12, 10}, "...").in("?OptionalGroup"))
            .add(string("?LOC:PRINTERNAME", {10, 136, 280, 10}, "@s40"))
            .add(button("?GenerateAndPrint", {10, 156, 66, 16}, " Generate &&  &Print").default_button())
            .add(button("?GenerateOnly", {82, 156, 66, 16}, "&Generate Only"))
            .add(button("?Cancel", {154, 156, 60, 16}, "&Cancel"))
            .add(button("?Help", {220, 156, 60, 16}, "&Help"));
        return w;
    }();
    return decl;
}

const kov::WindowDecl& CriteriaForGeneratingPOFromReqProgressWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "GeneratingProgress";
        w.caption = "Generating Purchase Orders - Please Be Patient...";
        // The 220 by 40 window leaves 10 units on each side of the 200-wide bar placed at x 10.
        w.at = {0, 0, 220, 40};
        w.add(progress("?Progress", {10, 14, 200, 12}, 0, 25));
        return w;
    }();
    return decl;
}

} // namespace entry::generation
