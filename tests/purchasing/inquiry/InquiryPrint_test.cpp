// Print from the inquiry browse: the criteria window of the company's form type runs for the
// selected PO, and only a Print or PDF run that completed marks a not-yet-printed PO printed
// (N to O, Q to P); any other status stays, and so does every status after Preview, Cancel, a
// cancelled run or a PO without lines.
#include "purchasing/inquiry/BrowsePO03PurchaseOrdersForInquiry.h"
#include "tests/purchasing/inquiry/RangeFixture.h"

#include <gmock/gmock.h>

using namespace kov;

namespace inquiry::test {
namespace {

using InquiryPrintTest = RangeTest;

TEST_F(InquiryPrintTest, OnlyACompletedPrintOrPdfMarksANotYetPrintedPoPrinted) {
    const std::string done = "PDF File Created in REPORTS\\PO Folder.";
    // What the person does in the criteria window (and after it); the PO's status afterwards.
    struct Case {
        const char* status;
        const char* action;
        bool lines;
        const char* after;
    };
    const std::vector<Case> cases{
        {"N", "Print", true, "O"},         {"Q", "Print", true, "P"},         {"O", "Print", true, "O"},
        {"P", "Print", true, "P"},         {"C", "Print", true, "C"},         {"V", "Print", true, "V"},
        {"N", "PDF", true, "O"},           {"Q", "PDF", true, "P"},           {"N", "Preview", true, "N"},
        {"Q", "Preview", true, "Q"},       {"N", "Cancel", true, "N"},        {"Q", "Cancel", true, "Q"},
        {"N", "cancelled run", true, "N"}, {"Q", "cancelled run", true, "Q"}, {"N", "Print", false, "N"},
        {"Q", "PDF", false, "Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " / " + c.action + (c.lines ? "" : " / no lines"));
        ACCESS.PO03POHEADER.SET();
        while (ACCESS.PO03POHEADER.TRYNEXT() == 0)
            ACCESS.PO03POHEADER.DELETE();
        ACCESS.PO04PODetail.SET();
        while (ACCESS.PO04PODetail.TRYNEXT() == 0)
            ACCESS.PO04PODetail.DELETE();
        add_dated("00000701", "ACME", 1, c.status,
                  c.lines ? std::vector<std::string>{"BOLT:2:0"} : std::vector<std::string>{});
        screen.on("BrowsePO03PurchaseOrdersForInquiry")
            .pick_row("?Browse:1", 1)
            .click("?Print")
            .click("?Close");
        auto criteria = screen.on("CriteriaForPrintingPOfromInquiryEmail");
        const std::string action = c.action;
        if (action == "Print") {
            criteria.click("?Print");
            if (!c.lines) screen.expect_message("Nothing to Print.").answer(1);
        } else if (action == "PDF") {
            criteria.click("?PDF");
            screen.expect_message(c.lines ? done : "Nothing to Print.").answer(1);
        } else if (action == "Preview") {
            criteria.click("?Preview");
            screen.on("PRINTPREVIEW").click("?Exit");
        } else if (action == "Cancel") {
            criteria.click("?Cancel");
        } else {
            criteria.click("?Print");
            screen.on("PrintPOFormALaserReportFromInquiry").click("?PROGRESS:CANCEL");
            screen.expect_message("Are you sure you want to CANCEL this Report?").answer("&Yes");
        }
        BrowsePO03PurchaseOrdersForInquiry();
        EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        ASSERT_TRUE(read_po("MAIN", "00000701"));
        EXPECT_EQ(POH.Status.clip(), c.after);
        const bool completed = (action == "Print" || action == "PDF") && c.lines;
        EXPECT_EQ(MOD.PrintPO == "Y", completed);
    }
}

} // namespace
} // namespace inquiry::test
