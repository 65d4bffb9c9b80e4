// The browse over a small purchase-order file through the headless display: paging at the top,
// in the middle and at the end, orders (a descending one among them), filters, locators, banded
// rows after each page fill, and the update requests wired to a fake update procedure.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/ERRORCLASS.h"
#include "platform/global/ErrorReports.h"
#include "platform/global/data/DataFolder.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/global/framework/INCREMENTALLOCATORCLASS.h"
#include "platform/global/framework/STEPLOCATORCLASS.h"
#include "platform/global/framework/STEPLONGCLASS.h"
#include "platform/global/framework/STEPSTRINGCLASS.h"
#include "platform/runtime/Window.h"
#include "tests/global/DataFixture.h"
#include "tests/support/DamagedDatabase.h"

#include <functional>
#include <string>
#include <vector>

using namespace kov;
using namespace kov::ctl;

namespace {

constexpr Colour Band = 0xF3F2EB;

WindowDecl browse_window() {
    ListFormat f;
    auto col = [](std::string h, int w, std::string pic) {
        ListColumn c;
        c.heading = std::move(h);
        c.width = w;
        c.picture = std::move(pic);
        c.colours = true;
        c.resizable = true;
        return c;
    };
    f.columns = {col("Location", 20, "@s4"), col("PO Number", 40, "@s8"), col("Vendor", 40, "@s9"),
                 col("Date", 40, "@d2"), col("Status", 60, "@s40")};
    WindowDecl d;
    d.name = "QuickWindow";
    d.caption = "Browse";
    d.at = {0, 0, 300, 200};
    d.add(entry("?POH:PONUMBER", {10, 5, 40, 10}, "@s8"))
        .add(list("?Browse:1", {10, 20, 280, 100}, f).imm())
        .add(button("?Insert", {10, 130, 40, 14}, "&Insert"))
        .add(button("?Change", {60, 130, 40, 14}, "&Change"))
        .add(button("?Delete", {110, 130, 40, 14}, "&Delete"))
        .add(button("?Select", {160, 130, 40, 14}, "&Select"))
        .add(button("?Close", {210, 130, 40, 14}, "Cl&ose"));
    return d;
}

// The browse a procedure would derive: status text per row, banded rows after each fetch, and a
// fake update procedure recording what it was asked.
class TestBrowse : public BROWSECLASS {
public:
    Str<40> status;
    std::vector<std::int32_t> asked;
    std::function<std::int32_t(std::int32_t)> update = [](std::int32_t) { return RequestCancelled; };

    void SETQUEUERECORD() override {
        status = POH.Status.clip() == "N" ? "Open/PO has not been printed" : "Open/PO has been printed";
        BROWSECLASS::SETQUEUERECORD();
    }
    void FETCH(int direction) override {
        BROWSECLASS::FETCH(direction);
        BANDROWS(ColourNone, Band);
    }
    std::int32_t RUNUPDATE(std::int32_t request) override {
        asked.push_back(request);
        return update(request);
    }
};

class BrowseTest : public test::DataFolderTest {
protected:
    BrowseTest() {
        EXPECT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
        // 40 orders; the odd ones are open (N, O), the even ones closed, void or partly received.
        const char* closed[] = {"C", "V", "Q", "P"};
        for (int i = 1; i <= 40; ++i) {
            ACCESS.PO03POHEADER.CLEAR();
            POH.LOCATION = "MAIN";
            POH.PONUMBER = po(i);
            POH.Status = i % 2 ? (i % 4 == 1 ? "N" : "O") : closed[(i / 2) % 4];
            POH.VENDCODE = std::string(1, static_cast<char>('A' + (i % 26)));
            POH.DATE = 80000 + i;
            EXPECT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
        }
    }
    ~BrowseTest() override { RELATE.PO03POHEADER.CLOSE(); }

    static std::string po(int i) { return std::to_string(10000000 + i); }

    // The PO numbers listed, as their last two digits.
    static std::string listed(const BROWSECLASS& b) {
        std::string s;
        for (const BROWSEROW& r : b.ROWS()) {
            if (!s.empty()) s += ' ';
            s += r.FIELDS[1].text().substr(6, 2);
        }
        return s;
    }

