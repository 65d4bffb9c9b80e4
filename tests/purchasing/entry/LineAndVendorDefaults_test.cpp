// What the form fills in for the person: a line's description, unit, vendor item, lead time, due
// date and cost from the vendor's PO item or the inventory item under each costing method; the
// vendor's terms, contact and phone, or its alternate address's.
#include "tests/purchasing/entry/EntryFixture.h"

#include <gmock/gmock.h>

using namespace kov;

namespace entry::test {
namespace {

// The fixture adds one helper that switches the company's costing method before a case runs.
class DefaultsTest : public EntryTest {
protected:
    // Reads the first IN01COMPANY record, sets its costing method and rewrites it. Each case calls
    // this before running the form, so the form works under that method. A failed ASSERT here
    // returns only from this helper.
    void costing(const char* method) {
        ACCESS.IN01COMPANY.TRYFETCHFIRST();
        INCO.CostingMethod = method;
        ASSERT_EQ(ACCESS.IN01COMPANY.UPDATE(), 0);
    }
};

// For every case, 9.99 is typed into the cost before the item. That typed cost survives unless a
// costing rule replaces it. Under "A", BOLT takes 1.0500; under "S" it takes 0.9900. Under "X",
// and for WASHER, which has no PO item for ACME, the typed 9.99 is kept.
TEST_F(DefaultsTest, LineTakesItsValuesFromThePoItemOrTheInventoryItem) {
    const struct {
        const char* method;
        const char* item;
        const char* description;
        const char* unit;
        const char* vendor_item;
        const char* cost; // the cost typed before the item was entered: 9.99
        // Lead time in days. The expected due date is today plus this value, or 0 when it is 0.
        int lead;
        // True only where the form warns that the item has no PO item for this vendor, which
        // happens for WASHER.
        bool warned;
    } cases[] = {
        {"A", "BOLT", "Acme hex bolt", "EA", "AC-BOLT", "1.0500", 7, false},
        {"S", "BOLT", "Acme hex bolt", "EA", "AC-BOLT", "0.9900", 7, false},
        {"A", "GEAR", "Acme spur gear", "EA", "AC-GEAR", "7.5000", 10, false}, // no first cost: item's last
        {"S", "GEAR", "Acme spur gear", "EA", "AC-GEAR", "6.8000", 10, false},
        // No PO item: a typed cost is not 0, so no rule replaces it.
        {"A", "WASHER", "Flat washer", "", "", "9.9900", 0, true},
        {"S", "WASHER", "Flat washer", "", "", "9.9900", 0, true},
        {"X", "BOLT", "Acme hex bolt", "EA", "AC-BOLT", "9.9900", 7, false}, // no costing: cost kept
        {"A", "NOSUCH", "", "", "", "9.9900", 0, false},
    };
    // Each case opens a new order, inspects the defaulted line and discards it, so no case sees a
    // line saved by another.
    for (const auto& c : cases) {
        costing(c.method);
        std::string description, unit, vendor_item, cost, lead;
        // Starts at -1, so a case whose inspect step never ran fails against both today + lead and
        // 0.
        std::int32_t due = -1;
        // The quantity and cost are typed first, and then the item, so the item's defaults are
        // applied over a cost that is already non-zero. Clicking the reference field leaves the
        // line, and its row then appears in the list.
        screen.on("UpdatePO03PurOrders")
            .type("?POH:VENDCODE", "ACME")
            .click("?Insert")
            .type("?EditQuantity", "2")
            .type("?EditCost", "9.99")
            .type("?EditItem", c.item)
            .press(TabKey)
            .click("?POH:REFERENCE")
            .inspect([&](Window& w) {
                const WindowSnapshot s = w.snapshot();
                // Column 6 of the first list row shows the lead time. Its leading blanks are
                // stripped, so it compares with std::to_string(c.lead).
                const auto& row = s.find("?List")->rows.at(0);
                lead = std::string(kov::clip(row[6].text));
                lead.erase(0, lead.find_first_not_of(' '));
                description = POD.DESCRIPTION.clip();
                unit = POD.UOM.clip();
                vendor_item = POD.VENDORITEM.clip();
                // Four places matches the table's strings, such as "1.0500".
                cost = POD.COST.num().to_string(4);
                due = POD.DATE.value();
            })
            .click("?Cancel");
        // Expected messages are queued before run_form, in the order they appear: the vendor
        // warning comes before the prompt raised by Cancel.
        if (c.warned) screen.expect_message("PO item not on file for this vendor.").answer("&OK");
        screen.expect_message("Discard the changes?").answer("&Yes");
        run_form(InsertRecord);
        // Labels each failure with its case, for example "S GEAR".
        const std::string what = std::string(c.method) + " " + c.item;
        EXPECT_EQ(description, c.description) << what;
        EXPECT_EQ(unit, c.unit) << what;
        EXPECT_EQ(vendor_item, c.vendor_item) << what;
        EXPECT_EQ(cost, c.cost) << what;
        EXPECT_EQ(lead, std::to_string(c.lead)) << what;
        // A lead of 0 expects no due date at all (0), rather than today.
        EXPECT_EQ(due, c.lead ? kov::today() + c.lead : 0) << what;
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Picking the PO item from the look-up must fill the line with the same values that typing the
// item would give.
TEST_F(DefaultsTest, ItemChosenFromTheLookupFillsTheLineAsTypingItDoes) {
    const struct {
        int row; // of the PO item look-up at MAIN: BOLT of BOLTCO, BOLT of ACME, GEAR, NUT
        const char* item;
        const char* description;
        const char* unit;
        const char* vendor_item;
        const char* cost;
        int lead;
    } cases[] = {
        {2, "BOLT", "Acme hex bolt", "EA", "AC-BOLT", "1.0500", 7},
        {4, "NUT", "Acme hex nut", "BX", "AC-NUT", "0.1900", 3},
    };
    for (const auto& c : cases) {
        // The counter is read before the save, so the saved order can afterwards be fetched under
        // the number it took.
        ACCESS.PO01POCompany.TRYFETCHFIRST();
        const std::string po = POCO.NextPONumber.clip();
        // The look-up click opens the browse window scripted below. Typing the chosen item again
        // and leaving with Tab must leave the picked values unchanged.
        screen.on("UpdatePO03PurOrders")
            .type("?POH:VENDCODE", "ACME")
            .click("?Insert")
            .type("?EditQuantity", "4")
            .click("?EditItem:Lookup")
            .press(TabKey)
            .type("?EditItem", c.item) // the same item typed again changes nothing
            .press(TabKey)
            .click("?POH:REFERENCE")
            .click("?OK");
        // Row 2 is BOLT of ACME and row 4 is NUT, as listed in the case table's comment.
        screen.on("BROWSEPO02ITEMFILEFORLOCATION").pick_row("?Browse:1", c.row).click("?Select");
        ASSERT_EQ(run_form(InsertRecord), RequestCompleted) << c.item;
        POD.Location = "MAIN";
        POD.PONumber = po;
        POD.LINE = 1;
        ASSERT_EQ(ACCESS.PO04PODetail.TRYFETCH(POD.PKLOCPOLINE), 0) << c.item;
        EXPECT_EQ(POD.ITEMNUMBER.clip(), c.item);
        EXPECT_EQ(POD.DESCRIPTION.clip(), c.description) << c.item;
        EXPECT_EQ(POD.UOM.clip(), c.unit) << c.item;
        EXPECT_EQ(POD.VENDORITEM.clip(), c.vendor_item) << c.item;
        EXPECT_EQ(POD.COST.num().to_string(4), c.cost) << c.item;
        EXPECT_EQ(POD.DATE.value(), kov::today() + c.lead) << c.item;
        // The extended cost is the cost times the quantity of 4. For BOLT that is 1.05 × 4 = 4.20.
        EXPECT_EQ(POD.EXTCOST.num(), POD.COST.num() * num("4")) << c.item;
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// A 25-character item number, accepted a second time with Tab, must not reload the description the
// user typed over the default.
TEST_F(DefaultsTest, ReacceptingALongItemKeepsWhatTheUserTyped) {
    add_item("MAIN", "LONG-ITEM-NUMBER-OF-25-CH", "Long item", "0", "2", "2");
    add_po_item("MAIN", "LONG-ITEM-NUMBER-OF-25-CH", 1, "ACME", "AC-LONG", "Acme long item", "2", "2", "EA",
                1);
    std::string description;
    screen.on("UpdatePO03PurOrders")
        .type("?POH:VENDCODE", "ACME")
        .click("?Insert")
        .type("?EditQuantity", "1")
        .type("?EditItem", "LONG-ITEM-NUMBER-OF-25-CH")
        .press(TabKey)
        .type("?EditDescription", "My own words")
        .focus("?EditItem")
        .press(TabKey)
        .inspect([&](Window&) { description = POD.DESCRIPTION.clip(); })
        .click("?Cancel");
    screen.expect_message("Discard the changes?").answer("&Yes");
    run_form(InsertRecord);
    EXPECT_EQ(description, "My own words");
}

TEST_F(DefaultsTest, VendorAndAddressFillTermsContactAndPhone) {
    std::vector<std::string> seen;
    // Records terms, contact, phone and address code each time it is called, so each stage of the
    // vendor entry can be compared below.
    auto note = [&](Window&) {
        seen.push_back(POH.TERMS.clip() + "|" + POH.CONTACT.clip() + "|" + POH.PHONE.clip() + "|" +
                       POH.ADDRESSCODE.clip());
    };
    // The stages are: ACME, then a typed contact kept because the vendor is left unchanged;
    // BOLTCO's own values with empty terms; ACME's address 002; and the unknown address 009, which
    // brings back ACME's own terms and contact and clears the code.
    screen.on("UpdatePO03PurOrders")
        .type("?POH:VENDCODE", "ACME")
        .type("?POH:CONTACT", "Someone Else")
        .focus("?POH:VENDCODE")
        .focus("?POH:REFERENCE")
        .inspect(note) // the vendor left unchanged: what was typed stays
        .type("?POH:VENDCODE", "BOLTCO")
        .focus("?POH:REFERENCE")
        .inspect(note) // another vendor: its values, no terms code
        .type("?POH:VENDCODE", "ACME")
        .type("?POH:ADDRESSCODE", "002")
        .focus("?POH:REFERENCE")
        .inspect(note) // the alternate address's terms and contact, the vendor's phone
        .type("?POH:ADDRESSCODE", "009")
        .focus("?POH:REFERENCE")
        .inspect(note)
        .click("?Cancel");
    // Only the address 009 raises this message.
    screen.expect_message("This Address Code not found for vendor.").answer("&OK");
    screen.expect_message("Discard the changes?").answer("&Yes");
    run_form(InsertRecord);
    // The terms appear clipped to 25 characters: "Net 30 days after the dat".
    EXPECT_THAT(seen,
                ::testing::ElementsAre("Net 30 days after the dat|Someone Else|5551234567|",
                                       "|Bea Bolt|5559876543|", "Cash on delivery|Road Runner|5551234567|002",
                                       "Net 30 days after the dat|Wile Coyote|5551234567|"));
    // The first message recorded is the address warning, and its caption must be "Warning".
    EXPECT_EQ(screen.messages().at(0).request.caption, "Warning");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
} // namespace entry::test
