// Entries whose result the order cannot hold: a line's extended cost (13 digits, 4 places), the
// subtotal, the sales tax and the total (11 digits, 2 places). Each is refused at the entry that
// caused it with one message naming the field and its limit; the form stays open, the focus
// stays on the entry, and once the value is put right the order saves with everything typed.
#include "platform/runtime/DecimalFit.h"
#include "platform/runtime/Picture.h"
#include "resources/purchasing/UpdatePO03PurOrders.h"
#include "resources/purchasing/UpdatePO03PurOrdersForInquiry.h"
#include "resources/purchasing/UpdatePO03PurOrdersToClose.h"
#include "tests/purchasing/entry/EntryFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace kov;
using ::testing::ElementsAre;

namespace entry::test {
namespace {

class OverflowTest : public EntryTest {
protected:
    OverflowTest() {
        // PRESS: a PO item of ACME whose first cost is 99,999.
        add_item("MAIN", "PRESS", "Hydraulic press", "0", "0", "0");
        add_po_item("MAIN", "PRESS", 1, "ACME", "AC-PRESS", "Acme hydraulic press", "99999", "0", "EA", 5);
        // SPRING: nearly as much on order as an item can hold.
        add_item("MAIN", "SPRING", "Coil spring", "9999990", "0.50", "0.50");
        add_po_item("MAIN", "SPRING", 1, "ACME", "AC-SPRING", "Acme coil spring", "0.50", "0", "EA", 1);
    }
};

using Steps = std::function<HeadlessSteps&(HeadlessSteps&)>;

// A new order for ACME without sales tax, one line of `qty` x `cost` of an item in neither file.
HeadlessSteps& line(HeadlessSteps& s, const char* qty, const char* cost) {
    return s.click("?Insert")
        .type("?EditQuantity", qty)
        .type("?EditItem", "PLAIN")
        .type("?EditCost", cost)
        .press(TabKey);
}

TEST_F(OverflowTest, AnEntryWhoseResultWouldNotFitIsRefusedThereAndNothingIsLost) {
    const std::string most_ext = ": more than 999,999,999.9999, the most it can hold.";
    const std::string most_total = ": more than 999,999,999.99, the most it can hold.";
    struct Case {
        const char* name;
        Steps to_refusal;  // from the header with the vendor typed and the tax rate 0
        const char* field; // where the focus stays
        std::string message;
        Steps mend;                     // puts the value right and leaves the entry
        std::vector<std::string> saved; // the lines on file after OK
    } cases[] = {
        {"quantity on order of the item, at OK",
         [](HeadlessSteps& s) -> HeadlessSteps& {
             return s.click("?Insert")
                 .type("?EditQuantity", "20")
                 .type("?EditItem", "SPRING")
                 .focus("?POH:REFERENCE")
                 .click("?OK");
         },
         "?List",
         "The quantity on order of item SPRING would be 10,000,010.0000: more than 9,999,999.9999, the most "
         "it "
         "can hold.",
         [](HeadlessSteps& s) -> HeadlessSteps& {
             return s.pick_row("?List", 1)
                 .click("?Change")
                 .type("?EditQuantity", "3")
                 .focus("?POH:REFERENCE");
         },
         {"SPRING:3"}},
        {"cost",
         [](HeadlessSteps& s) -> HeadlessSteps& { return line(s, "99999", "99999"); },
         "?EditCost",
         "Ext Cost would be 9,999,800,001.0000" + most_ext,
         [](HeadlessSteps& s) -> HeadlessSteps& { return s.type("?EditCost", "10").press(TabKey); },
         {"PLAIN:99999"}},
        {"cost, then Esc drops the row",
         [](HeadlessSteps& s) -> HeadlessSteps& { return line(s, "99999", "99999"); },
         "?EditCost",
         "Ext Cost would be 9,999,800,001.0000" + most_ext,
         [](HeadlessSteps& s) -> HeadlessSteps& { return line(s.press(EscKey), "2", "5"); },
         {"PLAIN:2"}},
        {"quantity",
         [](HeadlessSteps& s) -> HeadlessSteps& {
             return line(s, "1", "99999")
                 .pick_row("?List", 1)
                 .click("?Change")
                 .type("?EditQuantity", "99999")
                 .press(TabKey);
         },
         "?EditQuantity",
         "Ext Cost would be 9,999,800,001.0000" + most_ext,
         [](HeadlessSteps& s) -> HeadlessSteps& {
             return s.type("?EditQuantity", "3").focus("?POH:REFERENCE");
         },
         {"PLAIN:3"}},
        {"item whose default cost is applied",
         [](HeadlessSteps& s) -> HeadlessSteps& {
             return s.click("?Insert")
                 .type("?EditQuantity", "99999")
                 .type("?EditItem", "PRESS")
                 .press(TabKey);
         },
         "?EditItem",
         "Ext Cost would be 9,999,800,001.0000" + most_ext,
         [](HeadlessSteps& s) -> HeadlessSteps& {
             return s.type("?EditItem", "BOLT").focus("?POH:REFERENCE");
         },
         {"BOLT:99999"}},
        {"second line past the subtotal",
         [](HeadlessSteps& s) -> HeadlessSteps& { return line(line(s, "60000", "10000"), "60000", "10000"); },
         "?EditCost",
         "Subtotal would be 1,200,000,000.0000" + most_ext,
         [](HeadlessSteps& s) -> HeadlessSteps& { return s.type("?EditCost", "1").press(TabKey); },
         {"PLAIN:60000", "PLAIN:60000"}},
        {"freight",
         [](HeadlessSteps& s) -> HeadlessSteps& {
             return line(s, "99999", "9999").type("?POH:FREIGHTAMT", "200000").press(TabKey);
         },
         "?POH:FREIGHTAMT",
         "Total would be 1,000,090,001.00" + most_total,
         [](HeadlessSteps& s) -> HeadlessSteps& { return s.type("?POH:FREIGHTAMT", "25").press(TabKey); },
         {"PLAIN:99999"}},
        {"tax rate",
         [](HeadlessSteps& s) -> HeadlessSteps& {
             return line(s, "99999", "9999").type("?POH:SALESTAXRATE", "6.25").press(TabKey);
         },
         "?POH:SALESTAXRATE",
         "Total would be 1,062,383,126.06" + most_total,
         [](HeadlessSteps& s) -> HeadlessSteps& { return s.type("?POH:SALESTAXRATE", "0").press(TabKey); },
         {"PLAIN:99999"}},
    };
    int number = 999;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDisplay display;
        ScopedDisplay scoped{display};
        HeadlessSteps steps = display.on("UpdatePO03PurOrders");
        steps.type("?POH:VENDCODE", "ACME").type("?POH:SALESTAXRATE", "0").focus("?POH:REFERENCE");
        c.to_refusal(steps).inspect([&](Window& w) { EXPECT_EQ(w.focus(), w.number(c.field)); });
        c.mend(steps).click("?OK");
        display.expect_message(c.message).answer("&OK");
        EXPECT_EQ(run_form(InsertRecord), RequestCompleted);
        std::string po = std::to_string(number++);
        po.insert(0, 8 - po.size(), '0');
        EXPECT_EQ(lines_of("MAIN", po.c_str()), c.saved);
        EXPECT_TRUE(display.failures().empty()) << ::testing::PrintToString(display.failures());
    }
}

} // namespace
} // namespace entry::test

