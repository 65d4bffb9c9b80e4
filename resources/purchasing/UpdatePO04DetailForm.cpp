/*
 * Declares the editable Purchase Order Detail Information window and builds it once behind
 * UpdatePO04DetailFormWindow. The item number is only shown, as a string, while the unit of
 * measure is an upper-case entry. The description is three stacked entries, ?POD:DESCRIPTION_1_50,
 * _51_100 and _101_150, placed 12 units apart in a fixed-pitch Courier New font.
 */
#include "resources/purchasing/UpdatePO04DetailForm.h"

namespace entry {

namespace {
kov::WindowDecl build() {
    using namespace kov::ctl;
    const kov::FontSpec fixed{"Courier New", 9, kov::FontRegular};
    kov::WindowDecl d;
    d.name = "UpdatePO04DetailForm";
    d.caption = "Purchase Order Detail Information";
    d.at = {0, 0, 250, 110};
    // The code writes kov::ctl::entry in full because it sits inside namespace entry, where the
    // plain name would clash with the namespace's own name.
    d.add(prompt("?POD:ITEMNUMBER:Prompt", {8, 8, 40, 10}, "PO Item:"))
        .add(string("?POD:ITEMNUMBER", {60, 8, 100, 10}, "@s20"))
        .add(prompt("?POD:UOM:Prompt", {8, 22, 60, 10}, "Unit of Measure"))
        .add(kov::ctl::entry("?POD:UOM", {70, 21, 30, 10}, "@s4").upper_case())
        .add(kov::ctl::entry("?POD:DESCRIPTION_1_50", {8, 38, 234, 10}, "@s50")
                 .with_font(fixed)
                 .with_tip("PO Item Description"))
        .add(kov::ctl::entry("?POD:DESCRIPTION_51_100", {8, 50, 234, 10}, "@s50")
                 .with_font(fixed)
                 .with_tip("PO Item Description"))
        .add(kov::ctl::entry("?POD:DESCRIPTION_101_150", {8, 62, 234, 10}, "@s50")
                 .with_font(fixed)
                 .with_tip("PO Item Description"))
        .add(button("?OK", {196, 88, 46, 14}, "&OK").default_button());
    return d;
}
} // namespace

const kov::WindowDecl& UpdatePO04DetailFormWindow() {
    static const kov::WindowDecl decl = build();
    return decl;
}

} // namespace entry
