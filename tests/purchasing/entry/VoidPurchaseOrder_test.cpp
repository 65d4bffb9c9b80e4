// VOIDTHEPO03PURCHASEORDER on its own: the question, the refusals of what is no longer open, the
// on-order quantities by open quantity, and a second void that changes nothing.
#include "purchasing/entry/VOIDTHEPO03PURCHASEORDER.h"
#include "tests/purchasing/entry/EntryFixture.h"

using namespace kov;

namespace entry::test {
namespace {

class VoidTest : public EntryTest {
protected:
    // The caller must script the window's answers before calling this, because the void asks its
    // question straight away.
    void void_po(const char* loc, const char* po) {
        MOD.LOCATION = loc;
        MOD.po_to_void = po;
        VOIDTHEPO03PURCHASEORDER();
    }
};

TEST_F(VoidTest, RefusesWhatIsNotOpenAndVoidsOnce) {
    add_po("MAIN", "00000401", "N", {"BOLT:5:0", "NUT:3:1"});
    add_po("MAIN", "00000402", "C", {"BOLT:1:1"});
    add_po("MAIN", "00000403", "P", {"BOLT:2:1"});
    // The cases run in order against the same data, so the second void of 00000401 finds it
    // already at status V.
    const struct {
        const char* po;
        const char* refusal; // nullptr: voided
        const char* status;
        const char* bolt;
    } cases[] = {
        {"00000401", nullptr, "V", "0.00"},
        {"00000401", "Only Open PO's Can Be Voided.", "V", "0.00"},
        {"00000402", "Only Open PO's Can Be Voided.", "C", "0.00"},
        {"00000403", "Partial Receipt PO's Cannot Be Voided.", "P", "0.00"},
        {"00000499", "Only Open PO's Can Be Voided.", nullptr, "0.00"},
    };
    for (const auto& c : cases) {
        // The question comes before any refusal, even for 00000499, which is not on file.
        screen.expect_message(std::string("Are You Sure You Want to Void ") + c.po + "?").answer("&Yes");
        if (c.refusal) screen.expect_message(c.refusal).answer("&OK");
        void_po("MAIN", c.po);
        // A null status marks an order that is not on file, so it is not read back.
        if (c.status) {
            ASSERT_TRUE(read_po("MAIN", c.po));
            EXPECT_EQ(POH.Status.clip(), c.status) << c.po;
        }
        EXPECT_EQ(on_order("MAIN", "BOLT"), c.bolt) << c.po;
    }
    EXPECT_EQ(on_order("MAIN", "NUT"), "-2.00") << "a void may leave a negative quantity";
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// A No answer must change nothing; the later Yes meets an injected write failure and must leave
// status O and 5.00 on order.
TEST_F(VoidTest, NoLeavesEverythingAndAFailedWriteKeepsTheOrderOpen) {
    add_po("MAIN", "00000411", "O", {"BOLT:5:0"});
    screen.expect_message("Are You Sure You Want to Void 00000411?").answer("&No");
    void_po("MAIN", "00000411");
    screen.expect_message("Are You Sure You Want to Void 00000411?").answer("&Yes");
    // The extra &OK answers the error message that the failed header update shows.
    screen.answer("&OK");
    inject_fault("PO03POHEADER", FaultOperation::Update, 90);
    void_po("MAIN", "00000411");
    ASSERT_TRUE(read_po("MAIN", "00000411"));
    EXPECT_EQ(POH.Status.clip(), "O");
    EXPECT_EQ(on_order("MAIN", "BOLT"), "5.00");
}

} // namespace
} // namespace entry::test