namespace entry::test {
namespace {

// The Ext Cost columns show every extended cost a line can hold, not a row of '#'.
TEST_F(OverflowTest, TheExtCostColumnShowsEveryValueALineCanHold) {
    const std::pair<const char*, const WindowDecl*> forms[] = {
        {"UpdatePO03PurOrders", &entry::UpdatePO03PurOrdersWindow()},
        {"UpdatePO03PurOrdersForInquiry", &inquiry::UpdatePO03PurOrdersForInquiryWindow()},
        {"UpdatePO03PurOrdersToClose", &receipts::UpdatePO03PurOrdersToCloseWindow()},
    };
    for (const auto& [form, window] : forms) {
        SCOPED_TRACE(form);
        const WindowDecl& decl = *window;
        const ListColumn* ext = nullptr;
        for (const ControlDecl& c : decl.controls)
            if (c.id == "?List")
                for (const ListColumn& col : c.format.columns)
                    if (col.heading == "Ext Cost") ext = &col;
        ASSERT_NE(ext, nullptr);
        const Num largest = largest_decimal(13, 4);
        for (const Num& v : {largest, -largest})
            EXPECT_EQ(format(Value(v), ext->picture).find('#'), std::string::npos) << v.to_string();
    }
    // Typed lines show their extended cost in the list as they are entered.
    screen.on("UpdatePO03PurOrders")
        .type("?POH:VENDCODE", "ACME")
        .type("?POH:SALESTAXRATE", "0")
        .focus("?POH:REFERENCE")
        .click("?Insert")
        .type("?EditQuantity", "100")
        .type("?EditCost", "999999")
        .focus("?POH:REFERENCE")
        .click("?Insert")
        .type("?EditQuantity", "-1000")
        .type("?EditCost", "999999.9999")
        .focus("?POH:REFERENCE")
        .inspect([](Window& w) {
            for (const char* total : {"?LOC:TOTALEXTCOST", "?POH:SALESTAXAMOUNT", "?POH:TOTALCOST"})
                EXPECT_EQ(w.screen_text(w.number(total)).find('#'), std::string::npos) << total;
        })
        .click("?Cancel");
    run_form(InsertRecord);
    const ControlSnapshot* list = screen.window("UpdatePO03PurOrders")->find("?List");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows.size(), 2u);
    auto shown = [&](int row) {
        const std::string& t = list->rows[static_cast<std::size_t>(row)][9].text;
        return t.substr(t.find_first_not_of(' '));
    };
    EXPECT_EQ(shown(0), "99,999,900.00");
    EXPECT_EQ(shown(1), "-999,999,999.90");
}

} // namespace
} // namespace entry::test
