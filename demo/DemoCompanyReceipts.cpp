#include "demo/DemoCompanyReceipts.h"

#include "demo/DemoCompanyCatalog.h"
#include "demo/DemoCompanyGroup.h"
#include "demo/DemoCompanyHeader.h"
#include "platform/global/data/Files.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kov::demo {

namespace {

struct ReceiptOrder {
    const char* po;
    const char* status;
    int days_ago;
    std::vector<std::pair<int, long long>> lines; // (item, quantity ordered)
};

constexpr int item_index(std::string_view number) {
    for (int i = 0; i < DemoItemCount; ++i)
        if (std::string_view(DemoItems[i].number) == number) return i;
    return -1;
}

constexpr int Drill = item_index("DRILL-18V"); // the serialised item
static_assert(Drill >= 0);

// Both items of an order come from the drill's first vendor, who has a PO item for each.
constexpr int vendor() {
    return demo_item_vendor(Drill, 0);
}

void update(FILEMANAGER& file, const char* what) {
    if (file.UPDATE() != 0) throw std::runtime_error(std::string("demo company: cannot update ") + what);
}

// An order of MAIN written as the PO form writes one; a closed order received everything, and
// an open one's quantities are added to the items' quantity on order.
void write_order(DemoCompanyGroup& group, const ReceiptOrder& o, DayNumber today) {
    const DemoLocation& where = DemoLocations[0];
    const DemoVendor& v = DemoVendors[vendor()];
    const std::string status = o.status;
    const bool closed = status == "C";
    const bool open = status != "C" && status != "V";
    Num line_total = 0;
    int line = 0;
    for (auto [item, ordered] : o.lines) {
        const DemoItem& it = DemoItems[item];
        const Num cost = demo_cents(demo_vendor_cost_cents(item, vendor()));
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = where.code;
        POD.PONumber = o.po;
        POD.LINE = static_cast<std::uint16_t>(++line);
        POD.ITEMNUMBER = it.number;
        POD.DESCRIPTION = it.description;
        POD.QTYORDER = Num(ordered);
        POD.QTYRECEIVED = Num(closed ? ordered : 0);
        POD.DATE = today - o.days_ago + 7;
        POD.DATERECEIVED = closed ? today - o.days_ago + 7 : NoDate;
        POD.COST = cost;
        POD.EXTCOST = cost * ordered;
        POD.UOM = it.uom;
        POD.VENDORITEM = demo_vendor_item(item, vendor());
        POD.VendCode = v.code;
        POD.PostMonth = static_cast<std::int16_t>(month_of(today - o.days_ago));
        line_total = line_total + POD.EXTCOST.num();
        group.insert(ACCESS.PO04PODetail);
        if (open) {
            INI.Location = where.code;
            INI.ItemNumber = it.number;
            if (ACCESS.IN02INVITEM.FETCH(INI.UKLOCATIONITEM) != 0)
                throw std::runtime_error(std::string("demo company: no item ") + it.number);
            INI.QtyOnOrder = INI.QtyOnOrder.num() + Num(ordered);
            update(ACCESS.IN02INVITEM, it.number);
        }
    }
    StartDemoPOHeader(where);
    POH.PONUMBER = o.po;
    POH.VENDCODE = v.code;
    for (const DemoTerms& t : DemoTermsCodes)
        if (std::string(t.code) == v.terms) POH.TERMS = t.description;
    POH.VIA = "UPS Ground";
    POH.DATE = today - o.days_ago;
    POH.POSTMONTH = static_cast<std::uint16_t>(month_of(today - o.days_ago));
    POH.Status = o.status;
    POH.REFERENCE = closed ? "Received in full" : open ? "Awaiting delivery" : "Cancelled";
    POH.PHONE = v.phone;
    POH.CONTACT = v.contact;
    POH.SALESTAXRATE = Num::from_scaled(725, 2);
    POH.SALESTAXAMOUNT = (POH.SALESTAXRATE.num() / 100 * line_total).rounded(2);
    POH.TOTALCOST = line_total + POH.SALESTAXAMOUNT.num();
    group.insert(ACCESS.PO03POHEADER);
}

} // namespace

void write_demo_receipts(DayNumber today) {
    DemoCompanyGroup group("receipts and purge",
                           {&ACCESS.IN01COMPANY, &ACCESS.IN03LOCATION, &ACCESS.IN02INVITEM,
                            &ACCESS.IN04SERIAL, &ACCESS.PO03POHEADER, &ACCESS.PO04PODetail});
    // The audit accounts a receipt's daily-audit line falls back on.
    if (ACCESS.IN01COMPANY.FETCHFIRST() != 0) throw std::runtime_error("demo company: no inventory company");
    INCO.GLAccount1 = "1290-00"; // inventory received, not yet placed
    INCO.GLAccount2 = "2110-00"; // receipts not yet invoiced
    INCO.SkipDailyAudit = "N";
    update(ACCESS.IN01COMPANY, "the inventory company");
    // WEST keeps its inventory account but has no offset account of its own.
    INLO.Location = DemoLocations[2].code;
    if (ACCESS.IN03LOCATION.FETCH(INLO.PKLOCATION) != 0) throw std::runtime_error("demo company: no WEST");
    INLO.GLAccount2 = "";
    update(ACCESS.IN03LOCATION, "the WEST location");

    constexpr int second = item_index("BOLT-1420"); // the same vendor's
    static_assert(second >= 0 &&
                  (demo_item_vendor(second, 0) == vendor() || demo_item_vendor(second, 1) == vendor()));
    const ReceiptOrder orders[] = {
        {DemoSerialPONumber, "O", 4, {{Drill, 3}, {second, 6}}},
        {"00003001", "C", 120, {{Drill, 2}, {second, 4}}},
        {"00003002", "V", 110, {{second, 5}, {Drill, 1}}},
        {"00003003", "C", 100, {{second, 8}, {Drill, 1}}},
        {"00003004", "O", 12, {{second, 3}, {Drill, 1}}},
        {"00003005", "V", 90, {{Drill, 2}, {second, 2}}},
        {"00003006", "C", 80, {{second, 6}, {Drill, 2}}},
    };
    for (const ReceiptOrder& o : orders)
        write_order(group, o, today);

    // One drill of an earlier delivery is on file: receiving it again is refused.
    ACCESS.IN04SERIAL.CLEAR();
    INSER.Location = DemoLocations[0].code;
    INSER.ItemNumber = DemoItems[Drill].number;
    INSER.SerialNo = DemoSerialOnFile;
    INSER.Description = DemoItems[Drill].description;
    INSER.Status = "O";
    INSER.Cost = demo_cents(demo_vendor_cost_cents(Drill, vendor()));
    group.insert(ACCESS.IN04SERIAL);
    group.commit();
}

} // namespace kov::demo
