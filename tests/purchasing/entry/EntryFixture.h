// A small purchasing company for the entry windows run headless: one PO company record (next
// number 00000999), two locations, vendors ACME (with alternate address 002) and BOLTCO, terms,
// states, inventory items at MAIN and the PO items ACME supplies there.
#pragma once

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Window.h"
#include "purchasing/entry/ModuleVariables.h"
#include "tests/global/DataFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace entry::test {

// The parse result is dereferenced without a check, so the text passed in must be a number that
// parses.
inline kov::Num num(const char* text) {
    return *kov::Num::parse(text);
}

// The constructor opens all eleven files and then writes the shared records. Every test starts
// from the same company, locations, vendors, items and PO items, with no orders on file.
class EntryTest : public kov::test::DataFolderTest {
protected:
    EntryTest() {
        // The files are opened before any insert, since every record below is written through
        // them.
        open_all();
        ACCESS.PO01POCompany.CLEAR();
        POCO.NAME = "Demo Supply";
        POCO.NextPONumber = "00000999";
        POCO.DefaultBuyer = "PAT BUYER";
        POCO.DefaultVia = "UPS GROUND";
        POCO.DefaultFOB = "DESTINATION";
        POCO.SalesTaxRate = num("6.25");
        POCO.FormType = "A";
        EXPECT_EQ(ACCESS.PO01POCompany.INSERT(), 0);

        ACCESS.IN01COMPANY.CLEAR();
        INCO.CostingMethod = "A";
        INCO.DefaultLocation = "MAIN";
        EXPECT_EQ(ACCESS.IN01COMPANY.INSERT(), 0);

        add_location("MAIN", "Main Warehouse", "1 Dock Road", "Springfield", "IL", "62701");
        add_location("EAST", "East Store", "9 Harbor St", "Boston", "MA", "02110");
        add_terms("N3", "Net 30 days after the date of the invoice");
        add_terms("CD", "Cash on delivery");
        add_vendor("ACME", "Acme Industrial", "N3", "Wile Coyote", "5551234567", "orders@acme.test");
        // BOLTCO has an empty terms code and email, unlike ACME.
        add_vendor("BOLTCO", "Bolt Company", "", "Bea Bolt", "5559876543", "");
        ACCESS.AP02VENDORADDRESS.CLEAR();
        APVADD.VendCode = "ACME";
        APVADD.AddressCode = "002";
        APVADD.Name = "Acme West Branch";
        APVADD.Address = "77 Canyon Way";
        APVADD.City = "Phoenix";
        APVADD.State = "AZ";
        APVADD.Zip = "85001";
        APVADD.Contact = "Road Runner";
        APVADD.TermsCode = "CD";
        EXPECT_EQ(ACCESS.AP02VENDORADDRESS.INSERT(), 0);
        for (const char* s : {"IL", "MA", "AZ"}) {
            ACCESS.STATES.CLEAR();
            ST.StateCode = s;
            EXPECT_EQ(ACCESS.STATES.INSERT(), 0);
        }
        // Items: BOLT and NUT have ACME PO items; WASHER only an inventory item; GEAR's PO item
        // has no first cost.
        add_item("MAIN", "BOLT", "Hex bolt 1/4in", "5", "1.10", "1.00");
        add_item("MAIN", "NUT", "Hex nut 1/4in", "0", "0.20", "0.18");
        add_item("MAIN", "WASHER", "Flat washer", "0", "0.05", "0.04");
        add_item("MAIN", "GEAR", "Spur gear", "0", "7.50", "7.00");
        add_item("EAST", "BOLT", "Hex bolt 1/4in", "0", "1.10", "1.00");
        // BOLT at MAIN has BOLTCO at sequence 1 and ACME at sequence 2, so finding ACME's BOLT
        // means passing another vendor's record first.
        add_po_item("MAIN", "BOLT", 1, "BOLTCO", "BC-1", "Bolt from Boltco", "0.90", "0.95", "EA", 2);
        add_po_item("MAIN", "BOLT", 2, "ACME", "AC-BOLT", "Acme hex bolt", "1.05", "0.99", "EA", 7);
        add_po_item("MAIN", "NUT", 1, "ACME", "AC-NUT", "Acme hex nut", "0.19", "0.17", "BX", 3);
        add_po_item("MAIN", "GEAR", 1, "ACME", "AC-GEAR", "Acme spur gear", "0", "6.80", "EA", 10);
        // The request, the response and the module variables are reset so that each test starts
        // with none left over from form runs.
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        MOD = ModuleVariables();
    }
    // Injected faults are cleared before the files are closed, so CLOSE itself is not hit by a
    // fault.
    ~EntryTest() override {
        kov::clear_faults();
        close_all();
    }

    static void open_all() {
        for (FILEMANAGER* f : files())
            EXPECT_EQ(f->OPEN(), 0) << f->name();
    }
    static void close_all() {
        for (FILEMANAGER* f : files())
            f->CLOSE();
    }
    // This one list sets which files open_all opens and close_all closes, and in what order.
    static std::vector<FILEMANAGER*> files() {
        return {&ACCESS.PO01POCompany, &ACCESS.IN01COMPANY,       &ACCESS.IN03LOCATION, &ACCESS.AP11TERMSCODE,
                &ACCESS.AP02VENDOR,    &ACCESS.AP02VENDORADDRESS, &ACCESS.STATES,       &ACCESS.IN02INVITEM,
                &ACCESS.PO02POITEM,    &ACCESS.PO03POHEADER,      &ACCESS.PO04PODetail};
    }

