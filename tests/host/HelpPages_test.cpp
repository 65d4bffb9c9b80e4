// The help pages the suite ships: one for every topic the windows name, found in the demo
// company's help folder, and the window's Help button showing its own page.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/help/tagHTMLHelp.h"
#include "tests/host/DemoSuite.h"
#include "tests/support/KitTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kov;

namespace {

class HelpPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { suite_ = std::make_unique<test::DemoSuite>(); }
    static void TearDownTestSuite() { suite_.reset(); }

    static std::unique_ptr<test::DemoSuite> suite_;
};

std::unique_ptr<test::DemoSuite> HelpPagesTest::suite_;

TEST_F(HelpPagesTest, EveryTopicTheWindowsNameHasAPageWithItsTitle) {
    const struct {
        const char* topic; // as the window names it
        const char* title; // what the page is headed
    } topics[] = {
        {"EnterModifyPOs.htm", "Enter/Modify Purchase Orders"},
        {"Form Printing Adjustment", "Make Adjustments to Form Printing"},
        {"GeneratePOsFromReqs.htm", "Generate PO's From Requisitions"},
        {"POInquiry.htm", "Purchase Order Inquiry"},
        {"ReprintEmailPOs.htm", "Reprint or Email Purchase Orders"},
        {"PurgeClosedPO.htm", "Purge Closed Purchase Orders"},
        {"PostPOReceipts.htm", "Post Purchase Order Receipts"},
        {"General_Ledger_Report.htm", "General Ledger Report"},
        {"Posted_Journal_Entry_Detail_Report.htm", "Posted Journal Entry Detail Report"},
        {"Display_Monthly_Trial_Balance_Totals.htm", "Display Monthly Trial Balance Report"},
        {"CriteriaForDisplayMonthlyTrialBalance.htm", "Monthly Trial Balance Totals"},
        {"Monthly_Trial_Balance_Report.htm", "Monthly Trial Balance Report"},
        {"Working_Trial_Balance_Report.HTM", "Working Trial Balance Report"},
        {"~Net_Change_Report.htm", "Net Change Report"},
        {"~Running_Balance.htm", "Running Balance Report"},
        {"Running_Balance.htm", "Running Balance Report"},
        {"Spreadsheet_Interface.htm", "Spreadsheet Interface"},
    };
    tagHTMLHelp help;
    help.Init("kov.chm", 123);
    for (const auto& t : topics) {
        SCOPED_TRACE(t.topic);
        const auto page = help.find_page(t.topic);
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(page->parent_path(), suite_->folder() / "help");
        const std::string text = test::read_file(*page);
        EXPECT_NE(text.find(std::string("<h1>") + t.title + "</h1>"), std::string::npos);
        EXPECT_NE(text.find("<h2>Fields</h2>"), std::string::npos);
    }
}

TEST_F(HelpPagesTest, HelpOnTheBrowseOpensItsPage) {
    test::TempFolder bin("bin");
    test::write_script(bin / "xdg-open",
                       "#!/bin/sh\nprintf '%s\\0' \"$@\" >> '" + (bin / "opened").string() + "'\nexit 0\n");
    test::ScopedPathPrefix path(bin.path());
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    screen.on("BrowsePO03PurchaseOrders").click("?Help").click("?Close");
    suite_->exports("TAMBRILL").function<void()>("BrowsePO03PurchaseOrders")();
    EXPECT_EQ(test::split_nul(test::read_file(bin / "opened")),
              std::vector<std::string>{(suite_->folder() / "help" / "EnterModifyPOs.htm").string()});
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