    // Sets the browse up over the window the way a procedure's INIT does and runs the window.
    void run(TestBrowse& b, std::int32_t request = 0) {
        Window w(browse_window());
        w.bind("?POH:PONUMBER", FieldRef(POH.PONUMBER));
        b.INIT(w, w.number("?Browse:1"), ACCESS.PO03POHEADER);
        b.ITEMS = 5;
        b.REQUEST = request;
        b.ADDFIELD(POH.LOCATION);
        b.ADDFIELD(POH.PONUMBER);
        b.ADDFIELD(POH.VENDCODE);
        b.ADDFIELD(POH.DATE);
        b.ADDFIELD(b.status);
        b.ADDFIELD(POH.Status); // carried
        b.BIND("MOD:Status", FieldRef(b.status));
        b.ADDSORTORDER(&step_po, POH.AKPONUM);
        step_po.Init(ScrollSort::AllowAlpha, ScrollBy::Runtime);
        b.ADDLOCATOR(&loc_po, w.number("?POH:PONUMBER"), FieldRef(POH.PONUMBER));
        b.SETFILTER("(POH:Status = 'N' OR POH:Status = 'O')");
        b.ADDSORTORDER(&step_date, POH.AKDATELOCPONO);
        step_date.Init(ScrollSort::AllowAlpha | ScrollSort::Descending);
        b.SETFILTER("(POH:Status = 'N' OR POH:Status = 'O')");
        b.ADDSORTORDER(nullptr, POH.AKVENDORLOCPONO);
        b.ADDLOCATOR(&loc_vendor, 0, FieldRef(POH.VENDCODE));
        b.SETFILTER("(POH:Status <> 'C' AND POH:Status <> 'V')");
        b.InsertControl = w.number("?Insert");
        b.ChangeControl = w.number("?Change");
        b.DeleteControl = w.number("?Delete");
        b.SelectControl = w.number("?Select");
        w.open("BrowseTest");
        b.set_alerts();
        b.SETSORT(1, true);
        while (w.accept()) {
            b.TAKEEVENT();
            if (w.event() == event::Accepted && w.field() == w.number("?Close")) w.close();
        }
        b.KILL();
    }

    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    STEPSTRINGCLASS step_po;
    STEPLONGCLASS step_date;
    INCREMENTALLOCATORCLASS loc_po;
    STEPLOCATORCLASS loc_vendor;
};

TEST_F(BrowseTest, PagesThroughTheFilteredOrderAtTopMiddleAndEnd) {
    TestBrowse b;
    std::vector<std::string> seen;
    auto note = [&](Window& w) {
        seen.push_back(listed(b) + " @" + std::to_string(w.selection(w.number("?Browse:1"))));
    };
    screen.on("BrowseTest")
        .inspect(note)
        .press("?Browse:1", PgDnKey)
        .inspect(note)
        .press(PgDnKey)
        .inspect(note)
        .press(DownKey) // to row 2 inside the page
        .inspect(note)
        .press(CtrlEnd)
        .inspect(note)
        .press(PgDnKey) // already at the end
        .inspect(note)
        .press(UpKey)
        .press(UpKey)
        .press(UpKey)
        .press(UpKey)
        .inspect(note)
        .press(UpKey) // past the first row: one record scrolls in
        .inspect(note)
        .press(PgUpKey)
        .inspect(note)
        .press(CtrlHome)
        .inspect(note)
        .press(UpKey) // at the top nothing moves
        .inspect(note)
        .click("?Close");
    run(b);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "01 03 05 07 09 @1",
                        "11 13 15 17 19 @1",
                        "21 23 25 27 29 @1",
                        "21 23 25 27 29 @2",
                        "31 33 35 37 39 @5",
                        "31 33 35 37 39 @5",
                        "31 33 35 37 39 @1",
                        "29 31 33 35 37 @1",
                        "19 21 23 25 27 @1",
                        "01 03 05 07 09 @1",
                        "01 03 05 07 09 @1",
                    }));
    EXPECT_TRUE(screen.failures().empty()) << screen.failures().front();
}

