// The read-only inquiry form: the caption and vendor block of each PO it steps to (alternate
// address, vendor or address not on file), its lines and subtotal, the line form's lead time from
// the PO vendor's own PO item, insert and delete requests refused, and record navigation by the
// toolbar's buttons and keys in the browse tab's order and status filter.
#include "platform/global/ErrorReports.h"
#include "purchasing/inquiry/InquiryStatusFilter.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "purchasing/inquiry/UpdatePO03PurOrdersForInquiry.h"
#include "tests/purchasing/inquiry/InquiryFixture.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

using namespace kov;

namespace inquiry::test {
namespace {

class InquiryFormTest : public InquiryTest {
protected:
    static void add(const char* po, const char* vendor, const char* address, std::vector<std::string> lines) {
        add_po("MAIN", po, "O", std::move(lines), vendor);
        ASSERT_TRUE(read_po("MAIN", po));
        POH.ADDRESSCODE = address;
        ASSERT_EQ(ACCESS.PO03POHEADER.UPDATE(), 0);
    }
    // A control's text as shown, without the blanks a right-aligned picture puts before it.
    static std::string text(Window& w, const char* id) {
        std::string t(kov::clip(w.snapshot().find(id)->state.text));
        return t.erase(0,
                       t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
    }
    // Opens the form on `po` as the browse's tab `tab` with the status choice `status` does
    // (by default the PO-number tab with "All PO's").
    static void open_on(const char* po, int tab = 1, std::size_t status = 0) {
        ASSERT_TRUE(read_po("MAIN", po));
        MOD.InquiryTab = tab;
        MOD.DISPLAYSTATUS = std::string(DisplayStatusChoices[status]);
        GLOBALREQUEST = ChangeRecord;
        UpdatePO03PurOrdersForInquiry();
    }
};

TEST_F(InquiryFormTest, EachPoShownHasItsCaptionVendorBlockLinesAndSubtotal) {
    add("00000201", "ACME", "", {"BOLT:5:0", "NUT:2:0"});
    add("00000202", "ACME", "002", {"BOLT:1:0"});
    add("00000203", "BOLTCO", "", {});
    add("00000204", "GHOST", "", {"NUT:3:0"});
    add("00000205", "ACME", "999", {"NUT:4:0"});
    struct Shown {
        std::string caption, name, line1, line2, line3, subtotal;
        std::size_t rows;
    };
    const std::vector<Shown> expected{
        {"Inquiry for PO: 00000201 Vendor: ACME", "Acme Industrial", "Acme Industrial Building",
         "100 Main St", "Tucson, AZ 85701", "7.00", 2},
        {"Inquiry for PO: 00000202 Vendor: ACME", "Acme Industrial", "Acme West Branch", "77 Canyon Way",
         "Phoenix, AZ 85001", "1.00", 1},
        {"Inquiry for PO: 00000203 Vendor: BOLTCO", "Bolt Company", "Bolt Company Building", "100 Main St",
         "Tucson, AZ 85701", "0.00", 0},
        // A vendor not on file: every vendor field blank, never the previous PO's.
        {"Inquiry for PO: 00000204 Vendor: GHOST", "", "", "", "", "3.00", 1},
        // An alternate address not on file: the vendor's name, the address lines blank.
        {"Inquiry for PO: 00000205 Vendor: ACME", "Acme Industrial", "", "", "", "4.00", 1},
    };
    std::vector<Shown> shown;
    auto form = screen.on("UpdatePO03PurOrdersForInquiry");
    for (std::size_t i = 0; i < expected.size(); ++i)
        form.inspect([&](Window& w) {
                shown.push_back({w.caption(), text(w, "?APVEN:VENDNAME"), text(w, "?LOC:VendorAddr1"),
                                 text(w, "?LOC:VendorAddr2"), text(w, "?LOC:VendorAddr3"),
                                 text(w, "?LOC:TotalExtCost"), w.snapshot().find("?List")->rows.size()});
            })
            .press(F7Key);
    form.click("?OK");
    open_on("00000201");
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(shown[i].caption, expected[i].caption);
        EXPECT_EQ(shown[i].name, expected[i].name);
        EXPECT_EQ(shown[i].line1, expected[i].line1);
        EXPECT_EQ(shown[i].line2, expected[i].line2);
        EXPECT_EQ(shown[i].line3, expected[i].line3);
        EXPECT_EQ(shown[i].subtotal, expected[i].subtotal);
        EXPECT_EQ(shown[i].rows, expected[i].rows);
    }
    EXPECT_EQ(MOD.LastViewedPO.clip(), "00000205") << "the browse stands on the last PO shown";
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// The line list of a long PO: the busy cursor while each PO's lines load, a digit typed on the
// list finds that line, and the list's own keys move over the lines, not over the POs.
TEST_F(InquiryFormTest, TheLineListHasItsLocatorAndKeysAndLoadsUnderTheBusyCursor) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 25; ++i)
        lines.push_back("BOLT:" + std::to_string(i) + ":0");
    add("00000401", "ACME", "", lines);
    add("00000402", "ACME", "", {"NUT:1:0"});
    const struct {
        KeyCode key;
        int row;
    } steps[] = {{CtrlEnd, 25}, {CtrlHome, 1}, {PgDnKey, 0}, {PgUpKey, 1}, {letter_key('7'), 7}};
    std::vector<int> rows;
    std::vector<std::string> po;
    int busy_at_open = 0;
    auto form = screen.on("UpdatePO03PurOrdersForInquiry");
    form.inspect([&](Window&) { busy_at_open = screen.busy_raised(); }).focus("?List");
    for (const auto& s : steps)
        form.press("?List", s.key).inspect([&](Window& w) {
            // Line i orders i: the selected row's quantity names its line.
            const WindowSnapshot shot = w.snapshot();
            const auto* list = shot.find("?List");
            const int sel = list->state.selection;
            rows.push_back(
                sel < 1 ? 0 : std::atoi(list->rows[static_cast<std::size_t>(sel - 1)][0].text.c_str()));
            po.push_back(POH.PONUMBER.clip());
        });
    int busy_after_next = 0;
    form.press(F7Key).inspect([&](Window&) { busy_after_next = screen.busy_raised(); }).click("?OK");
    const int busy_before = screen.busy_raised();
    open_on("00000401");
    EXPECT_GT(busy_at_open, busy_before) << "the first PO's lines load under the busy cursor";
    EXPECT_GT(busy_after_next, busy_at_open) << "and so do the next PO's";
    ASSERT_EQ(rows.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (steps[i].row) {
            EXPECT_EQ(rows[i], steps[i].row) << i;
        }
        EXPECT_EQ(po[i], "00000401") << i;
    }
    EXPECT_GT(rows[2], 10) << "PgDn pages the lines";
    EXPECT_EQ(screen.busy_depth(), 0);
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

TEST_F(InquiryFormTest, LineFormShowsTheLeadTimeOfThePoVendorsOwnPoItem) {
    // BOLT at MAIN has PO items of BOLTCO (lead 2) and ACME (lead 7); WASHER has none.
    add("00000211", "ACME", "", {"BOLT:1:0", "WASHER:1:0"});
    add("00000212", "BOLTCO", "", {"BOLT:1:0"});
    std::vector<std::string> lead;
    std::string serial = "?";
    for (const char* po : {"00000211", "00000212"}) {
        screen.on("UpdatePO03PurOrdersForInquiry").pick_row("?List", 1).click("?DetailInfo").click("?OK");
        screen.on("UpdatePO04DetailFormInquiry")
            .inspect([&](Window& w) {
                lead.push_back(text(w, "?POIT:LEADTIME"));
                serial = text(w, "?POD:SERIALNO");
            })
            .click("?OK");
        open_on(po);
    }
    screen.on("UpdatePO03PurOrdersForInquiry").pick_row("?List", 2).click("?DetailInfo").click("?OK");
    screen.on("UpdatePO04DetailFormInquiry")
        .inspect([&](Window& w) { lead.push_back(text(w, "?POIT:LEADTIME")); })
        .click("?OK");
    open_on("00000211");
    EXPECT_THAT(lead, ::testing::ElementsAre("7", "2", "0"));
    EXPECT_EQ(serial, "");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

TEST_F(InquiryFormTest, InsertAndDeleteRequestsAreRefusedWithErrors25And14) {
    add("00000221", "ACME", "", {"BOLT:1:0"});
    const std::vector<std::tuple<std::int32_t, int, std::string>> cases{
        {InsertRecord, 25, "Insert Not Allowed"},
        {DeleteRecord, 14, "Delete Not Allowed"},
    };
    for (const auto& [request, code, words] : cases) {
        SCOPED_TRACE(words);
        clear_recorded_error_reports();
        ASSERT_TRUE(read_po("MAIN", "00000221"));
        GLOBALREQUEST = request;
        UpdatePO03PurOrdersForInquiry();
        EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
        const auto reports = recorded_error_reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].code, code);
        EXPECT_EQ(reports[0].text, words);
    }
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(detail_lines(), 1);
}

TEST_F(InquiryFormTest, ToolbarButtonsAndKeysStepInTheTabsOrderAndStatusFilter) {
    // PO 3xx for i = 1..20: ACME when i is even, BOLTCO when odd; every third closed; each a day
    // older than the one before.
    for (int i = 1; i <= 20; ++i) {
        char po[9];
        std::snprintf(po, sizeof po, "%08d", 300 + i);
        add_po("MAIN", po, i % 3 == 0 ? "C" : "O", {}, i % 2 == 0 ? "ACME" : "BOLTCO");
        ASSERT_TRUE(read_po("MAIN", po));
        POH.DATE = today() - i;
        ASSERT_EQ(ACCESS.PO03POHEADER.UPDATE(), 0);
    }
    // A step: a frame toolbar button, or a key pressed with the focus on a control.
    struct Step {
        const char* on; // nullptr: the toolbar button standing for the key
        KeyCode key;
        const char* shown;
    };
    struct Case {
        const char* what;
        int tab;
        std::size_t status;
        const char* opened_on;
        std::vector<Step> steps;
    };
    // Open POs by vendor: 302 304 308 310 314 316 320 | 301 305 307 311 313 317 319.
    // Closed POs newest first: 303 306 309 312 315 318. A page is ten.
    const std::vector<Case> cases{
        {"vendor tab, open PO's",
         2,
         1,
         "00000310",
         {{"?DetailInfo", CtrlHome, "00000302"},
          {nullptr, PgDnKey, "00000311"},
          {"?OK", CtrlEnd, "00000319"},
          {nullptr, PgUpKey, "00000310"},
          {nullptr, F7Key, "00000314"},
          {"?List", PgDnKey, "00000314"}, // the line list keeps its own paging
          {"?Help", PgDnKey, "00000319"}, // fewer than a page remain: the last
          {nullptr, CtrlHome, "00000302"},
          {"?OK", F6Key, "00000302"}}}, // at the first already
        {"date tab, closed PO's",
         3,
         3,
         "00000309",
         {{nullptr, CtrlEnd, "00000318"},
          {"?DetailInfo", F6Key, "00000315"},
          {nullptr, CtrlHome, "00000303"},
          {"?DetailInfo", PgDnKey, "00000318"},
          {nullptr, PgUpKey, "00000303"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> shown, expected;
        auto form = screen.on("UpdatePO03PurOrdersForInquiry");
        for (const Step& s : c.steps) {
            if (s.on)
                form.press(s.on, s.key);
            else
                form.toolbar(s.key);
            form.inspect([&](Window& w) { shown.push_back(text(w, "?POH:PONUMBER")); });
            expected.push_back(s.shown);
        }
        form.click("?OK");
        open_on(c.opened_on, c.tab, c.status);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(MOD.LastViewedPO.clip(), expected.back());
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
} // namespace inquiry::test
