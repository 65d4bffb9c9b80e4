// A new purchase order whose save fails at each step of the transaction leaves no trace: no
// header, no line, the items' quantities on order and the company counter as they were; the form
// stays open and a later OK saves it whole.
#include "tests/purchasing/entry/EntryFixture.h"

#include <gmock/gmock.h>

#include <cstdio>

using namespace kov;
using ::testing::ElementsAre;

namespace entry::test {
namespace {

class SaveFailureTest : public EntryTest {};

// Each case injects a fault at one step of a new order's save, checks that nothing was stored, and
// then lets a second OK save the order whole.
TEST_F(SaveFailureTest, EachFailingStepLeavesNothingAndTheRetrySavesWhole) {
    const struct {
        const char* file;
        FaultOperation operation;
    } faults[] = {
        {"PO03POHEADER", FaultOperation::Insert}, {"PO01POCompany", FaultOperation::Update},
        {"PO04PODetail", FaultOperation::Insert}, {"IN02INVITEM", FaultOperation::Update},
        {"PO03POHEADER", FaultOperation::Commit},
    };
    // Formats a number as eight zero-padded digits; for example, 1001 gives "00001001".
    auto number = [](int i) {
        char text[16];
        std::snprintf(text, sizeof text, "%08d", i);
        return std::string(text);
    };
    int n = 0;
    for (const auto& f : faults) {
        // n++ means each case expects the next number; the first case uses 00000999 and each
        // successful retry moves the counter on by one.
        const std::string po = number(999 + n++);
        const long long before_headers = headers(), before_lines = detail_lines();
        bool nothing_after_failure = false;
        screen.on("UpdatePO03PurOrders")
            .type("?POH:VENDCODE", "ACME")
            .click("?Insert")
            .type("?EditQuantity", "3")
            .type("?EditItem", "BOLT")
            .press(TabKey)
            .inspect([&](Window&) { inject_fault(f.file, f.operation, 90); })
            .click("?OK")
            .inspect([&](Window& w) {
                // After the increment, n - 1 is the number of orders saved so far, each adding 3
                // BOLT to the starting 5. For example, in the third case the expected value is 5 +
                // 6 = 11.00.
                nothing_after_failure = w.is_open() && headers() == before_headers &&
                                        detail_lines() == before_lines && next_number() == po &&
                                        on_order("MAIN", "BOLT") == std::to_string(5 + 3 * (n - 1)) + ".00";
                EXPECT_EQ(POH.PONUMBER.clip(), po) << "the number shown is kept for the retry";
            })
            .click("?OK");
        EXPECT_EQ(run_form(InsertRecord), RequestCompleted) << f.file;
        EXPECT_TRUE(nothing_after_failure) << f.file;
        EXPECT_THAT(lines_of("MAIN", po.c_str()), ElementsAre("BOLT:3")) << f.file;
        // After the retry, this case's 3 are counted once: 5 + 3n.
        EXPECT_EQ(on_order("MAIN", "BOLT"), std::to_string(5 + 3 * n) + ".00") << f.file;
        EXPECT_EQ(next_number(), number(999 + n)) << f.file;
    }
}

TEST_F(SaveFailureTest, ANewOrderWithoutVendorOrLinesIsNotSaved) {
    // The first OK has no vendor and the second has no lines; each is refused with a message, and
    // Cancel then asks to discard the changes.
    screen.on("UpdatePO03PurOrders")
        .click("?OK")
        .inspect([](Window& w) { EXPECT_EQ(w.focus(), w.number("?POH:VENDCODE")); })
        .type("?POH:VENDCODE", "ACME")
        .click("?OK")
        .click("?Cancel");
    screen.expect_message("A purchase order needs a vendor.").answer("&OK");
    screen.expect_message("You must have one or more items!").answer("&OK");
    screen.expect_message("Discard the changes?").answer("&Yes");
    EXPECT_EQ(run_form(InsertRecord), RequestCancelled);
    EXPECT_EQ(headers(), 0);
    // Nothing was saved, so the company counter still offers 00000999.
    EXPECT_EQ(next_number(), "00000999");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

TEST_F(SaveFailureTest, ANumberTakenMeanwhileIsSkippedAndTheUserIsTold) {
    screen.on("UpdatePO03PurOrders")
        .inspect([](Window&) {
            // Another station saved 00000999 and 00001000 after this form opened.
            add_po("EAST", "00000999", "N", {});
            add_po("MAIN", "00001000", "N", {});
            ACCESS.PO01POCompany.TRYFETCHFIRST();
            // The counter is left at 00001000 although MAIN already holds 00001000, so the save
            // must also move past that number.
            POCO.NextPONumber = "00001000";
            ACCESS.PO01POCompany.UPDATE();
        })
        .type("?POH:VENDCODE", "ACME")
        .click("?Insert")
        .type("?EditQuantity", "1")
        .type("?EditItem", "NUT")
        .press(TabKey)
        .click("?OK");
    screen
        .expect_message("PO number 00000999 was taken by another station meanwhile.|"
                        "This purchase order was saved as PO number 00001001.")
        .answer("&OK");
    // The order is stored as 00001001 with its one line, and the counter moves on to 00001002.
    EXPECT_EQ(run_form(InsertRecord), RequestCompleted);
    EXPECT_THAT(lines_of("MAIN", "00001001"), ElementsAre("NUT:1"));
    EXPECT_EQ(next_number(), "00001002");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
} // namespace entry::test