TEST_F(BrowseTest, RowsAreBandedByScreenPositionAfterEveryFill) {
    TestBrowse b;
    std::vector<std::vector<long long>> backgrounds;
    auto note = [&](Window& w) {
        int list = w.number("?Browse:1");
        std::vector<long long> bg;
        for (int r = 1; r <= w.row_count(list); ++r)
            bg.push_back(w.list_field(list, r, 1 + 1 + 4 + 2).number().to_integer()); // column 2's background
        backgrounds.push_back(bg);
    };
    screen.on("BrowseTest")
        .inspect(note)
        .press("?Browse:1", PgDnKey)
        .press(CtrlEnd)
        .press(DownKey)
        .inspect(note)
        .press(CtrlHome)
        .press(DownKey)
        .press(DownKey)
        .press(DownKey)
        .press(DownKey)
        .press(DownKey) // scrolls by one row: the records move under fixed bands
        .inspect(note)
        .click("?Close");
    run(b);
    std::vector<long long> banded = {-1, Band, -1, Band, -1};
    ASSERT_EQ(backgrounds.size(), 3u);
    for (const auto& bg : backgrounds)
        EXPECT_EQ(bg, banded);
}

TEST_F(BrowseTest, OrdersChooseKeyAndFilterAndKeepTheSelectedRecord) {
    TestBrowse b;
    std::vector<std::string> seen;
    auto note = [&](Window&) { seen.push_back(listed(b) + " " + POH.PONUMBER.clip()); };
    screen.on("BrowseTest")
        .press("?Browse:1", DownKey)
        .inspect(note)
        .inspect([&](Window&) { b.SETSORT(2); }) // newest date first
        .inspect(note)
        .press("?Browse:1", CtrlHome)
        .inspect(note)
        .inspect([&](Window&) { b.SETSORT(3); }) // by vendor, partly received ones too
        .press("?Browse:1", CtrlHome)
        .inspect(note)
        .click("?Close");
    run(b);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "01 03 05 07 09 10000003");
    // The selected record comes to the top of the new order.
    // The selected record stays selected; too few follow it, so the page fills from before.
    EXPECT_EQ(seen[1], "09 07 05 03 01 10000003");
    EXPECT_EQ(seen[2], "39 37 35 33 31 10000039");
    // Vendor order: A (PO 26 is void, so none), B (POs 1 and 27), C (PO 28, partly received).
    EXPECT_EQ(seen[3].substr(0, 8), "01 27 28");
    for (const BROWSEROW& r : b.ROWS())
        EXPECT_TRUE(r.FIELDS[5].text() != "C" && r.FIELDS[5].text() != "V");
}

TEST_F(BrowseTest, LocatorsPositionOnTypedValues) {
    TestBrowse b;
    std::vector<std::string> seen;
    auto note = [&](Window& w) {
        seen.push_back(listed(b) + " @" + std::to_string(w.selection(w.number("?Browse:1"))));
    };
    screen.on("BrowseTest")
        .press("?Browse:1", letter_key('1'))
        .press(letter_key('0'))
        .press(letter_key('0'))
        .press(letter_key('0'))
        .press(letter_key('0'))
        .press(letter_key('0'))
        .press(letter_key('2'))
        .inspect(note) // "1000002": the first at or after it is 10000021
        .press(BSKey)
        .press(letter_key('1'))
        .press(letter_key('4'))
        .inspect(note) // "10000014" is closed: 10000015 follows
        .type("?POH:PONUMBER", "10000038")
        .press(TabKey) // the entry locator on acceptance; near the end the page stays full
        .inspect(note)
        .inspect([&](Window&) { b.SETSORT(3); })
        .press("?Browse:1", letter_key('D'))
        .inspect(note) // the step locator: first vendor at or after "D"
        .click("?Close");
    run(b);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "21 23 25 27 29 @1");
    EXPECT_EQ(seen[1], "15 17 19 21 23 @1");
    EXPECT_EQ(seen[2], "31 33 35 37 39 @5");
    EXPECT_EQ(seen[3].substr(0, 2), "03");
}

