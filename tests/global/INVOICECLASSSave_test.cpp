// Saving the lines with their document in one transaction: the refusal of a document without
// lines, a failed line write or commit rolling everything back (and a retry writing each line
// once), and a line another station changed since it was read.
#include "tests/global/INVOICECLASSFixture.h"

#include <gmock/gmock.h>

using namespace kov;
using ::testing::ElementsAre;

namespace {

class InvoiceSaveTest : public test::LineEditorTest {
protected:
    // The last error the error handler reported on this thread, as "file:code".
    std::string last_error() const {
        const ERRORSTATUSCLASS& s = errors.status();
        return s.error_file() + ":" + std::to_string(s.error_code());
    }
};

TEST_F(InvoiceSaveTest, DocumentWithoutLinesIsRefusedAfterTheRollback) {
    add_header("00000001");
    add_line("00000001", 1, "WIDGET", 5, 2);
    ASSERT_TRUE(read_header("00000001"));
    screen.on("LinesForm").click("?Delete").click("?Insert").press(TabKey).click("?OK").click("?Cancel");
    screen.expect_message("Are you sure that you want to delete this row?").answer("&Yes");
    screen.expect_message("You must have one or more items!").answer(1);
    screen.expect_message("Discard the changes?").answer("&Yes"); // the row deleted is unsaved work
    EXPECT_EQ(run(ChangeRecord), RequestCancelled);
    EXPECT_THAT(log, ::testing::Contains("ROLLBACK"));
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:5"));
    EXPECT_EQ(screen.messages()[screen.messages().size() - 2].request.caption, "Attention!");
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(InvoiceSaveTest, FailedLineWriteRollsBackTheHeaderAndARetryWritesOnce) {
    ACCESS.PO03POHEADER.CLEAR();
    screen.on("LinesForm")
        .type("?POH:LOCATION", "MAIN")
        .type("?POH:PONUMBER", "00000009")
        .click("?Insert")
        .type("?EditQuantity", "2")
        .type("?EditItem", "FIRST")
        .click("?Insert")
        .type("?EditQuantity", "3")
        .type("?EditItem", "SECOND")
        .inspect([](Window&) { inject_fault("PO04PODetail", FaultOperation::Insert, ErrFileSystem); })
        .click("?OK")
        .inspect([this](Window&) {
            EXPECT_EQ(last_error(), "PO04PODetail:90") << "the failure was reported";
            const PO03POHEADERRecord form_header = POH; // the form's buffer, kept for its retry
            EXPECT_FALSE(read_header("00000009")) << "the header went with the lines";
            POH = form_header;
            EXPECT_TRUE(lines_on_file("00000009").empty());
        })
        .click("?OK");
    EXPECT_EQ(run(InsertRecord), RequestCompleted);
    EXPECT_TRUE(read_header("00000009"));
    EXPECT_THAT(lines_on_file("00000009"), ElementsAre("1:FIRST:2", "2:SECOND:3"));
}

TEST_F(InvoiceSaveTest, FailedCommitLeavesTheFileAsItWasAndARetrySavesEachLineOnce) {
    add_header("00000001");
    add_line("00000001", 1, "WIDGET", 5, 2);
    add_line("00000001", 2, "NUT", 1, 1);
    ASSERT_TRUE(read_header("00000001"));
    screen.on("LinesForm")
        .pick_row("?List", 1)
        .click("?Change")
        .type("?EditQuantity", "8")
        .click("?Insert")
        .type("?EditQuantity", "4")
        .type("?EditItem", "NEW")
        .pick_row("?List", 2)
        .click("?Delete")
        .inspect([](Window&) { inject_fault("PO03POHEADER", FaultOperation::Commit, ErrFileSystem); })
        .click("?OK")
        .inspect([this](Window&) {
            EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:5", "2:NUT:1"));
            // The header manager still counts its rolled-back update as done; reading the header
            // again lets the retry update it (the lines need no such help).
            const PO03POHEADERRecord form_header = POH;
            ASSERT_TRUE(read_header("00000001"));
            POH = form_header;
        })
        .click("?OK");
    screen.expect_message("Are you sure that you want to delete this row?").answer("&Yes");
    EXPECT_EQ(run(ChangeRecord), RequestCompleted);
    EXPECT_THAT(log, ::testing::Contains("COMMIT FAILED"));
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:8", "3:NEW:4"));
}

TEST_F(InvoiceSaveTest, LineChangedByAnotherStationIsNotOverwritten) {
    add_header("00000001");
    add_line("00000001", 1, "WIDGET", 5, 2);
    ASSERT_TRUE(read_header("00000001"));
    screen.on("LinesForm")
        .inspect([](Window&) {
            // Another station raises the quantity while this form is open.
            POD.Location = "MAIN";
            POD.PONumber = "00000001";
            POD.LINE = 1;
            ASSERT_EQ(ACCESS.PO04PODetail.TRYFETCH(POD.PKLOCPOLINE), 0);
            POD.QTYORDER = Decimal<11, 4>(99);
            ASSERT_EQ(ACCESS.PO04PODetail.TRYUPDATE(), 0);
        })
        .click("?Change")
        .type("?EditQuantity", "6")
        .click("?OK")
        .click("?Cancel");
    EXPECT_EQ(run(ChangeRecord), RequestCancelled);
    EXPECT_EQ(last_error(), "PO04PODetail:89");
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:99"));
}

} // namespace
