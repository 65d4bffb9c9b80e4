// A new purchase order entered by keyboard: the defaults primed, the vendor's terms, contact and
// phone, lines defaulted from the PO item or the inventory item, totals, the save with its
// number and the quantities on order.
#include "tests/purchasing/entry/EntryFixture.h"

#include <gmock/gmock.h>

using namespace kov;
using ::testing::ElementsAre;

namespace entry::test {
namespace {

// The fixture adds nothing to the shared entry setup.
class NewPurchaseOrderTest : public EntryTest {};

// The test enters a whole order by keyboard, then checks the saved header and lines, the advanced
// counter and the quantities on order.
TEST_F(NewPurchaseOrderTest, KeyboardEntrySavesHeaderLinesCounterAndOnOrder) {
    // Taken once, so the header date and each line's due date are compared against the same day.
    const DayNumber today = kov::today();
    screen.on("UpdatePO03PurOrders")
        .inspect([&](Window& w) {
            EXPECT_EQ(w.caption(), "Enter Purchase Order");
            // A new order shows the company's next number before the save. After the save the
            // counter moves to 00001000.
            EXPECT_EQ(POH.PONUMBER.clip(), "00000999");
            EXPECT_EQ(POH.BUYER.clip(), "PAT BUYER");
            EXPECT_EQ(POH.VIA.clip(), "UPS GROUND");
            EXPECT_EQ(POH.FOB.clip(), "DESTINATION");
            EXPECT_EQ(POH.DATE.value(), today);
            EXPECT_EQ(POH.SALESTAXRATE.num().to_string(4), "6.2500");
            EXPECT_EQ(POH.LOCATION.clip(), "MAIN");
            EXPECT_EQ(POH.SHIPTONAME.clip(), "Main Warehouse");
            EXPECT_EQ(POH.CITY.clip(), "Springfield");
            EXPECT_EQ(w.screen_text(w.number("?POCO:LABEL")), "SHIP FOB");
            // On a new order the Prior button is disabled.
            EXPECT_FALSE(w.enabled(w.number("?Prior")));
        })
        .type("?POH:VENDCODE", "ACME")
        .focus("?POH:REFERENCE")
        .inspect([](Window& w) {
            // str() keeps the full 25 characters without clipping. Here the value exactly fills
            // the field.
            EXPECT_EQ(POH.TERMS.str(), "Net 30 days after the dat") << "25 characters of the description";
            EXPECT_EQ(POH.CONTACT.clip(), "Wile Coyote");
            EXPECT_EQ(POH.PHONE.clip(), "5551234567");
            EXPECT_EQ(w.screen_text(w.number("?LOC:VENDORADDR3")), "Tucson, AZ 85701");
        })
        .click("?Insert")
        .type("?EditQuantity", "10")
        .type("?EditItem", "BOLT")
        .press(TabKey)
        .inspect([&](Window&) {
            EXPECT_EQ(POD.DESCRIPTION.clip(), "Acme hex bolt");
            EXPECT_EQ(POD.VENDORITEM.clip(), "AC-BOLT");
            EXPECT_EQ(POD.UOM.clip(), "EA");
            EXPECT_EQ(POD.COST.num().to_string(2), "1.05");
            EXPECT_EQ(POD.DATE.value(), today + 7);
        })
        .click("?Insert")
        .type("?EditQuantity", "4")
        .type("?EditItem", "WASHER")
        .press(TabKey)
        .type("?POH:FREIGHTAMT", "10")
        .focus("?POH:REFERENCE")
        .inspect([](Window& w) {
            // The subtotal is BOLT 10 × 1.05 = 10.50 plus WASHER 4 × 0.05 = 0.20, giving 10.70.
            EXPECT_EQ(w.screen_text(w.number("?LOC:TOTALEXTCOST")).find("10.70") != std::string::npos, true)
                << w.screen_text(w.number("?LOC:TOTALEXTCOST"));
            // Tax is 6.25% of the 10.70 subtotal, or 0.66875, which rounds to 0.67. The freight is
            // not taxed.
            EXPECT_EQ(POH.SALESTAXAMOUNT.num().to_string(2), "0.67");
            // The total is 10.70 + 0.67 tax + 10 freight = 21.37.
            EXPECT_EQ(POH.TOTALCOST.num().to_string(2), "21.37");
        })
        .click("?OK");
    // WASHER has no PO item for ACME, so the save is preceded by this warning.
    screen.expect_message("PO item not on file for this vendor.").answer("&OK");
    EXPECT_EQ(run_form(InsertRecord), RequestCompleted);

    ASSERT_TRUE(read_po("MAIN", "00000999"));
    EXPECT_EQ(POH.Status.clip(), "N");
    EXPECT_EQ(POH.TOTALCOST.num().to_string(2), "21.37");
    EXPECT_EQ(POH.CONTACT.clip(), "Wile Coyote");
    EXPECT_THAT(lines_of("MAIN", "00000999"), ElementsAre("BOLT:10", "WASHER:4"));
    POD.Location = "MAIN";
    POD.PONumber = "00000999";
    POD.LINE = 2;
    ASSERT_EQ(ACCESS.PO04PODetail.TRYFETCH(POD.PKLOCPOLINE), 0);
    EXPECT_EQ(POD.DESCRIPTION.clip(), "Flat washer");
    EXPECT_EQ(POD.UOM.clip(), "");
    EXPECT_EQ(POD.COST.num().to_string(2), "0.05") << "average costing: the item's last cost";
    EXPECT_EQ(POD.VendCode.clip(), "ACME");
    // The counter is one past the number just used.
    EXPECT_EQ(next_number(), "00001000");
    // BOLT's total includes the 10 just ordered, and WASHER's the 4.
    EXPECT_EQ(on_order("MAIN", "BOLT"), "15.00");
    EXPECT_EQ(on_order("MAIN", "WASHER"), "4.00");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
} // namespace entry::test
