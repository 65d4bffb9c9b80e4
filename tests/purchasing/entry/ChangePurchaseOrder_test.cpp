// Changing, deleting and moving through purchase orders on the form: the Rec'd column, the keys
// fixed on change, the status rule of OK, Prior and Next, Ctrl+H, and the delete with its
// on-order consequences.
#include "purchasing/entry/OnOrder.h"
#include "tests/purchasing/entry/EntryFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace kov;
using ::testing::ElementsAre;

namespace entry::test {
namespace {

// Adds nothing to EntryTest; each test builds its own orders on top of the shared company data.
class ChangeTest : public EntryTest {};

// A Q order shows the Rec'd column (column 2, width 39) and narrows column 5 from 142 to 103. An N
// order hides column 2 with width 0. In both cases vendor and location are read-only, vendor
// lookup is off, and the lines list takes the focus.
TEST_F(ChangeTest, RecdColumnShowsOnlyForPartlyReceivedOrdersAndKeysAreFixed) {
    add_po("MAIN", "00000201", "Q", {"BOLT:5:2"});
    add_po("MAIN", "00000202", "N", {"BOLT:5:0"});
    for (const char* po : {"00000201", "00000202"}) {
        const bool partial = std::string(po) == "00000201";
        ASSERT_TRUE(read_po("MAIN", po));
        screen.on("UpdatePO03PurOrders")
            .inspect([&](Window& w) {
                const int list = w.number("?List");
                EXPECT_EQ(w.column_width(list, 2), partial ? 39 : 0) << po;
                EXPECT_EQ(w.column_width(list, 5), partial ? 103 : 142) << po;
                EXPECT_EQ(w.caption(), "Modify Purchase Order");
                EXPECT_TRUE(w.control("?POH:VENDCODE").read_only);
                EXPECT_TRUE(w.control("?POH:LOCATION").read_only);
                EXPECT_FALSE(w.enabled(w.number("?LookupVendor")));
                EXPECT_EQ(w.focus(), list) << "the lines get the focus first";
            })
            .click("?OK");
        EXPECT_EQ(run_form(ChangeRecord), RequestCompleted);
        ASSERT_TRUE(read_po("MAIN", po));
        EXPECT_EQ(POH.Status.clip(), partial ? "Q" : "N") << "OK keeps a partial receipt's status";
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Changing a field of a printed (O) order and pressing OK stores it as N, so it must be printed
// again.
TEST_F(ChangeTest, OkMarksAPrintedOrderNotPrintedAgain) {
    add_po("MAIN", "00000203", "O", {"BOLT:5:0"});
    ASSERT_TRUE(read_po("MAIN", "00000203"));
    screen.on("UpdatePO03PurOrders").type("?POH:REFERENCE", "changed").click("?OK");
    EXPECT_EQ(run_form(ChangeRecord), RequestCompleted);
    ASSERT_TRUE(read_po("MAIN", "00000203"));
    EXPECT_EQ(POH.Status.clip(), "N");
    EXPECT_EQ(POH.REFERENCE.clip(), "changed");
}

// 00000212 is closed (C), so Next from 00000211 skips it and lands on 00000213 at EAST. Prior
// returns to 00000211.
TEST_F(ChangeTest, NextAndPriorSaveAndMoveOverOpenOrders) {
    add_po("MAIN", "00000211", "O", {"BOLT:1:0"});
    add_po("MAIN", "00000212", "C", {"BOLT:1:1"});
    add_po("EAST", "00000213", "O", {"BOLT:2:0"});
    ASSERT_TRUE(read_po("MAIN", "00000211"));
    std::vector<std::string> shown;
    auto note = [&](Window& w) {
        shown.push_back(POH.PONUMBER.clip() + ":" + std::to_string(w.row_count(w.number("?List"))) + ":" +
                        MOD.Status.clip());
    };
    screen.on("UpdatePO03PurOrders")
        .inspect(note)
        .type("?POH:REFERENCE", "first")
        .click("?Next")
        .inspect(note)
        .click("?Prior")
        .inspect(note)
        .click("?Cancel");
    run_form(ChangeRecord);
    // The first legend is empty because the form was run directly, not from the browse that fills
    // MOD.Status. Once Next has saved 00000211, its legend on return reads not printed, because
    // the save turned O into N.
    EXPECT_THAT(shown, ElementsAre("00000211:1:", "00000213:1:Open/PO has been printed",
                                   "00000211:1:Open/PO has not been printed"));
    ASSERT_TRUE(read_po("MAIN", "00000211"));
    EXPECT_EQ(POH.REFERENCE.clip(), "first");
    EXPECT_EQ(POH.Status.clip(), "N") << "Next and Prior save with the status rule";
    ASSERT_TRUE(read_po("EAST", "00000213"));
    EXPECT_EQ(POH.Status.clip(), "O") << "Prior on an order only looked at writes nothing";
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// OK and Next write an order only when something changed in the window: its header fields, or a
// row action that completed. An order only looked at keeps its stored status and totals (the
// fixture's headers carry a total of 0 that a write would recompute).
struct LookCase {
    const char* name;
    const char* status;
    std::function<void(HeadlessSteps&)> steps;
    const char* answer; // a message answer, or nullptr
    const char* status_after;
    bool written;
};

TEST_F(ChangeTest, OkAndNextWriteOnlyAnOrderThatChanged) {
    // The cases check that a change undone (typed then cleared), a delete declined and a row edit
    // left with Esc all count as no change. Partial statuses P and Q are kept both when unchanged
    // and when written.
    const LookCase cases[] = {
        {"OK, looked at", "O", [](HeadlessSteps& s) { s.click("?OK"); }, nullptr, "O", false},
        {"OK, looked at, partial", "P", [](HeadlessSteps& s) { s.click("?OK"); }, nullptr, "P", false},
        {"Next, looked at", "O", [](HeadlessSteps& s) { s.click("?Next").click("?Cancel"); }, nullptr, "O",
         false},
        {"OK, a field typed then put back", "O",
         [](HeadlessSteps& s) { s.type("?POH:REFERENCE", "x").type("?POH:REFERENCE", "").click("?OK"); },
         nullptr, "O", false},
        {"OK, a delete declined", "O",
         [](HeadlessSteps& s) { s.pick_row("?List", 1).click("?Delete").click("?OK"); }, "&No", "O", false},
        {"OK, a row edit abandoned", "O",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1).click("?Change").type("?EditQuantity", "9").press(EscKey).click("?OK");
         },
         nullptr, "O", false},
        {"OK, reference typed", "O", [](HeadlessSteps& s) { s.type("?POH:REFERENCE", "R1").click("?OK"); },
         nullptr, "N", true},
        {"Next, reference typed", "O",
         [](HeadlessSteps& s) { s.type("?POH:REFERENCE", "R1").click("?Next").click("?Cancel"); }, nullptr,
         "N", true},
        {"OK, a row changed", "O",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1).click("?Change").type("?EditQuantity", "3").click("?OK");
         },
         nullptr, "N", true},
        {"OK, a row changed, partial", "Q",
         [](HeadlessSteps& s) {
             s.pick_row("?List", 1).click("?Change").type("?EditQuantity", "3").click("?OK");
         },
         nullptr, "Q", true},
        {"OK, a row deleted", "O",
         [](HeadlessSteps& s) { s.pick_row("?List", 2).click("?Delete").click("?OK"); }, "&Yes", "N", true},
    };
    // Every case number (00000310 to 00000320) sorts before 00000399 under MAIN, so each Next
    // lands on this order. Since it is only looked at, it must end with O and a zero total.
    add_po("MAIN", "00000399", "O", {"BOLT:1:0"}); // where Next goes; only looked at there
    int n = 0;
    for (const LookCase& c : cases) {
        // n runs 0 to 10, giving numbers 00000310 to 00000320. Each case gets a fresh order, so no
        // case sees another case's write.
        const std::string number = "000003" + std::to_string(10 + n++);
        // The two lines cost 1 each and have quantities 5 and 2, so any write recomputes a
        // non-zero total.
        add_po("MAIN", number.c_str(), c.status, {"BOLT:5:0", "NUT:2:0"});
        ASSERT_TRUE(read_po("MAIN", number.c_str()));
        HeadlessSteps steps = screen.on("UpdatePO03PurOrders");
        c.steps(steps);
        // The answer is queued before the form runs, so it is ready for the delete confirmation
        // that the steps raise.
        if (c.answer) screen.answer(c.answer);
        run_form(ChangeRecord);
        ASSERT_TRUE(read_po("MAIN", number.c_str())) << c.name;
        EXPECT_EQ(POH.Status.clip(), c.status_after) << c.name;
        EXPECT_EQ(POH.TOTALCOST.num() != num("0"), c.written) << c.name;
    }
    ASSERT_TRUE(read_po("MAIN", "00000399"));
    EXPECT_EQ(POH.Status.clip(), "O");
    EXPECT_EQ(POH.TOTALCOST.num(), num("0"));
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// In View the OK button stays enabled but only closes the form, while Print is disabled. The zero
// total shows that nothing was written.
TEST_F(ChangeTest, InViewOkOnlyClosesTheForm) {
    add_po("MAIN", "00000251", "O", {"BOLT:5:0"});
    ASSERT_TRUE(read_po("MAIN", "00000251"));
    screen.on("UpdatePO03PurOrders")
        .inspect([](Window& w) {
            EXPECT_EQ(w.caption(), "View Record");
            EXPECT_TRUE(w.enabled(w.number("?OK")));
            EXPECT_FALSE(w.enabled(w.number("?Print")));
        })
        .click("?OK");
    EXPECT_EQ(run_form(ViewRecord), RequestCompleted);
    ASSERT_TRUE(read_po("MAIN", "00000251"));
    EXPECT_EQ(POH.Status.clip(), "O");
    EXPECT_EQ(POH.TOTALCOST.num(), num("0")) << "nothing written";
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Ctrl+H on 00000222 puts back the reference and buyer that were saved on 00000221 just before.
TEST_F(ChangeTest, CtrlHPutsBackTheLastSavedValue) {
    add_po("MAIN", "00000221", "N", {"BOLT:1:0"});
    add_po("MAIN", "00000222", "N", {"BOLT:1:0"});
    ASSERT_TRUE(read_po("MAIN", "00000221"));
    screen.on("UpdatePO03PurOrders").type("?POH:REFERENCE", "Job 42").type("?POH:BUYER", "SAM").click("?OK");
    run_form(ChangeRecord);
    ASSERT_TRUE(read_po("MAIN", "00000222"));
    screen.on("UpdatePO03PurOrders").press("?POH:REFERENCE", CtrlH).press("?POH:BUYER", CtrlH).click("?OK");
    run_form(ChangeRecord);
    ASSERT_TRUE(read_po("MAIN", "00000222"));
    EXPECT_EQ(POH.REFERENCE.clip(), "Job 42");
    EXPECT_EQ(POH.BUYER.clip(), "SAM");
}

// The first step saves EAST/00000300 so that Ctrl+H has a last saved order with a different
// location and vendor from 00000500.
TEST_F(ChangeTest, CtrlHLeavesTheFieldsTheFormFixedAlone) {
    // The last order saved on this thread: EAST/00000300 of ACME.
    add_po("EAST", "00000300", "N", {"BOLT:1:0"});
    add_po("MAIN", "00000500", "N", {"BOLT:2:0", "NUT:3:0"}, "BOLTCO");
    ASSERT_TRUE(read_po("EAST", "00000300"));
    screen.on("UpdatePO03PurOrders").type("?POH:REFERENCE", "first").click("?OK");
    ASSERT_EQ(run_form(ChangeRecord), RequestCompleted);

    // A change: number, vendor, address and location are read-only.
    ASSERT_TRUE(read_po("MAIN", "00000500"));
    // Ctrl+H is pressed on each read-only key field and on one editable field. Only the reference
    // takes the saved value, so vendor BOLTCO and both orders' lines stay as they were.
    screen.on("UpdatePO03PurOrders")
        .press("?POH:PONUMBER", CtrlH)
        .press("?POH:VENDCODE", CtrlH)
        .press("?POH:ADDRESSCODE", CtrlH)
        .press("?POH:LOCATION", CtrlH)
        .press("?POH:REFERENCE", CtrlH) // a field the person may change still takes it
        .click("?OK");
    ASSERT_EQ(run_form(ChangeRecord), RequestCompleted);
    ASSERT_TRUE(read_po("MAIN", "00000500"));
    EXPECT_EQ(POH.VENDCODE.clip(), "BOLTCO");
    EXPECT_EQ(POH.REFERENCE.clip(), "first");
    EXPECT_THAT(lines_of("MAIN", "00000500"), ElementsAre("BOLT:2", "NUT:3"));
    EXPECT_THAT(lines_of("EAST", "00000300"), ElementsAre("BOLT:1"));

    // A new order whose first line fixed its location.
    const std::string before = on_order("MAIN", "BOLT");
    // A line for BOLT is inserted first, which fixes the new order's location at MAIN. Ctrl+H on
    // location afterwards does not move it, so lines exist only under MAIN/00000999.
    screen.on("UpdatePO03PurOrders")
        .type("?POH:VENDCODE", "ACME")
        .click("?Insert")
        .type("?EditQuantity", "4")
        .type("?EditItem", "BOLT")
        .click("?POH:REFERENCE")
        .press("?POH:LOCATION", CtrlH)
        .click("?OK");
    ASSERT_EQ(run_form(InsertRecord), RequestCompleted);
    EXPECT_THAT(lines_of("MAIN", "00000999"), ElementsAre("BOLT:4"));
    EXPECT_TRUE(lines_of("EAST", "00000999").empty());
    // The on-order figure is taken just before the insert, so it rises by exactly the 4 ordered,
    // whatever the earlier steps did to it.
    EXPECT_EQ(on_order("MAIN", "BOLT"), (num(before.c_str()) + num("4")).to_string(2));
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Deleting the last of three rows moves the highlight to row 2, the new last row. Deleting row 1
// keeps the highlight on row 1, which is now NUT. In both cases Change and Delete stay enabled and
// the second delete removes the highlighted row, leaving BOLT in the first case and GEAR in the
// second.
TEST_F(ChangeTest, RowLeftHighlightedAfterALineDeleteCanBeChangedAndDeleted) {
    const struct {
        const char* po;
        int deleted; // the row deleted first; the row then highlighted is deleted next
        int highlighted;
        const char* left;
    } cases[] = {{"00000240", 3, 2, "BOLT:1"}, {"00000241", 1, 1, "GEAR:3"}};
    // expected is bound to the highlighted field, which avoids a clash with the local highlighted
    // that the inspect fills.
    for (const auto& [po, deleted, expected, left] : cases) {
        add_po("MAIN", po, "N", {"BOLT:1:0", "NUT:2:0", "GEAR:3:0"});
        ASSERT_TRUE(read_po("MAIN", po));
        int highlighted = 0;
        bool change = false, remove = false;
        screen.on("UpdatePO03PurOrders")
            .pick_row("?List", deleted)
            .click("?Delete")
            .inspect([&](Window& w) {
                highlighted = w.selection(w.number("?List"));
                change = w.enabled(w.number("?Change"));
                remove = w.enabled(w.number("?Delete"));
            })
            .click("?Delete")
            .click("?OK");
        screen.expect_message("Are you sure that you want to delete this row?").answer("&Yes");
        screen.expect_message("Are you sure that you want to delete this row?").answer("&Yes");
        EXPECT_EQ(run_form(ChangeRecord), RequestCompleted) << po;
        EXPECT_EQ(highlighted, expected) << po;
        EXPECT_TRUE(change) << po;
        EXPECT_TRUE(remove) << po;
        EXPECT_THAT(lines_of("MAIN", po), ElementsAre(left));
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// NUT's on-order is raised to 10 so that its open quantity (6 ordered − 2 received = 4) can be
// seen being taken off. BOLT keeps the fixture's 5 and loses its open 4, leaving 1.
TEST_F(ChangeTest, DeleteAsksFirstAndLowersOnOrderByOpenQuantities) {
    add_po("MAIN", "00000231", "N", {"BOLT:4:0", "NUT:6:2"});
    INI.Location = "MAIN";
    INI.ItemNumber = "NUT";
    // The NUT record is fetched first so that UPDATE rewrites that record with the new quantity on
    // order.
    ASSERT_EQ(ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM), 0);
    INI.QtyOnOrder = num("10");
    ASSERT_EQ(ACCESS.IN02INVITEM.UPDATE(), 0);
    // The first pass answers No and the order must survive it to be read again. Only the second
    // pass, answering Yes, deletes the header and its lines.
    for (const char* answer : {"&No", "&Yes"}) {
        ASSERT_TRUE(read_po("MAIN", "00000231"));
        screen.on("UpdatePO03PurOrders")
            .inspect([](Window& w) { EXPECT_EQ(w.row_count(w.number("?List")), 2); })
            .click("?OK")
            .click("?Cancel");
        screen.expect_message("Are you sure you want to delete this record?").answer(answer);
        run_form(DeleteRecord);
    }
    EXPECT_FALSE(read_po("MAIN", "00000231"));
    EXPECT_TRUE(lines_of("MAIN", "00000231").empty());
    EXPECT_EQ(on_order("MAIN", "BOLT"), "1.00");
    EXPECT_EQ(on_order("MAIN", "NUT"), "6.00") << "10 less the open 4";
}

} // namespace
} // namespace entry::test
