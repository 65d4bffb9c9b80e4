// The purge: which headers a range takes (and which it leaves), with their lines; the window's
// checks, question, messages and log record; a failed delete leaving its purchase order whole.
#include "purchasing/inquiry/purge/ProcessPurgeRange.h"
#include "purchasing/inquiry/purge/PurgePurchaseOrders.h"
#include "purchasing/inquiry/purge/PurgeVariables.h"
#include "tests/purchasing/inquiry/receipts/ReceiptFixture.h"

#include "platform/runtime/Window.h"
#include "tests/support/PdfTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>

#include <functional>

using namespace kov;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace fs = std::filesystem;

namespace {

// Seeds location 01 with seven headers of mixed status, each with a WIDGET line and a BOLT line.
// It also adds a location 02 header numbered like the first, for eight headers in all. Data errors
// of both files go to the fixture's errors. The destructor undoes each of these steps and empties
// the purge list so that no test sees another's rows.
class PurgeTest : public test::ReceiptTest {
protected:
    PurgeTest() {
        ACCESS.PO03POHEADER.SETERRORS(&errors);
        ACCESS.PO04PODetail.SETERRORS(&errors);
        RELATE.PO03POHEADER.OPEN();
        const std::pair<const char*, const char*> headers[] = {
            {"00000100", "C"}, {"00000101", "O"}, {"00000102", "V"}, {"00000103", "P"},
            {"00000104", "C"}, {"00000105", "Q"}, {"00000200", "C"}};
        for (auto [po, status] : headers) {
            add_header(status, po);
            add_line(1, "WIDGET", "4", "4", "1", "", NoDate, po);
            add_line(2, "BOLT", "2", "0", "1", "", NoDate, po);
        }
        // Another location's order with the same number.
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = "02";
        POH.PONUMBER = "00000100";
        POH.Status = "C";
        ACCESS.PO03POHEADER.INSERT();
    }
    ~PurgeTest() override {
        RELATE.PO03POHEADER.CLOSE();
        ACCESS.PO03POHEADER.SETERRORS(nullptr);
        ACCESS.PO04PODetail.SETERRORS(nullptr);
        purge::MOD.purge_list.free();
    }
    // "location/number" of every header left, in key order.
    static std::vector<std::string> headers_left() {
        std::vector<std::string> out;
        // Walks the location-and-number key from its start until TRYNEXT fails.
        ACCESS.PO03POHEADER.SET(POH.PKLOCPONUM);
        while (ACCESS.PO03POHEADER.TRYNEXT() == 0)
            out.push_back(POH.LOCATION.clip() + "/" + POH.PONUMBER.clip());
        return out;
    }
    // Counts over the whole detail file by number alone, so lines of any location with that number
    // are counted.
    static int lines_of(const char* po) {
        int n = 0;
        ACCESS.PO04PODetail.SET();
        while (ACCESS.PO04PODetail.TRYNEXT() == 0)
            n += POD.PONumber == po ? 1 : 0;
        return n;
    }
};

// List mode fills purge_list and returns its size without deleting. Of location 01, only statuses
// C and V are taken, so 00000100 to 00000104 gives 100, 102 and 104. A range ending past 00000200
// adds that one, while location 02 is never listed.
TEST_F(PurgeTest, RangeTakesOnlyClosedAndVoidOfItsLocationAndStopsAtItsEnd) {
    struct Case {
        const char* first;
        const char* last;
        std::vector<std::string> listed;
    } cases[] = {
        {"00000100", "00000100", {"00000100"}},
        {"00000101", "00000101", {}},
        {"00000100", "00000104", {"00000100", "00000102", "00000104"}},
        {"00000100", "99999999", {"00000100", "00000102", "00000104", "00000200"}},
        {"00000150", "00000300", {"00000200"}},
    };
    for (const Case& c : cases) {
        purge::MOD.purge_list.free();
        EXPECT_EQ(purge::ProcessPurgeRange("01", c.first, c.last, purge::PurgeMode::List),
                  static_cast<int>(c.listed.size()));
        std::vector<std::string> listed;
        // purge_list rows are numbered from 1.
        for (std::size_t i = 1; i <= purge::MOD.purge_list.records(); ++i)
            listed.push_back(purge::MOD.purge_list.row(i).PONUMBER.clip());
        EXPECT_EQ(listed, c.listed) << c.first << "-" << c.last;
    }
    EXPECT_EQ(headers_left().size(), 8u) << "listing deletes nothing";

    // Delete mode removes the four listed headers and their lines; open 00000101 keeps both of its
    // lines.
    EXPECT_EQ(purge::ProcessPurgeRange("01", "00000100", "99999999", purge::PurgeMode::Delete), 4);
    EXPECT_THAT(headers_left(), ElementsAre("01/00000101", "01/00000103", "01/00000105", "02/00000100"));
    EXPECT_EQ(lines_of("00000100"), 0);
    EXPECT_EQ(lines_of("00000101"), 2);
}

TEST_F(PurgeTest, AFailedDeleteLeavesThatOrderWholeUncountedAndTheWalkGoesOn) {
    // The injected fault makes the purge of 00000100 fail; 00000102 and 00000104 still go, so 2
    // are counted.
    inject_fault("PO04PODetail", FaultOperation::Delete, ErrFileSystem);
    EXPECT_EQ(purge::ProcessPurgeRange("01", "00000100", "00000104", purge::PurgeMode::Delete), 2);
    EXPECT_THAT(headers_left(), ElementsAre("01/00000100", "01/00000101", "01/00000103", "01/00000105",
                                            "01/00000200", "02/00000100"));
    EXPECT_EQ(lines_of("00000100"), 2) << "the failed one kept all its lines";
    // The failure reached the errors object that the constructor set.
    EXPECT_EQ(errors.status().error_code(), ErrFileSystem) << "reported by the data library";
}

TEST_F(PurgeTest, AFaultAfterTheFirstLineWentStillLeavesThatOrderWhole) {
    // The second line delete of the first order fails: its first line is already gone then.
    int deletes = 0;
    // The probe counts detail deletes and faults the second one, the second line of 00000100,
    // after its first line is already gone.
    set_fault_probe([&](std::string_view file, FaultOperation operation) {
        if (file == "PO04PODetail" && operation == FaultOperation::Delete && ++deletes == 2)
            inject_fault("PO04PODetail", FaultOperation::Delete, ErrFileSystem);
    });
    const int purged = purge::ProcessPurgeRange("01", "00000100", "00000104", purge::PurgeMode::Delete);
    // Cleared once the purge returns, so no later delete is faulted.
    set_fault_probe({});
    // Two are counted, 00000102 and 00000104, and 00000100 has its header and its first line back.
    EXPECT_EQ(purged, 2);
    EXPECT_THAT(headers_left(), ElementsAre("01/00000100", "01/00000101", "01/00000103", "01/00000105",
                                            "01/00000200", "02/00000100"));
    EXPECT_EQ(lines_of("00000100"), 2) << "both lines back";
    EXPECT_EQ(lines_of("00000102"), 0);
}

// The window opens on location 01, asks before purging and reports three deleted: 00000100,
// 00000102 and 00000104. One log record names the range. BOLT's on-order quantity stays at 7 even
// though void 00000102 had a BOLT line.
TEST_F(PurgeTest, PurgeAsksDeletesCountsAndLogsAndLeavesOnOrderAlone) {
    add_item("BOLT", "0", "7", "0", "1", "1");
    screen.on("PurgePurchaseOrders")
        .inspect([](Window& w) { EXPECT_EQ(w.control(w.number("?LOC:LOCATION")).text, "01"); })
        .type("?LOC:PURGEPO1", "00000100")
        .type("?LOC:PURGEPO2", "00000104")
        .click("?Purge")
        .click("?Cancel");
    screen
        .expect_message(
            "Are You Sure You Want to Purge Closed POs 00000100 through 00000104 for Location 01? ")
        .answer("&OK");
    screen.expect_message("3 Purchase Orders Deleted").answer(1);
    purge::PurgePurchaseOrders();
    EXPECT_THAT(headers_left(),
                ElementsAre("01/00000101", "01/00000103", "01/00000105", "01/00000200", "02/00000100"));
    EXPECT_EQ(item("BOLT").QtyOnOrder.num(), Num(7)) << "purging a void order leaves on order alone";
    auto log = actions();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Action.clip(), "PURGE PO");
    EXPECT_EQ(log[0].Details.clip(), "LOCATION 01 PO NUMS 00000100 THRU 00000104");
    EXPECT_EQ(screen.messages().back().request.caption, "Delete Purchase Orders");
    EXPECT_TRUE(screen.failures().empty());
}

