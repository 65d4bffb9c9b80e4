// The generation window: its checks, Cancel in the message window ending the run before anything
// is written or logged, Generate Only writing the orders and the log record, Align; and the
// viewer of the open forms' on-order changes.
#include "purchasing/entry/OnOrder.h"
#include "purchasing/entry/generation/CriteriaForGeneratingPOFromReq.h"
#include "purchasing/entry/generation/ViewtheItemQueue.h"
#include "tests/purchasing/entry/generation/GenerationFixture.h"
#include "tests/support/ScopedSuiteSettings.h"

#include <gmock/gmock.h>

using namespace kov;
using ::testing::ElementsAre;

namespace entry::test {
namespace {

class GenerationWindowTest : public GenerationTest {
protected:
    // Counts the user-action log records; the run should add exactly one, and only when Generate
    // Only writes.
    static long long logged() { return ACCESS.KOVUSERACTIONS.RECORDS(); }
};

// Script: Generate Only with no PO type raises the message. Vendor type plus Generate And Print
// opens the print window, which is cancelled. The inspect then sees nothing written. A second
// Generate Only writes, and Cancel closes the window.
TEST_F(GenerationWindowTest, ChecksThenCancelledMessageWritesNothingThenGenerateOnlyWritesAndLogs) {
    ACCESS.KOVUSERS.CLEAR();
    KUSERS.UserID = "BUYER";
    KUSERS.Password = "pw";
    ASSERT_EQ(ACCESS.KOVUSERS.INSERT(), 0);
    // The log record is expected to name BUYER. The session password is that user's, and it is
    // cleared after the run so later tests start without it.
    GLO.SECUSERPASSWORD = "pw";
    // Two vendors at one location and one due day: one order each, numbered in sequence.
    add_req("MAIN", "ACME", day(10), "BOLT", "2", "1");
    add_req("MAIN", "BOLTCO", day(10), "NUT", "3", "1");
    // -1 stays if the inspect never runs, so the checks below fail instead of passing on an
    // untouched 0.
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
    // Queued before the run; "&OK" is the button's caption, accelerator ampersand included.
    screen.expect_message("Select Vendor or Due Date option").answer("&OK");
    screen.on("CriteriaForPrintingGeneratedPOs").click("?Cancel");
    // Runs the window; the queued scripts are used as their windows open.
    generation::CriteriaForGeneratingPOFromReq();
    GLO.SECUSERPASSWORD = "";
    EXPECT_EQ(after_cancel, 0);
    EXPECT_EQ(logged_after_cancel, 0);
    // Numbering in this company starts at 00000999. ACME's order takes it and BOLTCO's the next
    // one, each with its single line.
    EXPECT_THAT(orders(), ElementsAre("00000999 ACME BOLT:2", "00001000 BOLTCO NUT:3"));
    // Both requisitions are used up by the write.
    EXPECT_EQ(requisitions(), 0);
    ASSERT_EQ(logged(), 1);
    ACCESS.KOVUSERACTIONS.SET();
    ASSERT_EQ(ACCESS.KOVUSERACTIONS.TRYNEXT(), 0);
    // The details name the location and the one-per-vendor option the script chose.
    EXPECT_EQ(KACTS.Details.clip(), "LOCATION MAIN ONE/VENDOR");
    EXPECT_EQ(KACTS.UserID.clip(), "BUYER");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// "Selected Printer:" names where Print goes: with a print-to-PDF file set, that file.
TEST_F(GenerationWindowTest, SelectedPrinterNamesWherePrintGoes) {
    // The first pass has no PDF file and the second names one. Each pass writes its own settings,
    // which apply only while that iteration's object lives.
    for (const char* to_pdf : {"", "out/print.pdf"}) {
        kov::test::ScopedSuiteSettings settings("[Drives]\nK=" + data_.path().string() +
                                                "\n[Print]\nToPdf=" + to_pdf + "\n");
        screen.set_printer_name("Office Laser");
        std::string line;
        screen.on("CriteriaForGeneratingPOFromReq")
            .inspect([&](Window& w) { line = clip(w.control("?LOC:PRINTERNAME").text); })
            .click("?Cancel");
        generation::CriteriaForGeneratingPOFromReq();
        // Only the file name of the PDF path is shown: "out/print.pdf" appears as "PDF:
        // print.pdf".
        EXPECT_EQ(line, *to_pdf ? "Selected Printer: PDF: print.pdf" : "Selected Printer: Office Laser");
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

TEST_F(GenerationWindowTest, AlignRunsTheAdjustmentsAndKeepsTheMessageWindowOpen) {
    add_req("MAIN", "ACME", day(10), "BOLT", "2", "1");
    // Non-zero offsets before the run, so reading zero afterwards shows that Align reset them.
    MOD.COLLEFT = 7;
    MOD.LINEUP = -3;
    bool adjustments_shown = false, open_after = false;
    screen.on("CriteriaForGeneratingPOFromReq")
        .click("?POTypeVendor")
        .click("?GenerateAndPrint")
        .click("?Cancel");
    screen.on("CriteriaForPrintingGeneratedPOs")
        .click("?Align")
        .inspect([&](Window& w) {
            // Checked after the adjustments window has been cancelled, so this shows that Align
            // leaves the print window open.
            open_after = w.is_open();
            EXPECT_EQ(MOD.COLLEFT, 0);
            EXPECT_EQ(MOD.LINEUP, 0);
        })
        .click("?Cancel");
    screen.on("CriteriaForPOLaserAdjustments")
        .inspect([&](Window&) { adjustments_shown = true; })
        .click("?Cancel");
    generation::CriteriaForGeneratingPOFromReq();
    EXPECT_TRUE(adjustments_shown);
    EXPECT_TRUE(open_after);
    // The print window is cancelled after Align, so no order is written and the one requisition
    // stays.
    EXPECT_EQ(headers(), 0) << "Cancel after Align still writes nothing";
    EXPECT_EQ(requisitions(), 1);
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// The viewer lists the entries of both queues alive at the time: three rows, with a negative
// quantity keeping its sign. Both OK and Cancel show the same rows and answer differently, and
// neither applies anything.
TEST_F(GenerationWindowTest, ItemQueueViewerListsTheOpenFormsChangesAndChangesNothing) {
    OnOrderQueue first, second;
    first.add("MAIN", "NUT", num("2.5"));
    first.add("MAIN", "BOLT", num("-1"));
    second.add("EAST", "BOLT", num("4"));
    for (const char* button : {"?OK", "?Cancel"}) {
        std::vector<std::string> rows;
        screen.on("ViewtheItemQueue")
            .inspect([&](Window& w) {
                // Columns 1 to 3 are location, item and quantity; the quantity is formatted to two
                // decimals, so 2.5 becomes "2.50".
                const int list = w.number("?List");
                for (int r = 1; r <= w.row_count(list); ++r)
                    rows.push_back(w.list_field(list, r, 1).text() + " " + w.list_field(list, r, 2).text() +
                                   " " + w.list_field(list, r, 3).number().to_string(2));
            })
            .click(button);
        generation::ViewtheItemQueue();
        EXPECT_EQ(GLOBALRESPONSE, std::string(button) == "?OK" ? RequestCompleted : RequestCancelled);
        // The order of the rows is not checked, only which rows appear.
        EXPECT_THAT(rows,
                    ::testing::UnorderedElementsAre("MAIN BOLT -1.00", "MAIN NUT 2.50", "EAST BOLT 4.00"));
    }
    EXPECT_EQ(first.entries().size(), 2u);
    EXPECT_EQ(second.entries().size(), 1u);
    // The queued 2.5 was never applied, so MAIN NUT still shows nothing on order.
    EXPECT_EQ(on_order("MAIN", "NUT"), "0.00");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
} // namespace entry::test
