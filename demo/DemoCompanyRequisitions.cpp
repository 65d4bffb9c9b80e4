#include "demo/DemoCompanyRequisitions.h"

#include "demo/DemoCompanyCatalog.h"
#include "demo/DemoCompanyGroup.h"
#include "platform/global/data/Files.h"

namespace kov::demo {

namespace {

struct RequisitionPlan {
    int location;
    int item;
    int choice; // which of the item's two vendors
    int due_in_days;
    long long quantity;
};

// At MAIN five vendors, each with requisitions due on one or more days: ACME three, two of them
// due the same day (so one purchase order per vendor and one per vendor and due date differ);
// BOLTCO and CASCADE three each over two and three days; DELTA and EVERGRN one each. Their
// items fall in every class but SH, so a class range leaves some out. One more at EAST.
constexpr RequisitionPlan Plans[] = {
    {0, 0, 0, 7, 40},   {0, 6, 0, 7, 12},  {0, 12, 0, 14, 6}, {0, 9, 0, 10, 3},
    {1, 15, 1, 21, 24}, {0, 1, 0, 7, 30},  {0, 7, 0, 7, 4},   {0, 13, 0, 10, 2},
    {0, 8, 0, 14, 2},   {0, 2, 0, 21, 10}, {0, 17, 1, 28, 3}, {0, 16, 0, 10, 6},
};

} // namespace

void write_demo_requisitions(DayNumber today) {
    DemoCompanyGroup group("requisitions", {&ACCESS.IN05CLASS, &ACCESS.PO05REQUISITIONS});
    for (const char* item_class : DemoItemClasses) {
        ACCESS.IN05CLASS.CLEAR();
        INCL.Class = item_class;
        group.insert(ACCESS.IN05CLASS);
    }
    for (const RequisitionPlan& plan : Plans) {
        const int vendor = demo_item_vendor(plan.item, plan.choice);
        ACCESS.PO05REQUISITIONS.CLEAR();
        PORQ.VendCode = DemoVendors[vendor].code;
        PORQ.DueDate = today + plan.due_in_days;
        PORQ.Location = DemoLocations[plan.location].code;
        PORQ.ItemNumber = DemoItems[plan.item].number;
        PORQ.VendorItem = demo_vendor_item(plan.item, vendor);
        PORQ.Description = DemoItems[plan.item].description;
        PORQ.Quantity = Num(plan.quantity);
        PORQ.Cost = demo_cents(demo_vendor_cost_cents(plan.item, vendor));
        group.insert(ACCESS.PO05REQUISITIONS);
    }
    group.commit();
}

} // namespace kov::demo
