#include "demo/DemoCompanyInquiry.h"

#include "demo/DemoCompanyCatalog.h"
#include "demo/DemoCompanyGroup.h"
#include "demo/DemoCompanyHeader.h"
#include "platform/global/data/Files.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kov::demo {

namespace fs = std::filesystem;

namespace {

constexpr const char* QuietVendor = DemoQuietVendor;

// One planned order: vendor code, status letter, and its age in days before today.
struct RangeOrder {
    const char* vendor;
    const char* status;
    int days_ago;
};

// Four vendors, a few orders each, one to five weeks old; the void and the closed one sit among
// ACME's and DELTA's.
constexpr RangeOrder Orders[] = {
    {"ACME", "O", 33},      {"BOLTCO", "O", 31}, {"DELTA", "N", 29}, {"ACME", "V", 26},
    {QuietVendor, "O", 24}, {"DELTA", "C", 22},  {"ACME", "O", 19},  {"BOLTCO", "Q", 17},
    {QuietVendor, "N", 15}, {"DELTA", "O", 12},  {"ACME", "N", 9},   {"BOLTCO", "O", 5},
};

// Index of the vendor in DemoVendors; a code not found there, such as the quiet vendor's, falls
// back to index 0.
int vendor_index(const std::string& code) {
    for (int v = 0; v < DemoVendorCount; ++v)
        if (code == DemoVendors[v].code) return v;
    return 0; // the quiet vendor buys as ACME does
}

std::string po_number(int order) {
    char text[16];
    // Zero-padded to eight digits: order 3 gives 2004, written "00002004".
    std::snprintf(text, sizeof text, "%08d", DemoFirstRangePONumber + order);
    return text;
}

void write_vendor(DemoCompanyGroup& group) {
    ACCESS.AP02VENDOR.CLEAR();
    APVEN.VendCode = QuietVendor;
    APVEN.VENDNAME = "Granite Office Wholesale";
    APVEN.Address1 = "1200 Quarry Road";
    APVEN.City = "Barre";
    APVEN.State = "MA";
    APVEN.Zip = "01005";
    APVEN.Contact = "Nell Stone";
    APVEN.Phone = "9785550131";
    APVEN.TermsCode = "01";
    APVEN.EmailAddress = "";
    group.insert(ACCESS.AP02VENDOR);
}

void add_on_order(const DemoLocation& where, const char* item, long long quantity) {
    INI.Location = where.code;
    INI.ItemNumber = item;
    // An item with no record at this location is skipped, so its quantity on order is not raised.
    if (ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM) != 0) return;
    INI.QtyOnOrder = INI.QtyOnOrder.num() + Num(quantity);
    if (ACCESS.IN02INVITEM.UPDATE() != 0)
        throw std::runtime_error("demo company: an on-order quantity could not be written");
}

// The vendor's item number: the catalogue's for the catalogue's vendors, "GRA-..." for the quiet one.
std::string vendor_item(int item, int v, const std::string& vendor) {
    return vendor == QuietVendor ? "GRA-" + std::string(DemoItems[item].number) : demo_vendor_item(item, v);
}

// The quiet vendor's PO items: it sells what ACME sells, at ACME's costs.
void write_quiet_po_items(DemoCompanyGroup& group) {
    const DemoLocation& where = DemoLocations[0];
    for (int i = 0; i < DemoItemCount; ++i) {
        // Only items whose first or second vendor choice is index 0 get a quiet-vendor PO item.
        if (demo_item_vendor(i, 0) != 0 && demo_item_vendor(i, 1) != 0) continue;
        const DemoItem& it = DemoItems[i];
        ACCESS.PO02POITEM.CLEAR();
        POIT.Location = where.code;
        POIT.ItemNumber = it.number;
        // Sequence 3 follows the two catalogue vendor choices, which the items writer numbers 1
        // and 2.
        POIT.Sequence = 3;
        POIT.VendCode = QuietVendor;
        POIT.VendorItem = vendor_item(i, 0, QuietVendor);
        POIT.Description = it.description;
        POIT.Cost1 = demo_cents(demo_vendor_cost_cents(i, 0));
        POIT.Cost2 = demo_cents(it.standard_cents);
        POIT.UOM = it.uom;
        POIT.LEADTIME = 6;
        group.insert(ACCESS.PO02POITEM);
    }
}