TEST_F(BrowseTest, UpdateRequestsRunTheUpdateProcedureAndReposition) {
    TestBrowse b;
    b.update = [&](std::int32_t request) -> std::int32_t {
        if (request == InsertRecord) {
            POH.LOCATION = "EAST"; // beside the void MAIN 16: the same PO number, one listed
            POH.PONUMBER = po(16);
            POH.Status = "N";
            return ACCESS.PO03POHEADER.INSERT() == 0 ? RequestCompleted : RequestCancelled;
        }
        if (request == ChangeRecord) {
            POH.VENDCODE = "CHANGED";
            return ACCESS.PO03POHEADER.UPDATE() == 0 ? RequestCompleted : RequestCancelled;
        }
        if (request == DeleteRecord)
            return RELATE.PO03POHEADER.DELETE() == 0 ? RequestCompleted : RequestCancelled;
        return RequestCancelled;
    };
    std::vector<std::string> seen;
    auto note = [&](Window& w) {
        int l = w.number("?Browse:1");
        seen.push_back(listed(b) + " @" + std::to_string(w.selection(l)) + " " + POH.PONUMBER.clip());
    };
    screen.on("BrowseTest")
        .press("?Browse:1", PgDnKey)
        .press(DownKey)
        .inspect(note)
        .click("?Insert") // the new order 16 is shown and selected
        .inspect(note)
        .click("?Change")
        .inspect([&](Window& w) { seen.push_back(w.list_field(w.number("?Browse:1"), 2, 11).text()); })
        .click("?Delete") // the next record takes the deleted one's place
        .inspect(note)
        .click("?Close");
    run(b);
    EXPECT_EQ(b.asked, (std::vector<std::int32_t>{InsertRecord, ChangeRecord, DeleteRecord}));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "11 13 15 17 19 @2 10000013");
    // The written record keeps the selection's place on the screen.
    EXPECT_EQ(seen[1], "15 16 17 19 21 @2 10000016");
    EXPECT_EQ(seen[2], "CHANGED  ");
    EXPECT_EQ(seen[3], "15 17 19 21 23 @2 10000017");
}

TEST_F(BrowseTest, ViewRequestRunsNothingAndSelectAnswersTheRow) {
    {
        TestBrowse b;
        screen.on("BrowseTest")
            .click("?Insert")
            .press("?Browse:1", DeleteKey)
            .double_click_row("?Browse:1", 2)
            .inspect([&](Window& w) {
                EXPECT_TRUE(w.control("?Select").hidden);
                EXPECT_TRUE(w.control("?Insert").disabled);
            })
            .click("?Close");
        run(b, ViewRecord);
        EXPECT_TRUE(b.asked.empty());
    }
    {
        TestBrowse b;
        screen.on("BrowseTest").press("?Browse:1", PgDnKey).double_click_row("?Browse:1", 3);
        run(b, SelectRecord);
        EXPECT_EQ(b.RESPONSE, RequestCompleted);
        EXPECT_EQ(POH.PONUMBER.clip(), po(15));
        EXPECT_TRUE(b.asked.empty());
    }
    EXPECT_TRUE(screen.failures().empty()) << screen.failures().front();
}

TEST_F(BrowseTest, ADamagedPageIsReportedInTheDriversWordsAndCode) {
    RELATE.PO03POHEADER.CLOSE();
    release_thread_connections();
    test::damage_database_page(company_database().database, "PO03POHEADER", test::DamagedPage::Root);
    ASSERT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
    ERRORCLASS errors;
    errors.INIT();
    ACCESS.PO03POHEADER.SETERRORS(&errors);
    clear_recorded_error_reports();
    TestBrowse b;
    screen.on("BrowseTest").click("?Close");
    run(b);
    ACCESS.PO03POHEADER.SETERRORS(nullptr);
    const std::vector<ErrorReport> shown = recorded_error_reports();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().message, "Error: (File System Error (database disk image is malformed)) accessing "
                                    "PO03POHEADER.|Error Code: 90|Driver Error Code: 11");
}

} // namespace
