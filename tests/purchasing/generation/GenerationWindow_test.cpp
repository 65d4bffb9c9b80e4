// The generation window: its checks, Cancel in the message window ending the run before anything
// is written or logged, and Generate Only writing the orders and the log record.
#include "purchasing/entry/generation/CriteriaForGeneratingPOFromReq.h"
#include "tests/purchasing/generation/GenerationFixture.h"

#include <gmock/gmock.h>

using namespace kov;
using ::testing::ElementsAre;

namespace entry::test {
namespace {

class GenerationWindowTest : public GenerationTest {
protected:
    // Counts the user-action log records, which only the writing Generate Only should add to.
    static long long logged() { return ACCESS.KOVUSERACTIONS.RECORDS(); }
};

TEST_F(GenerationWindowTest, ChecksThenCancelledMessageWritesNothingThenGenerateOnlyWritesAndLogs) {
    ACCESS.KOVUSERS.CLEAR();
    KUSERS.UserID = "BUYER";
    KUSERS.Password = "pw";
    ASSERT_EQ(ACCESS.KOVUSERS.INSERT(), 0);
    GLO.SECUSERPASSWORD = "pw";
    add_req("MAIN", "ACME", day(10), "BOLT", "2", "1");
    add_req("MAIN", "BOLTCO", day(10), "NUT", "3", "1");
    // -1 stays if the inspect never runs, so the checks below cannot pass on an untouched value.
    long long after_cancel = -1, logged_after_cancel = -1;
    screen.on("CriteriaForGeneratingPOFromReq")
        .click("?GenerateOnly")
        .click("?POTypeVendor")
        .click("?GenerateAndPrint")
        .inspect([&](Window&) {
            after_cancel = headers();
            logged_after_cancel = logged();
        })
        .click("?GenerateOnly")
        .click("?Cancel");
    // The message comes from the first Generate Only, clicked before any PO type is chosen.
    screen.expect_message("Select Vendor or Due Date option").answer("&OK");
    // Cancelling the print window must leave both counts at zero when the inspect reads them.
    screen.on("CriteriaForPrintingGeneratedPOs").click("?Cancel");
    CriteriaForGeneratingPOFromReq();
    GLO.SECUSERPASSWORD = "";
    EXPECT_EQ(after_cancel, 0);
    EXPECT_EQ(logged_after_cancel, 0);
    // ACME's order takes 00000999 and BOLTCO's 00001000, one line each.
    EXPECT_THAT(orders(), ElementsAre("00000999 ACME BOLT:2", "00001000 BOLTCO NUT:3"));
    EXPECT_EQ(requisitions(), 0);
    ASSERT_EQ(logged(), 1);
    ACCESS.KOVUSERACTIONS.SET();
    ASSERT_EQ(ACCESS.KOVUSERACTIONS.TRYNEXT(), 0);
    // The details name the location and the one-per-vendor option.
    EXPECT_EQ(KACTS.Details.clip(), "LOCATION MAIN ONE/VENDOR");
    EXPECT_EQ(KACTS.UserID.clip(), "BUYER");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
} // namespace entry::test
