// Receipt entries whose result the purchase order cannot hold: a line's extended cost (by either
// close) and the PO's total. Each is refused at the entry with one message naming the field and
// its limit; the form stays open, and once the value is put right the receipt posts.
#include "platform/runtime/Window.h"
#include "tests/purchasing/inquiry/receipts/ReceiptFixture.h"

#include <functional>

using namespace kov;

namespace {

class ReceiptOverflowTest : public test::ReceiptTest {};

TEST_F(ReceiptOverflowTest, AnEntryWhoseResultWouldNotFitIsRefusedThereAndTheReceiptStillPosts) {
    const std::string most_ext = ": more than 999,999,999.9999, the most it can hold.";
    struct Case {
        const char* name;
        const char* ordered;
        const char* cost;
        std::function<void(HeadlessSteps&)> to_refusal;
        const char* field; // where the focus stays
        std::string message;
        std::function<void(HeadlessSteps&)> mend;
        const char* received; // on the line after the partial close
    } cases[] = {
        {"unit cost", "99999", "1", [](HeadlessSteps& s) { type_row(s, 1, "0", "99999"); }, "?EditCost",
         "Ext Cost would be 9,999,800,001.0000" + most_ext,
         [](HeadlessSteps& s) { s.type("?EditCost", "2").focus("?POH:FREIGHTAMT"); }, "0.00"},
        {"quantity received past what a closing line holds", "100", "9999999.9",
         [](HeadlessSteps& s) { type_row(s, 1, "101"); }, "?EditQtyReceived",
         "Ext Cost would be 1,009,999,989.9000" + most_ext,
         [](HeadlessSteps& s) { s.type("?EditQtyReceived", "100").focus("?POH:FREIGHTAMT"); }, "100.00"},
        {"freight", "100", "9999999.9",
         [](HeadlessSteps& s) { s.type("?POH:FREIGHTAMT", "100").focus("?POH:SALESTAXAMOUNT"); },
         "?POH:FREIGHTAMT",
         "Total would be 1,000,000,092.00: more than 999,999,999.99, the most it can hold.",
         [](HeadlessSteps& s) { s.type("?POH:FREIGHTAMT", "5").focus("?POH:SALESTAXAMOUNT"); }, "0.00"},
    };
    int po = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string number = "00000" + std::to_string(po++);
        add_header("O", number.c_str());
        add_line(1, "", c.ordered, "0", c.cost, "", NoDate, number.c_str());
        HeadlessDisplay display;
        ScopedDisplay scoped{display};
        HeadlessSteps steps = display.on("UpdatePO03PurOrdersToClose");
        c.to_refusal(steps);
        steps.inspect([&](Window& w) { EXPECT_EQ(w.focus(), w.number(c.field)); });
        c.mend(steps);
        steps.click("?PartialClose");
        display.expect_message(c.message).answer("&OK");
        EXPECT_EQ(receive(ChangeRecord, number.c_str()), RequestCompleted);
        EXPECT_EQ(header(number.c_str()).Status.clip(), "P");
        EXPECT_EQ(line(1, number.c_str()).QTYRECEIVED.num().to_string(2), c.received);
        EXPECT_TRUE(display.failures().empty()) << ::testing::PrintToString(display.failures());
    }
}

} // namespace

namespace {

// A receipt whose posting would take an item's inventory value past what it holds is refused at
// the save with a message naming the item and the value; nothing is written, the form stays.
TEST_F(ReceiptOverflowTest, APostingThatWouldNotFitTheItemIsRefusedAndWritesNothing) {
    add_header("O");
    add_item("BIG", "10", "10", "999999000", "99999900", "0");
    add_line(1, "BIG", "10", "0", "1000");
    const std::string before = written_state();
    screen.on("UpdatePO03PurOrdersToClose")
        .inspect([](Window&) {})
        .pick_row("?List", 1)
        .click("?Select")
        .type("?EditQtyReceived", "10")
        .focus("?POH:FREIGHTAMT")
        .click("?FullClose")
        .inspect([](Window& w) { EXPECT_TRUE(w.is_open()); })
        .click("?Cancel");
    screen
        .expect_message(
            "The inventory value of item BIG would be 1,000,009,000.00: more than 999,999,999.99, the most "
            "it can hold.")
        .answer("&OK");
    screen.expect_message("Discard the changes?").answer("&Yes"); // the refused receipt is dropped
    EXPECT_EQ(receive(), RequestCancelled);
    EXPECT_EQ(written_state(), before);
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
