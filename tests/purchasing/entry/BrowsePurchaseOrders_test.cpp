// The purchase-order browse: what each tab lists, the banding, the status text handed to the
// form, and Void from the list with its refusals.
#include "purchasing/entry/BrowsePO03PurchaseOrders.h"
#include "tests/purchasing/entry/EntryFixture.h"

#include <gmock/gmock.h>

using namespace kov;
using ::testing::ElementsAre;

namespace entry::test {
namespace {

// Six orders, one for each status N, O, Q, P, C and V. Only 00000102 is at EAST and from BOLTCO,
// which lets the vendor and date tabs order it differently from the number tab.
class BrowseTest : public EntryTest {
protected:
    BrowseTest() {
        add_po("MAIN", "00000101", "N", {"BOLT:5:0"});
        add_po("EAST", "00000102", "O", {"BOLT:2:0"}, "BOLTCO");
        add_po("MAIN", "00000103", "Q", {"NUT:4:1"});
        add_po("MAIN", "00000104", "P", {"NUT:1:0"});
        add_po("MAIN", "00000105", "C", {"NUT:1:1"});
        add_po("MAIN", "00000106", "V", {"NUT:1:0"});
    }
    // "PO number|status text" of every row the list shows.
    static std::vector<std::string> rows(Window& w) {
        std::vector<std::string> out;
        const WindowSnapshot s = w.snapshot();
        for (const auto& row : s.find("?Browse:1")->rows)
            out.push_back(row[1].text.substr(0, 8) + "|" + std::string(kov::clip(row[6].text)));
        return out;
    }
};

// Tabs 1 and 2 list only N and O. Tab 4 also lists Q and P. No tab lists C or V. The legends map N
// and O to Open not printed and printed, and Q and P to Partial Receipt not printed and printed.
TEST_F(BrowseTest, TabsListOpenOrdersAndAllOpenAddsPartlyReceived) {
    std::vector<std::string> by_number, by_vendor, all_open;
    screen.on("BrowsePO03PurchaseOrders")
        .inspect([&](Window& w) {
            by_number = rows(w);
            EXPECT_EQ(w.caption(), "Enter/Modify Purchase Orders");
        })
        .select_tab("?CurrentTab", 2)
        .inspect([&](Window& w) { by_vendor = rows(w); })
        .select_tab("?CurrentTab", 4)
        .inspect([&](Window& w) { all_open = rows(w); })
        .click("?Close");
    BrowsePO03PurchaseOrders();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_THAT(by_number,
                ElementsAre("00000101|Open/PO has not been printed", "00000102|Open/PO has been printed"));
    EXPECT_THAT(by_vendor,
                ElementsAre("00000101|Open/PO has not been printed", "00000102|Open/PO has been printed"));
    EXPECT_THAT(all_open,
                ElementsAre("00000101|Open/PO has not been printed", "00000102|Open/PO has been printed",
                            "00000103|Partial Receipt/PO has not been printed",
                            "00000104|Partial Receipt/PO has been printed"));
    // The headless screen records each scripted step that it could not carry out, so an empty list
    // means every click, tab and inspect took place.
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Of the two rows on tab 1, the first has no background and the second has the band colour in both
// the first and the last checked column, so the band covers the whole row.
TEST_F(BrowseTest, EvenRowsAreBandedAndInsertShowsNewPurchaseOrderOnTheForm) {
    std::string status_on_form;
    screen.on("BrowsePO03PurchaseOrders")
        .inspect([&](Window& w) {
            const WindowSnapshot s = w.snapshot();
            const auto& r = s.find("?Browse:1")->rows;
            ASSERT_EQ(r.size(), 2u);
            EXPECT_EQ(r[0][0].background, ColourNone);
            EXPECT_EQ(r[1][0].background, Colour(0xF3F2EB));
            EXPECT_EQ(r[1][6].background, Colour(0xF3F2EB));
        })
        .click("?Insert")
        .click("?Close");
    // The form's status text is read from MOD.Status, which the browse sets before it opens the
    // form for an insert.
    screen.on("UpdatePO03PurOrders")
        .inspect([&](Window&) { status_on_form = MOD.Status.clip(); })
        .click("?Cancel");
    BrowsePO03PurchaseOrders();
    EXPECT_EQ(status_on_form, "New Purchase Order");
    // Cancelling the insert leaves six headers and leaves the company's next number at 00000999,
    // so no number is taken until an order is written.
    EXPECT_EQ(headers(), 6) << "a cancelled insert writes nothing";
    EXPECT_EQ(next_number(), "00000999");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// The rows are picked out of order (1, 3, 2, 4), so each legend on the form can only match if it
// comes from the picked row and not from the position of the last row loaded.
TEST_F(BrowseTest, ChangeShowsTheSelectedRowsStatusOnTheForm) {
    // Each row picked, then Change: the form shows that row's legend, not the last row built.
    std::vector<std::string> shown;
    auto steps = screen.on("BrowsePO03PurchaseOrders");
    steps.select_tab("?CurrentTab", 4);
    for (int row : {1, 3, 2, 4})
        steps.pick_row("?Browse:1", row).click("?Change");
    steps.click("?Close");
    for (int i = 0; i < 4; ++i)
        screen.on("UpdatePO03PurOrders")
            .inspect([&](Window& w) { shown.push_back(w.screen_text(w.number("?MOD:Status"))); })
            .click("?Cancel");
    BrowsePO03PurchaseOrders();
    EXPECT_THAT(shown, ElementsAre("Open/PO has not been printed", "Partial Receipt/PO has not been printed",
                                   "Open/PO has been printed", "Partial Receipt/PO has been printed"));
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// The form opened from a tab steps with Next through what that tab lists, in its order.
TEST_F(BrowseTest, NextOnTheFormFollowsTheTabItWasOpenedFrom) {
    // Each case opens the form on row 1 of a tab and presses Next three times. On the last row
    // Next stays where it is, so the number repeats.
    const struct {
        int tab;
        std::vector<std::string> reached; // from row 1, then three Next
    } cases[] = {
        {1, {"00000101", "00000102", "00000102", "00000102"}},
        {2, {"00000101", "00000102", "00000102", "00000102"}},
        {3, {"00000102", "00000101", "00000101", "00000101"}}, // one date: by location
        {4, {"00000101", "00000102", "00000103", "00000104"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> reached;
        screen.on("BrowsePO03PurchaseOrders")
            .select_tab("?CurrentTab", c.tab)
            .pick_row("?Browse:1", 1)
            .click("?Change")
            .click("?Close");
        auto note = [&](Window&) { reached.push_back(POH.PONUMBER.clip()); };
        screen.on("UpdatePO03PurOrders")
            .inspect(note)
            .click("?Next")
            .inspect(note)
            .click("?Next")
            .inspect(note)
            .click("?Next")
            .inspect(note)
            .click("?Cancel");
        BrowsePO03PurchaseOrders();
        EXPECT_EQ(reached, c.reached) << "tab " << c.tab;
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Void is pressed twice on 00000101: the first prompt is answered No and the second Yes. Tab 4
// then lists 102, 103 and 104, so row 2 there is the partly received 00000103, which is refused
// with an Invalid message.
TEST_F(BrowseTest, VoidAsksThenLowersOnOrderAndTheOrderLeavesTheList) {
    std::vector<std::string> after;
    screen.on("BrowsePO03PurchaseOrders")
        .pick_row("?Browse:1", 1)
        .click("?Void")
        .click("?Void")
        .inspect([&](Window& w) { after = rows(w); })
        .select_tab("?CurrentTab", 4)
        .pick_row("?Browse:1", 2)
        .click("?Void")
        .click("?Close");
    screen.expect_message("Are You Sure You Want to Void 00000101?").answer("&No");
    screen.expect_message("Are You Sure You Want to Void 00000101?").answer("&Yes");
    screen.expect_message("Partial Receipt PO's Cannot Be Voided.").answer("&OK");
    BrowsePO03PurchaseOrders();
    EXPECT_THAT(after, ElementsAre("00000102|Open/PO has been printed"));
    ASSERT_TRUE(read_po("MAIN", "00000101"));
    EXPECT_EQ(POH.Status.clip(), "V");
    // BOLT at MAIN starts at 5 on order, and the voided line has 5 ordered and 0 received, so 5 −
    // 5 leaves 0.00.
    EXPECT_EQ(on_order("MAIN", "BOLT"), "0.00") << "5 on order less the line's open 5";
    ASSERT_TRUE(read_po("MAIN", "00000103"));
    EXPECT_EQ(POH.Status.clip(), "Q");
    // messages()[1] is the second Confirm prompt, so index 2 is the refusal.
    EXPECT_EQ(screen.messages()[0].request.caption, "Confirm");
    EXPECT_EQ(screen.messages()[2].request.caption, "Invalid");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
} // namespace entry::test
