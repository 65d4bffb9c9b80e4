// The demo company's fixed cast: its locations, vendors, terms and the items it buys. The
// purchasing writer and the order writer both draw on it, so a purchase order's vendor, ship-to
// and items always exist as records.
#pragma once

#include "platform/runtime/Decimal.h"

#include <string>

namespace kov::demo {

// An amount given in cents, as the exact decimal the records store.
inline Num demo_cents(long long cents) {
    return Num::from_scaled(cents, 2);
}

struct DemoLocation {
    const char* code;
    const char* name;
    const char* address1;
    const char* address2;
    const char* city;
    const char* state;
    const char* zip;
    const char* inventory_account;
};

inline constexpr DemoLocation DemoLocations[] = {
    {"MAIN", "Kestrel Office Supply - Main", "1200 Harbor Way", "Dock 4", "Portland", "OR", "97209",
     "1200-00"},
    {"EAST", "Kestrel Office Supply - East", "88 Mill Street", "", "Albany", "NY", "12207", "1210-00"},
    {"WEST", "Kestrel Office Supply - West", "4410 Canyon Road", "Unit B", "Sacramento", "CA", "95814",
     "1220-00"},
};

inline constexpr const char* DemoStates[] = {"CA", "CO", "FL", "GA", "IL", "MA", "NY", "OR", "TX", "WA"};

struct DemoTerms {
    const char* code;
    const char* description;
};

inline constexpr DemoTerms DemoTermsCodes[] = {
    {"01", "Net 30 Days"},
    {"02", "Net 10 Days"},
    {"03", "2% 10 Days, Net 30 Days from Invoice"}, // longer than a PO's 25-character terms
    {"04", "Due on Receipt"},
};

struct DemoVendor {
    const char* code;
    const char* name;
    const char* address1;
    const char* address2;
    const char* city;
    const char* state;
    const char* zip;
    const char* contact;
    const char* phone;
    const char* terms;
    const char* email;
};

// Addresses under example.com/.org/.net: mail sent from the demo reaches nobody.
inline constexpr DemoVendor DemoVendors[] = {
    {"ACME", "Acme Paper Products", "500 Industrial Pkwy", "", "Chicago", "IL", "60607", "Dana Whitfield",
     "3125550143", "01", "orders@acme-paper.example.com"},
    {"BOLTCO", "Boltco Fasteners Inc.", "77 Foundry Lane", "Suite 210", "Denver", "CO", "80216", "Marcus Lee",
     "3035550188", "02", "sales@boltco.example.net"},
    {"CASCADE", "Cascade Furniture Works", "2300 Timber Road", "", "Tacoma", "WA", "98421", "Ingrid Solberg",
     "2535550107", "03", "purchasing@cascade-furniture.example.org"},
    {"DELTA", "Delta Electronics Supply", "19 Circuit Drive", "Building C", "Austin", "TX", "78744",
     "Ravi Narayan", "5125550162", "01", "orders@delta-electronics.example.com"},
    {"EVERGRN", "Evergreen Janitorial", "845 Pine Street", "", "Atlanta", "GA", "30308", "Lucia Romero",
     "4045550119", "04", "service@evergreen-jan.example.com"},
    {"FASTPAK", "FastPak Shipping Materials", "3 Harbor Point", "", "Boston", "MA", "02210", "Owen McCarthy",
     "6175550174", "02", "orders@fastpak.example.net"},
};

struct DemoVendorAddress {
    const char* vendor;
    const char* code;
    const char* name;
    const char* address;
    const char* city;
    const char* state;
    const char* zip;
    const char* contact;
    const char* phone;
    const char* terms;
};

inline constexpr DemoVendorAddress DemoVendorAddresses[] = {
    {"ACME", "002", "Acme Paper - West Coast Mill", "1800 River Road", "Eugene", "OR", "97401", "Sam Ortega",
     "5415550131", "01"},
    {"CASCADE", "002", "Cascade Furniture - Orders Desk", "PO Box 4471", "Seattle", "WA", "98104",
     "Beth Nakamura", "2065550190", "03"},
};

struct DemoItem {
    const char* number;
    const char* description;
    const char* item_class;
    const char* uom;
    long long standard_cents; // standard cost per unit, in cents
    bool serialized;
};

inline constexpr DemoItem DemoItems[] = {
    {"PAPER-LTR-20", "Copy paper, letter, 20 lb, 10 reams", "PA", "CS", 4250, false},
    {"PAPER-LGL-20", "Copy paper, legal, 20 lb, 10 reams", "PA", "CS", 5175, false},
    {"ENV-10-WHT", "Envelopes #10, white, box of 500", "PA", "BX", 1895, false},
    {"LABEL-1X4", "Address labels 1 x 4 in, 2000 per box", "PA", "BX", 2440, false},
    {"BOLT-1420", "Hex bolt 1/4-20 x 1 in, zinc, 100 per box", "HW", "BX", 915, false},
    {"SCREW-8-125", "Wood screw #8 x 1-1/4 in, 250 per box", "HW", "BX", 1130, false},
    {"ANCHOR-DRY", "Drywall anchors with screws, 50 per pack", "HW", "PK", 745, false},
    {"CHAIR-TASK", "Task chair, mesh back, adjustable arms", "FU", "EA", 12900, false},
    {"DESK-6030", "Desk 60 x 30 in, laminate, walnut", "FU", "EA", 28950, false},
    {"FILE-4DR", "Vertical file cabinet, 4 drawers, letter", "FU", "EA", 17425, false},
    {"SHELF-STEEL", "Steel shelving unit 72 x 36 x 18 in", "FU", "EA", 9480, false},
    {"CABLE-HDMI6", "HDMI cable 6 ft", "EL", "EA", 615, false},
    {"SURGE-8OUT", "Surge protector, 8 outlets, 6 ft cord", "EL", "EA", 1890, false},
    {"DRILL-18V", "Cordless drill 18 V with two batteries", "EL", "EA", 8975, true},
    {"TONER-BK85", "Laser toner cartridge 85A, black", "EL", "EA", 5420, false},
    {"CLEAN-GLASS", "Glass cleaner, 1 gal", "JA", "EA", 780, false},
    {"TOWEL-ROLL", "Paper towel rolls, 12 per case", "JA", "CS", 2365, false},
    {"LINER-33G", "Trash liners 33 gal, 250 per case", "JA", "CS", 3110, false},
    {"TAPE-PACK", "Packing tape 2 in x 110 yd, 36 rolls", "SH", "CS", 4680, false},
    {"BOX-181212", "Shipping box 18 x 12 x 12 in, 25 per bundle", "SH", "BD", 2975, false},
};

inline constexpr int DemoVendorCount = sizeof(DemoVendors) / sizeof(DemoVendors[0]);
inline constexpr int DemoItemCount = sizeof(DemoItems) / sizeof(DemoItems[0]);

// The vendors an item is bought from, first choice first: every item has two, so each vendor
// supplies six or seven items at every location.
inline constexpr int demo_item_vendor(int item, int choice) {
    return (item + choice * 3) % DemoVendorCount;
}

// The vendor's last cost of an item, in cents: its standard cost moved a few percent by vendor.
inline constexpr long long demo_vendor_cost_cents(int item, int vendor) {
    return DemoItems[item].standard_cents * (97 + vendor * 2) / 100;
}

// The vendor's own number for an item.
inline std::string demo_vendor_item(int item, int vendor) {
    return std::string(DemoVendors[vendor].code).substr(0, 3) + "-" + DemoItems[item].number;
}

// The item classes the items use.
inline constexpr const char* DemoItemClasses[] = {"EL", "FU", "HW", "JA", "PA", "SH"};

} // namespace kov::demo
