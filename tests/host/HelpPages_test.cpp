// The help pages the suite ships: one for every topic the windows name, found in the demo
// company's help folder, and the window's Help button showing its own page. Each page tells of
// its own window: every field the window has is named on the page, and every name the page
// sets in bold among its fields is one the window shows.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/help/tagHTMLHelp.h"
#include "platform/runtime/ControlType.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"
#include "tests/host/DemoSuite.h"
#include "tests/support/KitTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>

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

namespace {

// A caption as a page quotes it: without the access key's "&", the blanks around it and a
// closing ":".
std::string quoted_name(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    text = std::string(clip(text));
    text.erase(0, text.find_first_not_of(' '));
    if (!text.empty() && text.back() == ':') text.pop_back();
    return std::string(clip(text));
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool inside(const DluRect& inner, const DluRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// What the window shows of itself: the names of its fields (a typed field by the prompt that
// names it, a check box or radio button by its text; those in a titled group may go by the
// group's title instead) and every caption it shows.
struct WindowNames {
    std::vector<std::pair<std::string, std::string>> fields; // name, the title of its group ("" none)
    std::set<std::string> captions;
};

WindowNames names_of(Window& w) {
    WindowNames n;
    std::vector<std::pair<DluRect, std::string>> groups;
    for (int c : w.numbers()) {
        const ControlState& s = w.control(c);
        if (s.type == ControlType::Group && !quoted_name(s.text).empty())
            groups.emplace_back(s.at, quoted_name(s.text));
    }
    for (int c : w.numbers()) {
        const ControlState& s = w.control(c);
        if (s.hidden || c >= 1000) continue;
        std::string name;
        if (takes_typing(s.type) || s.type == ControlType::DropList) {
            name = w.field_name(c);
            // No prompt names it: its tip stands in, or an example text "(E.G. ...)" before it.
            if (name == s.tip || name == "This field" || name.starts_with("(")) name.clear();
        } else if (s.type == ControlType::Check || s.type == ControlType::Radio) {
            name = quoted_name(s.text);
        } else if (s.type != ControlType::String && s.type != ControlType::List) {
            n.captions.insert(quoted_name(s.text));
        }
        if (name.empty()) continue;
        n.captions.insert(quoted_name(name));
        std::string group;
        for (const auto& [at, title] : groups)
            if (inside(s.at, at)) group = title;
        n.fields.emplace_back(quoted_name(name), group);
    }
    return n;
}

// The page's "Fields" section.
std::string fields_section(const std::string& page) {
    const std::size_t from = page.find("<h2>Fields</h2>");
    const std::size_t to = page.find("<h2>", from + 1);
    return from == std::string::npos ? std::string() : page.substr(from, to - from);
}

} // namespace

TEST_F(HelpPagesTest, EachPageNamesItsOwnWindowsFields) {
    const struct {
        const char* library;
        const char* procedure;
        const char* window;
        const char* close; // the control that closes it
        const char* topic; // the help topic it names
    } windows[] = {
        {"TAMBRILL", "BrowsePO03PurchaseOrders", "BrowsePO03PurchaseOrders", "?Close", "EnterModifyPOs.htm"},
        {"TAMBRILL", "CriteriaForGeneratingPOFromReq", "CriteriaForGeneratingPOFromReq", "?Cancel",
         "GeneratePOsFromReqs.htm"},
        {"TAMBRILL", "BrowsePO03PurchaseOrdersForInquiry", "BrowsePO03PurchaseOrdersForInquiry", "?Close",
         "POInquiry.htm"},
        {"TAMBRILL", "CriteriaForReprintOrEmailPORange", "CriteriaForReprintOrEmailPORange", "?Cancel",
         "ReprintEmailPOs.htm"},
        {"TAMBRILL", "PurgePurchaseOrders", "PurgePurchaseOrders", "?Cancel", "PurgeClosedPO.htm"},
        {"TAMBRILL", "BrowsePO03PurchaseOrdersForClosing", "BrowseWindow", "?Close", "PostPOReceipts.htm"},
        {"TAMBRILL", "CriteriaForPOLaserAdjustments", "CriteriaForPOLaserAdjustments", "?Cancel",
         "Form Printing Adjustment"},
        {"VORNEX", "CriteriaForGLReport", "CriteriaForGLReport", "?Cancel", "General_Ledger_Report.htm"},
        {"VORNEX", "CriteriaForPostedJEDetail", "CriteriaForPostedJEDetail", "?Cancel",
         "Posted_Journal_Entry_Detail_Report.htm"},
        {"VORNEX", "CriteriaForDisplayMonthlyTrialBalance", "CriteriaForDisplayMonthlyTrialBalance",
         "?Cancel", "Display_Monthly_Trial_Balance_Totals.htm"},
        {"VORNEX", "CriteriaForMonthlyTrialBalance", "CriteriaForMonthlyTrialBalance", "?Cancel",
         "Monthly_Trial_Balance_Report.htm"},
        {"VORNEX", "CriteriaForWorkingTrialBalance", "CriteriaForWorkingTrialBalance", "?Cancel",
         "Working_Trial_Balance_Report.HTM"},
        {"VORNEX", "CriteriaForNetChgReport", "CriteriaForNetChgReport", "?Cancel", "~Net_Change_Report.htm"},
        {"VORNEX", "CriteriaForRunningBalanceRpt", "CriteriaForRunningBalanceRpt", "?Cancel",
         "Running_Balance.htm"},
        {"VORNEX", "GLSpreadsheetInterface", "GLSpreadsheetInterface", "?Cancel",
         "Spreadsheet_Interface.htm"},
    };
    tagHTMLHelp help;
    help.Init("kov.chm", 123);
    for (const auto& c : windows) {
        SCOPED_TRACE(c.window);
        HeadlessDisplay screen;
        ScopedDisplay use(screen);
        WindowNames names;
        screen.on(c.window).inspect([&](Window& w) { names = names_of(w); }).click(c.close);
        suite_->exports(c.library).function<void()>(c.procedure)();
        const auto page = help.find_page(c.topic);
        ASSERT_TRUE(page.has_value()) << c.topic;
        const std::string fields = fields_section(test::read_file(*page));
        ASSERT_FALSE(fields.empty()) << *page;
        // Every field of the window, by its name (or its group's title), somewhere on the page.
        for (const auto& [name, group] : names.fields) {
            const bool named = lower(fields).find(lower(name)) != std::string::npos;
            const bool by_group = !group.empty() && fields.find("<b>" + group + "</b>") != std::string::npos;
            EXPECT_TRUE(named || by_group)
                << page->filename() << " does not name the field \"" << name << "\"";
        }
        // Every name the page sets in bold is the window's own.
        const std::regex bold("<b>([^<]*)</b>");
        for (std::sregex_iterator it(fields.begin(), fields.end(), bold), end; it != end; ++it) {
            const std::string name = quoted_name((*it)[1]);
            EXPECT_TRUE(names.captions.count(name))
                << page->filename() << " names \"" << name << "\", which " << c.window << " does not show";
        }
        EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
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