void write_order(DemoCompanyGroup& group, int order, DayNumber today) {
    const RangeOrder& plan = Orders[order];
    const DemoLocation& where = DemoLocations[0];
    const int v = vendor_index(plan.vendor);
    // The order date lies days_ago before today; the lines are due seven days after it.
    const DayNumber date = today - plan.days_ago;
    const std::string status = plan.status;
    Num total = 0;
    int line = 0;
    // At most two lines: the first two items the vendor supplies, in catalogue order.
    for (int i = 0; i < DemoItemCount && line < 2; ++i) {
        if (demo_item_vendor(i, 0) != v && demo_item_vendor(i, 1) != v) continue;
        const DemoItem& it = DemoItems[i];
        // Ranges from 3 to 19; order 4 gives 3 + 20 % 17 = 6 on its first line and 3 + 24 % 17 =
        // 10 on its second.
        const long long ordered = 3 + (order * 5 + line * 4) % 17;
        // Closed orders received every line, "Q" orders only the first, and all others nothing.
        const long long received = status == "C" ? ordered : status == "Q" && line == 0 ? ordered : 0;
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = where.code;
        POD.PONumber = po_number(order);
        POD.LINE = static_cast<std::uint16_t>(++line);
        POD.ITEMNUMBER = it.number;
        POD.DESCRIPTION = it.description;
        POD.QTYORDER = Num(ordered);
        POD.QTYRECEIVED = Num(received);
        POD.DATE = date + 7;
        POD.DATERECEIVED = received > 0 ? date + 7 : NoDate;
        POD.COST = demo_cents(demo_vendor_cost_cents(i, v));
        POD.EXTCOST = POD.COST.num() * ordered;
        POD.UOM = it.uom;
        POD.VENDORITEM = vendor_item(i, v, plan.vendor);
        POD.VendCode = plan.vendor;
        POD.PostMonth = static_cast<std::int16_t>(month_of(date));
        total = total + POD.EXTCOST.num();
        group.insert(ACCESS.PO04PODetail);
        // Only still-open statuses add their unreceived quantity; closed and void orders leave
        // on-order alone.
        if (status == "N" || status == "O" || status == "Q" || status == "P")
            add_on_order(where, it.number, ordered - received);
    }
    // The header comes after its lines because TOTALCOST is the sum of their extended costs.
    StartDemoPOHeader(where);
    POH.PONUMBER = po_number(order);
    POH.VENDCODE = plan.vendor;
    POH.VIA = "UPS Ground";
    POH.DATE = date;
    POH.POSTMONTH = static_cast<std::uint16_t>(month_of(date));
    POH.Status = plan.status;
    POH.REFERENCE = "Weekly restock";
    POH.TOTALCOST = total;
    group.insert(ACCESS.PO03POHEADER);
}

} // namespace

void write_demo_inquiry_orders(DayNumber today) {
    // IN02INVITEM is in the group because add_on_order updates it inside the same transaction.
    DemoCompanyGroup group("range orders", {&ACCESS.AP02VENDOR, &ACCESS.IN02INVITEM, &ACCESS.PO02POITEM,
                                            &ACCESS.PO03POHEADER, &ACCESS.PO04PODetail});
    write_vendor(group);
    write_quiet_po_items(group);
    for (int order = 0; order < static_cast<int>(std::size(Orders)); ++order)
        write_order(group, order, today);
    group.commit();
}

void write_demo_sendmail_script(const fs::path& root) {
    const fs::path file = root / DemoSendmailScript;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // The script makes a folder named by timestamp and process ID, writes each argument not
        // starting with a dash to recipients.txt, and saves standard input as message.eml.
        out << "#!/bin/sh\n"
               "# The demo company's sendmail: files each message under outbox/ beside this script\n"
               "# (message.eml as it would have been sent, and the recipients it was sent to).\n"
               "box=\"$(dirname \"$0\")/outbox/$(date +%Y%m%d-%H%M%S)-$$\"\n"
               "mkdir -p \"$box\" || exit 1\n"
               "for a in \"$@\"; do case \"$a\" in -*) ;; *) printf '%s\\n' \"$a\" >> "
               "\"$box/recipients.txt\" ;; "
               "esac; done\n"
               "cat > \"$box/message.eml\"\n";
        // Closing first flushes the stream, so a failed write shows in the check below.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    std::error_code ec;
    // The owner may read, write and run the script, the group may read and run it, and others get
    // nothing.
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, ec);
    if (ec) throw std::runtime_error("cannot make " + file.string() + " executable: " + ec.message());
}

} // namespace kov::demo
