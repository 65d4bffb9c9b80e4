// The purchase-order inquiry browse: what each "PO's To Display:" choice lists under each tab,
// the inquiry form stepping over exactly those, the status text of every row, and the frame's
// toolbar moving the browse's selection.
#include "purchasing/inquiry/BrowsePO03PurchaseOrdersForInquiry.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "tests/purchasing/inquiry/InquiryFixture.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace kov;
using ::testing::ElementsAre;

namespace inquiry::test {
namespace {

// Seven POs over two locations and two vendors, one of every status and one with a code outside
// the legend; dates apart so the date tab has an order of its own.
class InquiryBrowseTest : public InquiryTest {
protected:
    // Day offsets from one base date: 105 (1) is the oldest and 104 (70) the newest, so tab 3,
    // newest first, lists 104, 102, 107, 101, 106, 103, 105. 107's status X is listed only under
    // "All PO's".
    InquiryBrowseTest() {
        add("MAIN", "00000101", "N", "ACME", 10);
        add("EAST", "00000102", "O", "BOLTCO", 60);
        add("MAIN", "00000103", "Q", "ACME", 5);
        add("MAIN", "00000104", "P", "BOLTCO", 70);
        add("MAIN", "00000105", "C", "ACME", 1);
        add("EAST", "00000106", "V", "ACME", 8);
        add("MAIN", "00000107", "X", "BOLTCO", 30);
    }
    // Each PO gets one BOLT line. It is then read back so its date can be set after it is written;
    // ASSERT leaves only this helper.
    static void add(const char* loc, const char* po, const char* status, const char* vendor, int day) {
        add_po(loc, po, status, {"BOLT:1:0"}, vendor);
        ASSERT_TRUE(read_po(loc, po));
        POH.DATE = date_of(3, 1, 2026) + day;
        ASSERT_EQ(ACCESS.PO03POHEADER.UPDATE(), 0);
    }
    // The PO numbers a list shows, last three digits.
    static std::vector<std::string> numbers(Window& w) {
        std::vector<std::string> out;
        const WindowSnapshot s = w.snapshot();
        for (const auto& row : s.find("?Browse:1")->rows)
            out.push_back(row[1].text.substr(5, 3));
        return out;
    }
};

// Runs 6 choices times 4 tabs, 24 runs. The expected list is the tab's order kept to the choice's
// statuses. For example, "Open PO's" on tab 3 keeps 102 (O) and 101 (N), in that order.
TEST_F(InquiryBrowseTest, EveryChoiceUnderEveryTabListsItsStatusesAndTheFormStepsOverThem) {
    // Each tab's whole order, and the statuses each choice stands for.
    const std::map<int, std::vector<std::string>> order{
        {1, {"101", "102", "103", "104", "105", "106", "107"}},
        {2, {"106", "101", "103", "105", "102", "104", "107"}}, // ACME/BOLTCO, then location
        {3, {"104", "102", "107", "101", "106", "103", "105"}}, // newest first
        {4, {"102", "106", "101", "103", "104", "105", "107"}}, // EAST, then MAIN
    };
    const std::map<std::string, std::string> status{{"101", "N"}, {"102", "O"}, {"103", "Q"}, {"104", "P"},
                                                    {"105", "C"}, {"106", "V"}, {"107", "X"}};
    const std::vector<std::pair<std::string, std::set<std::string>>> choices{
        {"All PO's", {"N", "O", "Q", "P", "C", "V", "X"}},
        {"Open PO's - Printed & Not Printed", {"N", "O"}},
        {"Partial Receipt PO's - Printed & Not Printed", {"P", "Q"}},
        {"Closed PO's", {"C"}},
        {"Open & Partial Receipt PO's Not Yet Printed", {"N", "Q"}},
        {"Void PO's", {"V"}},
    };
    for (std::size_t c = 0; c < choices.size(); ++c) {
        for (int tab = 1; tab <= 4; ++tab) {
            SCOPED_TRACE(choices[c].first + " / tab " + std::to_string(tab));
            std::vector<std::string> expected;
            for (const std::string& po : order.at(tab))
                if (choices[c].second.count(status.at(po))) expected.push_back(po);
            std::vector<std::string> listed, visited;
            std::string choice_shown;
            int stands_on = 0;
            auto browse = screen.on("BrowsePO03PurchaseOrdersForInquiry");
            // The choice first on the default tab, then the tab: the choice holds on every tab.
            browse.pick_row("?MOD:DISPLAYSTATUS", static_cast<int>(c) + 1);
            // Tab 1 is the default, so it needs no selection.
            if (tab != 1) browse.select_tab("?CurrentTab", tab);
            browse
                .inspect([&](Window& w) {
                    listed = numbers(w);
                    choice_shown = MOD.DISPLAYSTATUS.clip();
                })
                .pick_row("?Browse:1", 1)
                .click("?View")
                .inspect([&](Window& w) { stands_on = w.snapshot().find("?Browse:1")->state.selection; })
                .click("?Close");
            // Queued before the browse runs; View opens this form on the first listed PO.
            auto form = screen.on("UpdatePO03PurOrdersForInquiry");
            // One inspect per expected PO, each followed by F7. The last F7 presses past the end,
            // so `visited` holds exactly the listed POs.
            for (std::size_t i = 0; i < expected.size(); ++i)
                form.inspect([&](Window&) { visited.push_back(POH.PONUMBER.clip().substr(5)); }).press(F7Key);
            form.click("?OK");
            BrowsePO03PurchaseOrdersForInquiry();
            EXPECT_EQ(choice_shown, choices[c].first);
            EXPECT_EQ(listed, expected);
            EXPECT_EQ(visited, expected) << "the form steps over what the browse lists, in its order";
            // The selection is a 1-based row, so standing on the last of n POs reads n.
            EXPECT_EQ(stands_on, static_cast<int>(expected.size()))
                << "back from the form, the browse stands on the last PO shown";
            EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        }
    }
}

TEST_F(InquiryBrowseTest, BackFromViewTheListHasTheFocus) {
    // The focus is checked after both ways of leaving the form.
    for (const char* leave : {"?OK", "?Cancel"}) {
        bool list_focused = false;
        screen.on("BrowsePO03PurchaseOrdersForInquiry")
            .pick_row("?Browse:1", 2)
            .click("?View")
            .inspect([&](Window& w) { list_focused = w.focus() == w.number("?Browse:1"); })
            .click("?Close");
        screen.on("UpdatePO03PurOrdersForInquiry").click(leave);
        BrowsePO03PurchaseOrdersForInquiry();
        EXPECT_TRUE(list_focused) << leave;
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

TEST_F(InquiryBrowseTest, StatusTextFollowsTheLegendAndIsBlankForACodeOutsideIt) {
    std::vector<std::string> texts;
    screen.on("BrowsePO03PurchaseOrdersForInquiry")
        .inspect([&](Window& w) {
            EXPECT_EQ(w.caption(), "Purchase Order Inquiry");
            const WindowSnapshot s = w.snapshot();
            const auto* list = s.find("?Browse:1");
            for (const auto& row : list->rows)
                texts.push_back(std::string(kov::clip(row[6].text)));
            ASSERT_EQ(list->rows.size(), 7u);
            // Row 1 has no background and row 2 has this colour in column 3.
            EXPECT_EQ(list->rows[0][3].background, ColourNone);
            EXPECT_EQ(list->rows[1][3].background, Colour(0xF3F2EB));
            // In a plain inquiry call, none of the edit or select buttons are visible.
            for (const char* hidden : {"?Insert", "?Void", "?Delete", "?Select"})
                EXPECT_FALSE(s.find(hidden)->visible) << hidden;
        })
        .click("?Close");
    BrowsePO03PurchaseOrdersForInquiry();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_THAT(texts, ElementsAre("Open/PO has not been printed", "Open/PO has been printed",
                                   "Partial Receipt/PO has not been printed",
                                   "Partial Receipt/PO has been printed", "Closed", "Void/PO Cancelled", ""));
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Two calls use the two scripts in turn. The first only looks at Select and closes, answering
// Cancelled. The second picks row 3, PO 103 on the default tab, and selects it; the PO is then
// left in the header buffer.
TEST_F(InquiryBrowseTest, CalledToSelectShowsSelectAndCloseAnswersCancelled) {
    bool select_shown = false;
    screen.on("BrowsePO03PurchaseOrdersForInquiry")
        .inspect([&](Window& w) { select_shown = w.snapshot().find("?Select")->visible; })
        .click("?Close");
    screen.on("BrowsePO03PurchaseOrdersForInquiry").pick_row("?Browse:1", 3).click("?Select");
    GLOBALREQUEST = SelectRecord;
    BrowsePO03PurchaseOrdersForInquiry();
    EXPECT_TRUE(select_shown);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    // The request is set again before the second call rather than kept from the first.
    GLOBALREQUEST = SelectRecord;
    BrowsePO03PurchaseOrdersForInquiry();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(POH.PONUMBER.clip(), "00000103");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Starts on row 4, PO 104. F6 steps back and F7 forward, and the last F6 at the first row stays on
// 101.
TEST_F(InquiryBrowseTest, TheFramesToolbarMovesTheSelectionAsTheListsKeysWould) {
    // PO-number tab, "All PO's": 101 ... 107.
    const std::vector<std::pair<KeyCode, std::string>> steps{
        {CtrlEnd, "107"}, {F6Key, "106"}, {CtrlHome, "101"}, {F7Key, "102"}, {F6Key, "101"}, {F6Key, "101"},
    };
    std::vector<std::string> selected, expected;
    auto browse = screen.on("BrowsePO03PurchaseOrdersForInquiry").pick_row("?Browse:1", 4);
    for (const auto& [key, po] : steps) {
        browse.toolbar(key).inspect([&](Window& w) {
            const int row = w.snapshot().find("?Browse:1")->state.selection;
            const std::vector<std::string> shown = numbers(w);
            // A selection outside the listed rows is recorded as "none", so losing it shows up as
            // a mismatch instead of a bad index.
            selected.push_back(row >= 1 && row <= static_cast<int>(shown.size()) ? shown[row - 1] : "none");
        });
        expected.push_back(po);
    }
    browse.click("?Close");
    BrowsePO03PurchaseOrdersForInquiry();
    EXPECT_EQ(selected, expected);
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
} // namespace inquiry::test