    static void add_location(const char* code, const char* name, const char* a1, const char* city,
                             const char* state, const char* zip) {
        ACCESS.IN03LOCATION.CLEAR();
        INLO.Location = code;
        INLO.Name = name;
        INLO.Address1 = a1;
        INLO.City = city;
        INLO.State = state;
        INLO.Zip = zip;
        EXPECT_EQ(ACCESS.IN03LOCATION.INSERT(), 0);
    }
    static void add_terms(const char* code, const char* text) {
        ACCESS.AP11TERMSCODE.CLEAR();
        APTRM.TermsCode = code;
        APTRM.Description = text;
        EXPECT_EQ(ACCESS.AP11TERMSCODE.INSERT(), 0);
    }
    static void add_vendor(const char* code, const char* name, const char* terms, const char* contact,
                           const char* phone, const char* email) {
        ACCESS.AP02VENDOR.CLEAR();
        APVEN.VendCode = code;
        APVEN.VENDNAME = name;
        APVEN.Address1 = std::string(name) + " Building";
        APVEN.Address2 = "100 Main St";
        APVEN.City = "Tucson";
        APVEN.State = "AZ";
        APVEN.Zip = "85701";
        APVEN.TermsCode = terms;
        APVEN.Contact = contact;
        APVEN.Phone = phone;
        APVEN.EmailAddress = email;
        EXPECT_EQ(ACCESS.AP02VENDOR.INSERT(), 0);
    }
    static void add_item(const char* loc, const char* item, const char* description, const char* on_order,
                         const char* last_cost, const char* standard) {
        ACCESS.IN02INVITEM.CLEAR();
        INI.Location = loc;
        INI.ItemNumber = item;
        INI.Description = description;
        INI.UOM = "EA";
        INI.QtyOnOrder = num(on_order);
        INI.LastCost = num(last_cost);
        INI.StandardCost = num(standard);
        EXPECT_EQ(ACCESS.IN02INVITEM.INSERT(), 0);
    }
    static void add_po_item(const char* loc, const char* item, int seq, const char* vendor, const char* vitem,
                            const char* description, const char* cost1, const char* cost2, const char* uom,
                            int lead) {
        ACCESS.PO02POITEM.CLEAR();
        POIT.Location = loc;
        POIT.ItemNumber = item;
        POIT.Sequence = static_cast<std::uint16_t>(seq);
        POIT.VendCode = vendor;
        POIT.VendorItem = vitem;
        POIT.Description = description;
        POIT.Cost1 = num(cost1);
        POIT.Cost2 = num(cost2);
        POIT.UOM = uom;
        POIT.LEADTIME = static_cast<std::uint16_t>(lead);
        EXPECT_EQ(ACCESS.PO02POITEM.INSERT(), 0);
    }
    // A purchase order on file: lines are "item:ordered:received".
    static void add_po(const char* loc, const char* po, const char* status, std::vector<std::string> lines,
                       const char* vendor = "ACME") {
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = loc;
        POH.PONUMBER = po;
        POH.VENDCODE = vendor;
        POH.Status = status;
        POH.DATE = kov::today();
        EXPECT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
        int n = 0;
        for (const std::string& l : lines) {
            // a is the first colon and b the last, so the ordered quantity is the text between
            // them.
            const auto a = l.find(':'), b = l.rfind(':');
            ACCESS.PO04PODetail.CLEAR();
            POD.Location = loc;
            POD.PONumber = po;
            POD.LINE = static_cast<std::uint16_t>(++n);
            POD.ITEMNUMBER = l.substr(0, a);
            POD.DESCRIPTION = "Line " + std::to_string(n);
            POD.QTYORDER = num(l.substr(a + 1, b - a - 1).c_str());
            POD.QTYRECEIVED = num(l.substr(b + 1).c_str());
            POD.COST = num("1");
            POD.EXTCOST = POD.QTYORDER.num();
            EXPECT_EQ(ACCESS.PO04PODetail.INSERT(), 0);
        }
    }

    // Quantity on order of an item, as a text with two places ("7.00").
    static std::string on_order(const char* loc, const char* item) {
        INI.Location = loc;
        INI.ItemNumber = item;
        // "missing" is returned when no inventory record exists for the location and item.
        if (ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM) != 0) return "missing";
        return INI.QtyOnOrder.num().to_string(2);
    }
    static std::string next_number() {
        // The fetch result is not checked, and the number is read from whatever the buffer holds
        // after the fetch.
        ACCESS.PO01POCompany.TRYFETCHFIRST();
        return POCO.NextPONumber.clip();
    }
    // On success the header stays in POH, which is where run_form and the tests read it from.
    static bool read_po(const char* loc, const char* po) {
        POH.LOCATION = loc;
        POH.PONUMBER = po;
        return ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0;
    }
    // "item:ordered" per line on file, in line order.
    static std::vector<std::string> lines_of(const char* loc, const char* po) {
        std::vector<std::string> out;
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = loc;
        POD.PONumber = po;
        // The walk is positioned on the line key from the location and PO number in the cleared
        // buffer. It stops at the first record of another order or location, or at the first
        // failed read.
        ACCESS.PO04PODetail.SET(POD.PKLOCPOLINE, POD.PKLOCPOLINE, 2);
        while (ACCESS.PO04PODetail.TRYNEXT() == 0 && POD.PONumber == po && POD.Location == loc)
            out.push_back(POD.ITEMNUMBER.clip() + ":" + POD.QTYORDER.num().to_string(0));
        return out;
    }
    // Counts every header on file across all locations.
    static long long headers() { return ACCESS.PO03POHEADER.RECORDS(); }
    static long long detail_lines() { return ACCESS.PO04PODetail.RECORDS(); }

    // Runs the form for a request on the header in the buffer.
    static std::int32_t run_form(std::int32_t request);

    kov::HeadlessDisplay screen;
    // use is declared after screen, so it is built after the display it binds and destroyed before
    // it.
    kov::ScopedDisplay use{screen};
};

} // namespace entry::test
