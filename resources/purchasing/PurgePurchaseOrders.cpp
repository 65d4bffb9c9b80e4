/*
 * Declares the purge window once, on the first call. It holds a group of three notices, a location
 * entry, and a from-through pair of PO number entries, each entry followed by a lookup button. A
 * row of four command buttons sits at the bottom.
 */
#include "resources/purchasing/PurgePurchaseOrders.h"

namespace purge {

const kov::WindowDecl& PurgePurchaseOrdersWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "Window";
        w.caption = "Purge Closed Purchase Orders";
        w.at = {0, 0, 300, 150};
        // The group spans x 6 to 294 and y 4 to 56, which holds the three notice lines placed in
        // it at y 16, 27 and 38. The location and both PO entries force upper case. The bottom
        // buttons are 50 wide and 54 apart, which leaves a gap of 4 along y 124.
        w.add(group("?ImportantGroup", {6, 4, 288, 52}, "IMPORTANT INFORMATION"))
            .add(display("?Info1", {12, 16, 276, 10},
                         "1. Back up your KOV Data before Purging Purchase Orders.")
                     .in("?ImportantGroup"))
            .add(display("?Info2", {12, 27, 276, 10},
                         "2. Other users should exit Ostrel before beginning the Purge.")
                     .in("?ImportantGroup"))
            .add(display("?Info3", {12, 38, 276, 10},
                         "3. Use the Preview Button to Preview/Print/PDF the Purchase Orders to be Purged.")
                     .in("?ImportantGroup"))
            .add(prompt("?LOC:LOCATION:Prompt", {12, 66, 50, 10}, "Location:"))
            .add(entry("?LOC:LOCATION", {66, 65, 30, 10}, "@s4").upper_case())
            .add(button("?LookupLocation", {98, 64, 12, 12}, "..."))
            .add(prompt("?LOC:PURGEPO1:Prompt", {12, 84, 50, 10}, "PO Numbers:"))
            .add(entry("?LOC:PURGEPO1", {66, 83, 45, 10}, "@s8").upper_case())
            .add(button("?LookupPO1", {113, 82, 12, 12}, "..."))
            .add(prompt("?Through", {132, 84, 30, 10}, "Through"))
            .add(entry("?LOC:PURGEPO2", {164, 83, 45, 10}, "@s8").upper_case())
            .add(button("?LookupPO2", {211, 82, 12, 12}, "..."))
            .add(button("?Preview", {60, 124, 50, 14}, "Pre&view"))
            .add(button("?Purge", {114, 124, 50, 14}, "&Purge "))
            .add(button("?Cancel", {168, 124, 50, 14}, "&Cancel"))
            .add(button("?Help", {222, 124, 50, 14}, "&Help"));
        return w;
    }();
    return decl;
}

} // namespace purge
