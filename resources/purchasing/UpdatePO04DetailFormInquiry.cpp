/*
 * Declares the read-only Purchase Order Detail Info window for one order line and builds it once
 * behind UpdatePO04DetailFormInquiryWindow. Every value is a string control, so nothing here can
 * be edited: item, vendor's item, description, serial number, unit of measure and lead time. The
 * lead time is read from ?POIT rather than ?POD.
 */
#include "resources/purchasing/UpdatePO04DetailFormInquiry.h"

namespace inquiry {

namespace {
kov::WindowDecl build() {
    using namespace kov::ctl;
    // The three description rows share this fixed-pitch font and sit 10 units apart at a height of
    // 10, so they stack with no gap. At 244 wide from x 8, they end 8 units inside the 260-wide
    // window.
    const kov::FontSpec fixed{"Courier New", 9, kov::FontRegular};
    kov::WindowDecl d;
    d.name = "UpdatePO04DetailFormInquiry";
    d.caption = "Purchase Order Detail Info";
    d.at = {0, 0, 260, 130};
    d.add(prompt("?POD:ITEMNUMBER:Prompt", {8, 8, 50, 10}, "PO Item:"))
        .add(string("?POD:ITEMNUMBER", {62, 8, 100, 10}, "@s20"))
        .add(prompt("?POD:VENDORITEM:Prompt", {8, 20, 50, 10}, "Vendor's Item:"))
        .add(string("?POD:VENDORITEM", {62, 20, 100, 10}, "@s20"))
        .add(prompt("?POD:DESCRIPTION:Prompt", {8, 32, 50, 10}, "Description:"))
        .add(string("?POD:DESCRIPTION_1_50", {8, 44, 244, 10}, "@s50").with_font(fixed))
        .add(string("?POD:DESCRIPTION_51_100", {8, 54, 244, 10}, "@s50").with_font(fixed))
        .add(string("?POD:DESCRIPTION_101_150", {8, 64, 244, 10}, "@s50").with_font(fixed))
        .add(prompt("?POD:SERIALNO:Prompt", {8, 78, 50, 10}, "Serial No:"))
        .add(string("?POD:SERIALNO", {62, 78, 100, 10}, "@s20"))
        .add(prompt("?POD:UOM:Prompt", {8, 90, 50, 10}, "UOM:"))
        .add(string("?POD:UOM", {62, 90, 30, 10}, "@s4"))
        .add(prompt("?POIT:LEADTIME:Prompt", {120, 90, 40, 10}, "Lead Time:"))
        .add(string("?POIT:LEADTIME", {162, 90, 30, 10}, "@n3"))
        .add(button("?OK", {206, 110, 46, 14}, "&OK").default_button());
    return d;
}
} // namespace

const kov::WindowDecl& UpdatePO04DetailFormInquiryWindow() {
    static const kov::WindowDecl decl = build();
    return decl;
}

} // namespace inquiry
