/*
 * Adds two inventory items and one PO item to the demo company and moves the next-PO counter near
 * its limit. All of this goes through one group, which is committed at the end.
 */
#include "demo/DemoCompanyEntry.h"

#include "demo/DemoCompanyCatalog.h"
#include "demo/DemoCompanyGroup.h"
#include "platform/global/data/Files.h"

#include <stdexcept>

namespace kov::demo {

namespace {

// Clearing first keeps fields of the previous insert from carrying over. For example, 349 cents
// gives average and last cost 3.49, standard 3.74 and value 41.88 for the 12 on hand.
void write_item(DemoCompanyGroup& group, const char* number, const char* description, long long cents) {
    ACCESS.IN02INVITEM.CLEAR();
    INI.Location = DemoLocations[0].code;
    INI.ItemNumber = number;
    INI.Description = description;
    INI.Class = "PA";
    INI.UOM = "EA";
    INI.QtyOnHand = Num(12);
    INI.AverageCost = demo_cents(cents);
    INI.LastCost = demo_cents(cents);
    INI.StandardCost = demo_cents(cents + 25);
    INI.InventoryValue = demo_cents(cents) * 12;
    INI.GLAccount = DemoLocations[0].inventory_account;
    group.insert(ACCESS.IN02INVITEM);
}

} // namespace

void write_demo_entry_extras() {
    DemoCompanyGroup group("purchase-order entry extras",
                           {&ACCESS.IN02INVITEM, &ACCESS.PO02POITEM, &ACCESS.PO01POCompany});
    // Bought from no vendor yet: entering it on a line warns and takes this description.
    write_item(group, "PEN-BLUE-12", "Ballpoint pens, blue, dozen", 349);
    // ACME's PO item has no last cost: average costing takes the item's last cost instead.
    write_item(group, "STAPLER-HD", "Heavy-duty stapler, 100 sheets", 2695);
    ACCESS.PO02POITEM.CLEAR();
    POIT.Location = DemoLocations[0].code;
    POIT.ItemNumber = "STAPLER-HD";
    POIT.Sequence = 1;
    POIT.VendCode = DemoVendors[0].code;
    POIT.VendorItem = "ACM-STAPLER";
    POIT.Description = "Acme heavy-duty stapler";
    POIT.Cost1 = Num(0);
    POIT.Cost2 = demo_cents(2750);
    POIT.UOM = "EA";
    POIT.LEADTIME = 5;
    group.insert(ACCESS.PO02POITEM);

    // This runs only when a company record is found; with none, the counter is left alone and no
    // error is raised.
    if (ACCESS.PO01POCompany.TRYFETCHFIRST() == 0) {
        POCO.NextPONumber = DemoNearFullPONumber;
        if (ACCESS.PO01POCompany.UPDATE() != 0)
            throw std::runtime_error("demo company: the next PO number could not be written");
    }
    group.commit();
}

} // namespace kov::demo
