// The receipt browse and the closed-PO lookup: which headers each lists on every tab, the
// receipt form run from Post, and the lookup's answer when called to select.
#include "purchasing/inquiry/receipts/BrowsePO03ClosedPurchaseOrders.h"
#include "purchasing/inquiry/receipts/BrowsePO03PurchaseOrdersForClosing.h"
#include "resources/purchasing/BrowsePO03ClosedPurchaseOrders.h"
#include "resources/purchasing/BrowsePO03PurchaseOrdersForClosing.h"
#include "tests/purchasing/inquiry/receipts/ReceiptFixture.h"

#include "platform/runtime/Window.h"

#include <gmock/gmock.h>

using namespace kov;
using ::testing::ElementsAre;

namespace {

// Strips only spaces, from the back and then the front, so "  00000101 " becomes "00000101"; tabs
// and other blanks stay.
std::string trim(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    while (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    return s;
}

// Each test starts with eight purchase order headers, whose statuses decide which list shows them.
class ReceiptBrowseTest : public test::ReceiptTest {
protected:
    ReceiptBrowseTest() {
        // The statuses map in order to POs 00000101 to 00000108, so 00000105 and 00000107 are "C"
        // and 00000106 is "V". The C, V and C entries are the only ones the for-closing browse
        // must leave out.
        const char* statuses[] = {"N", "O", "Q", "P", "C", "V", "C", "O"};
        int day = 1;
        for (const char* s : statuses) {
            // The day counter also gives the PO suffix, so PO 00000103 is dated 03/03/2026. This
            // stays eight digits only while day is below 10, which holds for eight entries.
            const std::string po = "0000010" + std::to_string(day);
            add_header(s, po.c_str());
            POH.LOCATION = Loc;
            POH.PONUMBER = po;
            // Reads the header just added back by its location-and-number key, so the UPDATE below
            // rewrites that record with the new date.
            ACCESS.PO03POHEADER.FETCH(POH.PKLOCPONUM);
            POH.DATE = date_of(3, day++, 2026);
            ACCESS.PO03POHEADER.UPDATE();
        }
    }
    // "PO status-text" of every listed row.
    std::vector<std::string> listed(const char* procedure) const {
        // Column 1 holds the PO number and column 6 the status text. Both are trimmed so padding
        // in the list cells does not affect the comparison.
        std::vector<std::string> out;
        for (const auto& row : screen.window(procedure)->find("?Browse:1")->rows)
            out.push_back(trim(row[1].text) + " " + trim(row[6].text));
        return out;
    }
};

TEST_F(ReceiptBrowseTest, ReceiptBrowseListsOpenAndPartlyReceivedOnEveryTab) {
    std::vector<std::vector<std::string>> tabs;
    // The steps are only scripted here. They play out when the procedure runs below, and each
    // inspect captures the rows once its tab is showing.
    HeadlessSteps steps = screen.on("BrowsePO03PurchaseOrdersForClosing");
    for (int tab : {1, 2, 3})
        steps.select_tab("?CurrentTab", tab).inspect([&](Window&) {
            tabs.push_back(listed("BrowsePO03PurchaseOrdersForClosing"));
        });
    steps.click("?Close");
    receipts::BrowsePO03PurchaseOrdersForClosing();
    // Guards that all three inspect callbacks ran before their rows are compared.
    ASSERT_EQ(tabs.size(), 3u);
    for (const auto& rows : tabs)
        EXPECT_THAT(rows,
                    ElementsAre("00000101 Open/PO has not been printed", "00000102 Open/PO has been printed",
                                "00000103 Partial Receipt/PO has not been printed",
                                "00000104 Partial Receipt/PO has been printed",
                                "00000108 Open/PO has been printed"));
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(ReceiptBrowseTest, PostRunsTheFormAndAFullyClosedOrderLeavesTheList) {
    // Gives PO 00000102 one 10-unit line, so receiving all 10 closes the order fully.
    add_line(1, "WIDGET", "10", "0", "2.5", "", NoDate, "00000102");
    add_item("WIDGET", "0", "10", "0", "2.5", "3");
    std::vector<std::string> after;
    HeadlessSteps steps = screen.on("BrowsePO03PurchaseOrdersForClosing");
    // Row 2 of the list is 00000102, because 00000101 comes first.
    steps.pick_row("?Browse:1", 2).click("?Post");
    HeadlessSteps form = screen.on("UpdatePO03PurOrdersToClose");
    form.inspect([](Window& w) { EXPECT_EQ(w.caption(), "Post Purchase Order Receipts"); });
    // Types 10, the whole ordered quantity, as received on the form's first row.
    type_row(form, 1, "10");
    form.click("?FullClose");
    // This inspect runs once the form has closed and the browse is back, so `after` holds the
    // refreshed list.
    steps.inspect([&](Window&) { after = listed("BrowsePO03PurchaseOrdersForClosing"); }).click("?Close");
    receipts::BrowsePO03PurchaseOrdersForClosing();
    EXPECT_EQ(header("00000102").Status.clip(), "C");
    EXPECT_THAT(after, ElementsAre("00000101 Open/PO has not been printed",
                                   "00000103 Partial Receipt/PO has not been printed",
                                   "00000104 Partial Receipt/PO has been printed",
                                   "00000108 Open/PO has been printed"));
    EXPECT_TRUE(screen.failures().empty());
}

// The closed lookup lists only 00000105 (C), 00000106 (V) and 00000107 (C). Tab 3 orders them by
// date, newest first: 03/07, then 03/06, then 03/05.
TEST_F(ReceiptBrowseTest, ClosedLookupListsClosedAndVoidOnEveryTabNewestFirstByDate) {
    std::vector<std::vector<std::string>> tabs;
    HeadlessSteps steps = screen.on("BrowsePO03ClosedPurchaseOrders");
    for (int tab : {1, 2, 3})
        steps.select_tab("?CurrentTab", tab).inspect([&](Window&) {
            tabs.push_back(listed("BrowsePO03ClosedPurchaseOrders"));
        });
    steps.click("?Close");
    // Set before the call so the lookup runs in select mode; leaving it with Close then answers
    // RequestCancelled.
    GLOBALREQUEST = SelectRecord;
    receipts::BrowsePO03ClosedPurchaseOrders();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled) << "left with Close when called to select";
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_THAT(tabs[0], ElementsAre("00000105 Closed", "00000106 Void/PO Cancelled", "00000107 Closed"));
    EXPECT_THAT(tabs[1], ElementsAre("00000105 Closed", "00000106 Void/PO Cancelled", "00000107 Closed"));
    EXPECT_THAT(tabs[2], ElementsAre("00000107 Closed", "00000106 Void/PO Cancelled", "00000105 Closed"));
}

// Dates read mm/dd/yyyy, a one-digit month with its zero ("03/05/2026", not " 3/05/2026").
TEST_F(ReceiptBrowseTest, BothListsShowTheDateAsMmDdYyyy) {
    // Pairs each window with the procedure that runs it and the date expected in column 4 of its
    // first row.
    struct Case {
        const char* procedure;
        void (*run)();
        const char* first_date;
    } cases[] = {
        {"BrowsePO03ClosedPurchaseOrders", receipts::BrowsePO03ClosedPurchaseOrders, "03/05/2026"},
        {"BrowsePO03PurchaseOrdersForClosing", receipts::BrowsePO03PurchaseOrdersForClosing, "03/01/2026"},
    };
    // The closed lookup's first row is 00000105 (03/05/2026), and the for-closing browse's first
    // row is 00000101 (03/01/2026).
    for (const Case& c : cases) {
        std::string date;
        screen.on(c.procedure)
            .inspect(
                [&](Window&) { date = screen.window(c.procedure)->find("?Browse:1")->rows.at(0)[4].text; })
            .click("?Close");
        // Runs only after the steps are scripted, so the inspect reads the first row while the
        // window is open.
        c.run();
        EXPECT_EQ(date, c.first_date) << c.procedure;
    }
    EXPECT_TRUE(screen.failures().empty());
}

// Row 2 of the closed lookup is 00000106, the void order.
TEST_F(ReceiptBrowseTest, ClosedLookupCalledToSelectAnswersTheChosenHeader) {
    screen.on("BrowsePO03ClosedPurchaseOrders").pick_row("?Browse:1", 2).click("?Select");
    GLOBALREQUEST = SelectRecord;
    // Empties the header buffer, so the PONUMBER checked afterwards can only come from the
    // lookup's answer.
    ACCESS.PO03POHEADER.CLEAR();
    receipts::BrowsePO03ClosedPurchaseOrders();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(POH.PONUMBER.clip(), "00000106");
    EXPECT_TRUE(screen.failures().empty());
}

// Reads only the window declarations; no window is opened and no fixture data is needed.
TEST(HeaderBrowseColumns, EachBrowseHeadsItsColumnsAsItsUsersKnowThem) {
    struct Case {
        const WindowDecl& decl;
        std::vector<std::string> headings;
    };
    const Case cases[] = {
        {receipts::BrowsePO03PurchaseOrdersForClosingWindow(),
         {"Location", "Number", "Vendor", "Addr", "Date", "Total Cost", "Status"}},
        {receipts::BrowsePO03ClosedPurchaseOrdersWindow(),
         {"Location", "PO Number", "Vendor", "Addr", "Date", "Total Cost", "Status"}},
    };
    for (const Case& c : cases) {
        const ControlDecl* list = nullptr;
        // Finds the list control by its id; if two controls shared the id, the last one would be
        // used.
        for (const ControlDecl& ctl : c.decl.controls)
            if (ctl.id == "?Browse:1") list = &ctl;
        ASSERT_NE(list, nullptr) << c.decl.caption;
        std::vector<std::string> headings;
        for (const ListColumn& col : list->format.columns)
            headings.push_back(col.heading);
        EXPECT_EQ(headings, c.headings) << c.decl.caption;
        // The status texts run up to 39 characters; the column shows them whole and stays
        // inside the list.
        int total = 0;
        for (const ListColumn& col : list->format.columns)
            total += col.width;
        // The status column is the last column and must be at least 150 wide. The widths of all
        // columns added together must fit inside the list's own width.
        EXPECT_GE(list->format.columns.back().width, 150) << c.decl.caption;
        EXPECT_LE(total, list->at.width) << c.decl.caption;
    }
}

} // namespace