// Expected messages are queued in the order they must appear. Because 00000101 is open, both the
// confirmed and the cancelled purge of 00000101 to 00000101 delete nothing.
TEST_F(PurgeTest, ChecksAndNothingToPurgeMessages) {
    screen.on("PurgePurchaseOrders")
        .type("?LOC:LOCATION", "")
        .click("?Preview")
        .type("?LOC:LOCATION", "01")
        .type("?LOC:PURGEPO1", "00000101")
        .type("?LOC:PURGEPO2", "00000100")
        .click("?Purge")
        .type("?LOC:PURGEPO2", "00000101")
        .click("?Purge")
        .click("?Purge");
    screen.expect_message("Location must be entered").answer(1);
    screen.expect_message("There are no PO's within this criteria to purge.").answer(1);
    screen.expect_message("The Second PO Number Must Be Greater Than The First").answer(1);
    screen.expect_message("No Purchase Orders Deleted For The Criteria Selected").answer(1);
    screen
        .expect_message(
            "Are You Sure You Want to Purge Closed POs 00000101 through 00000101 for Location 01? ")
        .answer("&OK");
    screen.expect_message("No Purchase Orders Deleted For The Criteria Selected").answer(1);
    screen
        .expect_message(
            "Are You Sure You Want to Purge Closed POs 00000101 through 00000101 for Location 01? ")
        .answer("&Cancel");
    screen.expect_message("No Purchase Orders Deleted For The Criteria Selected").answer(1);
    purge::PurgePurchaseOrders();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled) << "Cancel in the question closes the window";
    EXPECT_TRUE(actions().empty());
    // All eight headers are still there.
    EXPECT_EQ(headers_left().size(), 8u);
    EXPECT_TRUE(screen.failures().empty());
}

