/*
 * Writes the eight planned purchase orders, each as detail lines followed by a header, while
 * tallying per location and item the quantity still open on them. It then writes, for every
 * location and item, an inventory record whose quantity on order comes from that tally, plus two
 * PO-item records for the item's two vendor choices. The orders must go first so the tally is
 * complete when the items are written, and all of it is one transaction.
 */
#include "demo/DemoCompanyOrders.h"

#include "demo/DemoCompanyCatalog.h"
#include "demo/DemoCompanyGroup.h"
#include "demo/DemoCompanyHeader.h"
#include "demo/DemoCompanyPurchasing.h"
#include "platform/global/data/Files.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kov::demo {

namespace {

// location and vendor index DemoLocations and DemoVendors; lines is how many detail lines the
// order gets.
struct OrderPlan {
    int location;
    int vendor;
    const char* address_code; // "" = the vendor's main address
    const char* status;
    int days_ago;
    int lines;
    long long freight_cents;
    bool taxed;
    const char* reference;
};

// One order of each status, a second open and a second unprinted one, spread over the
// locations; two ship from a vendor's alternate address.
constexpr OrderPlan Plans[] = {
    {0, 0, "", "N", 2, 3, 0, true, "Restock copy paper"},
    {0, 1, "", "O", 6, 4, 2500, true, "Shelving project"},
    {1, 2, "002", "Q", 21, 5, 15000, true, "East office refit"},
    {2, 3, "", "P", 28, 2, 0, false, "Tool crib"},
    {0, 4, "", "C", 45, 6, 1250, true, "Quarterly janitorial"},
    {1, 5, "", "V", 38, 2, 0, true, "Cancelled - duplicate"},
    {2, 0, "002", "O", 10, 3, 4200, true, "West paper stock"},
    {1, 3, "", "N", 1, 4, 0, false, "Printer supplies"},
};
constexpr int PlanCount = sizeof(Plans) / sizeof(Plans[0]);

// The items a vendor supplies (it has a PO item for each at every location).
std::vector<int> items_of(int vendor) {
    std::vector<int> items;
    for (int i = 0; i < DemoItemCount; ++i)
        if (demo_item_vendor(i, 0) == vendor || demo_item_vendor(i, 1) == vendor) items.push_back(i);
    return items;
}

// Lead time in days grows with the vendor index: vendor 0 waits 3 days, and vendor 5 waits 13.
int lead_days(int vendor) {
    return 3 + vendor * 2;
}

// An eight-digit, zero-padded number counted up from DemoFirstPONumber by order index.
std::string po_number(int order) {
    char text[16];
    std::snprintf(text, sizeof text, "%08d", DemoFirstPONumber + order);
    return text;
}

// Quantity received of a line: closed orders got everything, partly received ones their first
// line in full and the second in half, the others nothing.
long long received_of(const OrderPlan& plan, int line, long long ordered) {
    std::string status = plan.status;
    if (status == "C") return ordered;
    if (status == "Q" || status == "P") return line == 1 ? ordered : line == 2 ? ordered / 2 : 0;
    return 0;
}

bool is_open(const OrderPlan& plan) {
    std::string status = plan.status;
    return status == "N" || status == "O" || status == "Q" || status == "P";
}

using OnOrder = std::map<std::pair<int, int>, long long>; // (location, item) -> quantity

void write_order(DemoCompanyGroup& group, int order, DayNumber today, OnOrder& on_order) {
    const OrderPlan& plan = Plans[order];
    const DemoLocation& where = DemoLocations[plan.location];
    const DemoVendor& vendor = DemoVendors[plan.vendor];
    const DayNumber date = today - plan.days_ago;
    const std::string po = po_number(order);
    const auto supplied = items_of(plan.vendor);

    Num line_total = 0;
    for (int line = 1; line <= plan.lines; ++line) {
        // Lines cycle through the vendor's items from an offset equal to the order number,
        // wrapping past the end.
        const int item = supplied[(order + line - 1) % supplied.size()];
        const DemoItem& it = DemoItems[item];
        const long long ordered = 2 + (order * 7 + line * 5) % 23;
        const long long received = received_of(plan, line, ordered);
        const Num cost = demo_cents(demo_vendor_cost_cents(item, plan.vendor));
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = where.code;
        POD.PONumber = po;
        POD.LINE = static_cast<std::uint16_t>(line);
        POD.ITEMNUMBER = it.number;
        POD.DESCRIPTION = it.description;
        POD.QTYORDER = Num(ordered);
        POD.QTYRECEIVED = Num(received);
        // Lines are due the vendor's lead time after the order date, and received lines count as
        // received on that day.
        POD.DATE = date + lead_days(plan.vendor);
        POD.DATERECEIVED = received > 0 ? date + lead_days(plan.vendor) : NoDate;
        POD.COST = cost;
        POD.EXTCOST = cost * ordered;
        POD.UOM = it.uom;
        POD.VENDORITEM = demo_vendor_item(item, plan.vendor);
        POD.VendCode = vendor.code;
        POD.PostMonth = static_cast<std::int16_t>(month_of(date));
        line_total = line_total + POD.EXTCOST.num();
        // Only orders of an open status add what is still outstanding; closed and void orders add
        // nothing.
        if (is_open(plan)) on_order[{plan.location, item}] += ordered - received;
        group.insert(ACCESS.PO04PODetail);
    }

    StartDemoPOHeader(where);
    POH.PONUMBER = po;
    POH.VENDCODE = vendor.code;
    POH.ADDRESSCODE = plan.address_code;
    // A vendor whose terms code matches no entry leaves TERMS as cleared.
    for (const DemoTerms& t : DemoTermsCodes)
        if (std::string(t.code) == vendor.terms) POH.TERMS = t.description; // cut to 25
    // Freight over 10000 cents goes by freight carrier.
    POH.VIA = plan.freight_cents > 10000 ? "Freight carrier" : "UPS Ground";
    POH.DATE = date;
    POH.POSTMONTH = static_cast<std::uint16_t>(month_of(date));
    POH.Status = plan.status;
    POH.REFERENCE = plan.reference;
    POH.PHONE = vendor.phone;
    POH.CONTACT = vendor.contact;
    POH.FREIGHTAMT = demo_cents(plan.freight_cents);
    POH.SALESTAXRATE = plan.taxed ? Num::from_scaled(725, 2) : Num(0);
    // As the PO form totals an order: tax on the lines kept to cents, then freight.
    const Num tax = plan.taxed ? (POH.SALESTAXRATE.num() / 100 * line_total).rounded(2) : Num(0);
    POH.SALESTAXAMOUNT = tax;
    POH.TOTALCOST = line_total + tax + POH.FREIGHTAMT.num();
    group.insert(ACCESS.PO03POHEADER);
}

void write_items(DemoCompanyGroup& group, const OnOrder& on_order) {
    for (int l = 0; l < static_cast<int>(std::size(DemoLocations)); ++l) {
        const DemoLocation& where = DemoLocations[l];
        for (int i = 0; i < DemoItemCount; ++i) {
            const DemoItem& it = DemoItems[i];
            // On hand runs from 10 to 99; item 1 at location 0 gives 10 + 13 = 23.
            const long long on_hand = 10 + (i * 13 + l * 7) % 90;
            // Average cost is the standard raised by 0 to 4 percent: a 1000-cent standard with (i
            // + l) % 5 = 2 gives 1020.
            const Num average = demo_cents(it.standard_cents * (100 + (i + l) % 5) / 100);
            ACCESS.IN02INVITEM.CLEAR();
            INI.Location = where.code;
            INI.ItemNumber = it.number;
            INI.Description = it.description;
            INI.Class = it.item_class;
            INI.Serialized = it.serialized ? "S" : "";
            INI.UOM = it.uom;
            INI.QtyOnHand = Num(on_hand);
            auto found = on_order.find({l, i});
            // Items on no open order get zero on order.
            INI.QtyOnOrder = Num(found == on_order.end() ? 0 : found->second);
            INI.AverageCost = average;
            // Last cost is the first-choice vendor's cost.
            INI.LastCost = demo_cents(demo_vendor_cost_cents(i, demo_item_vendor(i, 0)));
            INI.StandardCost = demo_cents(it.standard_cents);
            INI.InventoryValue = average * on_hand;
            INI.GLAccount = where.inventory_account;
            group.insert(ACCESS.IN02INVITEM);

            // Two PO items per item and location, sequence 1 for the first vendor choice and 2 for
            // the second, each with that vendor's lead time.
            for (int choice = 0; choice < 2; ++choice) {
                const int v = demo_item_vendor(i, choice);
                ACCESS.PO02POITEM.CLEAR();
                POIT.Location = where.code;
                POIT.ItemNumber = it.number;
                POIT.Sequence = static_cast<std::int16_t>(choice + 1);
                POIT.VendCode = DemoVendors[v].code;
                POIT.VendorItem = demo_vendor_item(i, v);
                POIT.Description = it.description;
                POIT.Cost1 = demo_cents(demo_vendor_cost_cents(i, v));
                POIT.Cost2 = demo_cents(it.standard_cents);
                POIT.UOM = it.uom;
                POIT.LEADTIME = static_cast<std::uint16_t>(lead_days(v));
                group.insert(ACCESS.PO02POITEM);
            }
        }
    }
}

} // namespace

int demo_order_count() {
    return PlanCount;
}

void write_demo_inventory_and_orders(DayNumber today) {
    DemoCompanyGroup group("items and purchase orders", {&ACCESS.IN02INVITEM, &ACCESS.PO02POITEM,
                                                         &ACCESS.PO03POHEADER, &ACCESS.PO04PODetail});
    OnOrder on_order;
    for (int order = 0; order < PlanCount; ++order)
        write_order(group, order, today, on_order);
    write_items(group, on_order);
    group.commit();
}

} // namespace kov::demo
