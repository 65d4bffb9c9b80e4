// Quantities on order as the form's line edits move them: each case changes one line of a
// purchase order on file through the form and reads IN02INVITEM afterwards. Lines count with their
// open quantity (ordered less received); only what was saved counts.
#include "purchasing/entry/OnOrder.h"
#include "tests/purchasing/entry/EntryFixture.h"

#include <functional>

using namespace kov;

namespace entry::test {
namespace {

// The fixture adds a helper that sets an item's stored quantity on order at MAIN directly.
class OnOrderTest : public EntryTest {
protected:
    // Each case resets BOLT to 5 and NUT to 0 first, so the expected values in the table are
    // absolute.
    void reset_on_order(const char* item, const char* qty) {
        INI.Location = "MAIN";
        INI.ItemNumber = item;
        ASSERT_EQ(ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM), 0);
        INI.QtyOnOrder = num(qty);
        ASSERT_EQ(ACCESS.IN02INVITEM.UPDATE(), 0);
    }
};

struct Case {
    const char* name;
    // A line of "BOLT:5:3" orders 5 and has 3 received, leaving an open quantity of 2.
    const char* line; // "item:ordered:received" of line 1
    std::function<void(HeadlessSteps&)> steps;
    std::vector<const char*> answers; // message answers in order
    const char* bolt;                 // BOLT on order afterwards (5 before)
    const char* nut;                  // NUT on order afterwards (0 before)
};

// The expected totals follow from open quantities. For 5 ordered with 3 received, raised to 8, the
// open quantity goes from 2 to 5, so BOLT goes 5 - 2 + 5 = 8. For 5 with 7 received, raised to 9,
// the old open quantity counts as 0 and the new one is 2, so BOLT ends at 7. Cancel, a declined
// delete and Esc save nothing.
TEST_F(OnOrderTest, LineEditsMoveOnOrderByOpenQuantitiesWhenSaved) {
    const Case cases[] = {
        {"quantity 5 to 8, OK",
         "BOLT:5:0",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1).click("?Change").type("?EditQuantity", "8").click("?OK");
         },
         {},
         "8.00",
         "0.00"},
        {"quantity 5 to 8, Cancel",
         "BOLT:5:0",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1).click("?Change").type("?EditQuantity", "8").click("?Cancel");
         },
         {"&Yes"}, // "Discard the changes?"
         "5.00",
         "0.00"},
        {"item BOLT replaced by NUT",
         "BOLT:5:0",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1).click("?Change").type("?EditItem", "NUT").press(TabKey).click("?OK");
         },
         {},
         "0.00",
         "5.00"},
        {"partly received 5 (3 in) to 8",
         "BOLT:5:3",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1).click("?Change").type("?EditQuantity", "8").click("?OK");
         },
         {},
         "8.00",
         "0.00"},
        {"partly received line deleted",
         "BOLT:5:3",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1)
                 .click("?Delete")
                 .click("?Insert")
                 .type("?EditQuantity", "1")
                 .type("?EditItem", "NUT")
                 .press(TabKey)
                 .click("?OK");
         },
         {"&Yes"},
         "3.00",
         "1.00"},
        {"delete declined",
         "BOLT:5:0",
         [](HeadlessSteps& s) { s.pick_row("?List", 1).click("?Delete").click("?OK"); },
         {"&No"},
         "5.00",
         "0.00"},
        {"edit abandoned with Esc",
         "BOLT:5:0",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1).click("?Change").type("?EditQuantity", "9").press(EscKey).click("?OK");
         },
         {},
         "5.00",
         "0.00"},
        {"over-received line raised",
         "BOLT:5:7",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1).click("?Change").type("?EditQuantity", "9").click("?OK");
         },
         {},
         "7.00",
         "0.00"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Gives each case its own eight-character number: 00000301, 00000302, and so on.
        const std::string po = "0000030" + std::to_string(++n);
        reset_on_order("BOLT", "5");
        reset_on_order("NUT", "0");
        add_po("MAIN", po.c_str(), "N", {c.line});
        ASSERT_TRUE(read_po("MAIN", po.c_str()));
        // The case's lambda appends its steps to this script before the form runs.
        HeadlessSteps steps = screen.on("UpdatePO03PurOrders");
        c.steps(steps);
        // Queues the case's answers to the form's messages, in the order the messages are raised.
        for (const char* a : c.answers)
            screen.answer(a);
        // Opens the order read just above for change.
        run_form(ChangeRecord);
        EXPECT_EQ(on_order("MAIN", "BOLT"), c.bolt) << c.name;
        EXPECT_EQ(on_order("MAIN", "NUT"), c.nut) << c.name;
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Entries for the same location and item are merged, and an empty item is dropped. BOLT nets -2 +
// 0.5 = -1.5, so 5 becomes 3.50. NUT's -4 against 0 is stored as 0.
TEST_F(OnOrderTest, ApplyingTheQueueNeverStoresBelowZero) {
    OnOrderQueue q;
    q.add("MAIN", "NUT", num("-4"));
    q.add("MAIN", "BOLT", num("-2"));
    q.add("MAIN", "BOLT", num("0.5"));
    q.add("MAIN", "", num("3"));
    ASSERT_EQ(q.entries().size(), 2u);
    // BOLT comes first although NUT was added first, because entries are ordered by location and
    // item.
    EXPECT_EQ(q.entries()[0].ITEM.clip(), "BOLT") << "by location and item";
    ASSERT_EQ(q.apply(), 0);
    EXPECT_EQ(on_order("MAIN", "NUT"), "0.00");
    EXPECT_EQ(on_order("MAIN", "BOLT"), "3.50");
}

// open_on_order_changes() counts the entries of every live queue. Clearing one queue leaves the
// other queue's entry in place.
TEST_F(OnOrderTest, EachOpenFormHasItsOwnQueue) {
    OnOrderQueue a, b;
    a.add("MAIN", "BOLT", num("1"));
    b.add("EAST", "BOLT", num("2"));
    EXPECT_EQ(open_on_order_changes().size(), 2u);
    a.clear();
    ASSERT_EQ(b.entries().size(), 1u);
    EXPECT_EQ(b.entries()[0].LOCATION.clip(), "EAST");
}

} // namespace
} // namespace entry::test