// The last PO number follows the first after any event on the first: blank with it, or its value
// when the last is blank.
TEST_F(PurgeTest, EveryEventOnTheFirstNumberCouplesTheLast) {
    // Each case applies its steps to a freshly opened window. last starts as unseen so that a case
    // whose inspect never ran fails.
    const struct {
        const char* name;
        std::function<void(HeadlessSteps&)> steps;
        const char* last;
    } cases[] = {
        {"first typed and left", [](HeadlessSteps& s) { s.type("?LOC:PURGEPO1", "00000100").press(TabKey); },
         "00000100"},
        {"first selected while blank",
         [](HeadlessSteps& s) { s.type("?LOC:PURGEPO2", "00000200").focus("?LOC:PURGEPO1"); }, ""},
        {"first selected, last blank",
         [](HeadlessSteps& s) {
             // The last is set by leaving the first, then blanked, so selecting the first fills it
             // again.
             s.type("?LOC:PURGEPO1", "00000100")
                 .press(TabKey)
                 .type("?LOC:PURGEPO2", "")
                 .focus("?LOC:PURGEPO1");
         },
         "00000100"},
        {"first selected, last set",
         [](HeadlessSteps& s) {
             // Here the last holds a value when the first is selected again, so it keeps its own
             // value.
             s.type("?LOC:PURGEPO1", "00000100")
                 .press(TabKey)
                 .type("?LOC:PURGEPO2", "00000200")
                 .focus("?LOC:PURGEPO1");
         },
         "00000200"},
    };
    for (const auto& c : cases) {
        std::string last = "unseen";
        HeadlessSteps steps = screen.on("PurgePurchaseOrders");
        c.steps(steps);
        // Reads what PURGEPO2 shows, then Cancel closes the window so that PurgePurchaseOrders
        // returns.
        steps.inspect([&](Window& w) { last = w.screen_text(w.number("?LOC:PURGEPO2")); }).click("?Cancel");
        purge::PurgePurchaseOrders();
        EXPECT_EQ(last, c.last) << c.name;
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// A preview over 00000100 to 00000200, followed by Create PDF in the preview, must leave one PDF
// named with the PURORDPURGE prefix. It must have one letter-size page and the title Purchase
// Orders Purge.
TEST_F(PurgeTest, PreviewPrintsTheListAndCreatePdfOnExitWritesItUnderReportsPO) {
    screen.on("PurgePurchaseOrders")
        .type("?LOC:PURGEPO1", "00000100")
        .type("?LOC:PURGEPO2", "00000200")
        .click("?Preview")
        .click("?Cancel");
    screen.on("PRINTPREVIEW").click("?CreatePdf").click("?Exit");
    screen.expect_message("PDF File Created in REPORTS\\PO Folder.").answer(1);
    purge::PurgePurchaseOrders();
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    EXPECT_EQ(headers_left().size(), 8u) << "Preview deletes nothing";

    std::vector<fs::path> pdfs;
    // Searched by name prefix across the whole data folder.
    for (const auto& e : fs::recursive_directory_iterator(data_.path()))
        if (e.path().filename().string().rfind("PURORDPURGE", 0) == 0) pdfs.push_back(e.path());
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(pdfs[0].filename().string(), "PURORDPURGE260314001" + std::string("01") + ".PDF");
    EXPECT_EQ(test::pdf_page_count(pdfs[0]), 1);
    EXPECT_EQ(test::pdf_page_size(pdfs[0]), "612 x 792");
    const std::string info = test::run_command("pdfinfo " + test::quoted(pdfs[0]));
    const std::size_t title = info.find("Title:");
    ASSERT_NE(title, std::string::npos) << info;
    // Skips the six characters of Title: and the padding after them, then takes the rest of that
    // line.
    const std::size_t value = info.find_first_not_of(' ', title + 6);
    EXPECT_EQ(info.substr(value, info.find('\n', title) - value), "Purchase Orders Purge");

    // The list as a reader sees it, against the reviewed text beside this test.
    const std::string actual = test::run_command("pdftotext -layout " + test::quoted(pdfs[0]) + " -");
    // The layout text is kept under the build folder so a mismatch can be diffed against the
    // golden text in the source tree; that diff is printed on failure.
    const fs::path kept = fs::path(KOV_BINARY_DIR) / "receipts-review" / "PurgeList.actual";
    fs::create_directories(kept.parent_path());
    test::write_file(kept, actual);
    const fs::path golden = fs::path(KOV_SOURCE_DIR) / "tests/purchasing/inquiry/purge/PurgeList.golden.txt";
    // Without the golden file the test stops and names where this run's text was written.
    ASSERT_TRUE(fs::exists(golden)) << "no reviewed text; this run's is " << kept;
    EXPECT_EQ(actual, test::read_file(golden))
        << test::run_command("diff -u " + test::quoted(golden) + " " + test::quoted(kept));
}

} // namespace
