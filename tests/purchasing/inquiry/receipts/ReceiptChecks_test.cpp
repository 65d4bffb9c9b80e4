// What the receipt form refuses: serial numbers checked again at save (a refusal writes nothing
// and the form stays open), requests other than change and view, and what the double-check
// windows answer.
#include "platform/global/ErrorReports.h"
#include "platform/runtime/Window.h"
#include "purchasing/inquiry/receipts/CriteriaForDoubleCheck.h"
#include "purchasing/inquiry/receipts/ReceiptVariables.h"
#include "tests/purchasing/inquiry/receipts/ReceiptFixture.h"

#include <functional>

using namespace kov;

namespace {

// Adds a helper that makes changes as another station would, while a form is open.
class ReceiptChecksTest : public test::ReceiptTest {
protected:
    // `work` on a thread of its own, as another station (the form's buffers stay as they are).
    static void elsewhere(const std::function<void()>& work) {
        // The thread opens every file for itself and releases its own connections at the end. The
        // join blocks until it is done, so the change is on file before the form's next scripted
        // step.
        std::thread([&] {
            for (FILEMANAGER* f : files())
                f->OPEN();
            work();
            for (FILEMANAGER* f : files())
                f->CLOSE();
            release_thread_connections();
        }).join();
    }
};

TEST_F(ReceiptChecksTest, SerialsAreCheckedAgainAtSaveAndARefusalWritesNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void(HeadlessSteps&)> act; // before Full Close
        const char* refusal;                     // nullptr: the save goes through
    } cases[] = {
        {"one serial on two rows",
         [] {
             // Two rows of the same serialized item, each receiving 1; typing SN-7 on both must
             // clash when the receipt is saved.
             add_line(1, "CAM", "1", "0", "100");
             add_line(2, "CAM", "1", "0", "100");
         },
         [](HeadlessSteps& s) {
             type_row(s, 1, "1", nullptr, "SN-7");
             type_row(s, 2, "1", nullptr, "SN-7");
         },
         "This serial number is already received."},
        {"quantity raised after the serial was accepted", [] { add_line(1, "CAM", "2", "0", "100"); },
         [](HeadlessSteps& s) {
             type_row(s, 1, "1", nullptr, "SN-7");
             // Retypes row 1's quantity as 2 after SN-7 was accepted with 1; only the save can
             // catch this.
             type_row(s, 1, "2");
         },
         "Quantity received must be 1 for serial item."},
        {"serial received by another station since it was typed", [] { add_line(1, "CAM", "1", "0", "100"); },
         [](HeadlessSteps& s) {
             type_row(s, 1, "1", nullptr, "SN-7");
             // Runs between typing and Full Close, so the serial is already on file by the time
             // the save checks it.
             s.inspect([](Window&) { elsewhere([] { add_serial("CAM", "SN-7"); }); });
         },
         "This serial number is already received."},
        {"item no longer serialised", [] { add_line(1, "CAM", "1", "0", "100"); },
         [](HeadlessSteps& s) {
             type_row(s, 1, "1", nullptr, "SN-7");
             s.inspect([](Window&) {
                 elsewhere([] {
                     item("CAM");
                     // The other station clears the item's Serialized flag, so SN-7 no longer
                     // belongs on any row.
                     INI.Serialized = "";
                     ACCESS.IN02INVITEM.UPDATE();
                 });
             });
         },
         "This is not a serialized item."},
        {"a row with nothing received now keeps its serial on file unchecked",
         [] {
             // Row 1 already received 1 of 2, with SN-1 on file. It receives nothing now, so the
             // save must not refuse SN-1 as already received.
             add_line(1, "CAM", "2", "1", "100", "SN-1");
             add_serial("CAM", "SN-1");
             add_line(2, "CAM", "1", "0", "100");
         },
         [](HeadlessSteps& s) { type_row(s, 2, "1", nullptr, "SN-2"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties every written file before each case, so no case sees another's records. SET
        // rewinds to the start, and each successful TRYNEXT is followed by a DELETE.
        for (FILEMANAGER* f : written_files()) {
            f->SET();
            while (f->TRYNEXT() == 0)
                f->DELETE();
        }
        add_header("O");
        // The trailing "S" marks CAM as serialized.
        add_item("CAM", "0", "3", "0", "100", "100", "S");
        c.arrange();
        std::string before, after_refusal;
        HeadlessSteps steps = screen.on("UpdatePO03PurOrdersToClose");
        c.act(steps);
        // Snapshots what is on file just before the save, so the refused save and the Cancel can
        // each be compared with it.
        steps.inspect([&](Window&) { before = written_state(); }).click("?FullClose");
        if (c.refusal) {
            // Dismisses the refusal; the form stays open for the inspect that follows.
            screen.expect_message(c.refusal).answer(1);
            steps.inspect([&](Window&) { after_refusal = written_state(); }).click("?Cancel");
            screen.expect_message("Discard the changes?").answer("&Yes"); // the receipt is dropped on purpose
        } else {
            // Row 1 is received short: the double-check window asks, and gets the partial receipt.
            screen.on("CriteriaForDoubleCheckAClose").pick_row("?LOC:Choice", 2).click("?OK");
        }
        // Runs the form; the scripted steps play out inside this call.
        const std::int32_t response = receive();
        if (c.refusal) {
            EXPECT_EQ(response, RequestCancelled);
            EXPECT_TRUE(after_refusal == before) << "the refused save wrote nothing";
            EXPECT_TRUE(written_state() == before) << "nor did Cancel";
            const auto messages = screen.messages(); // the refusal, then "Discard the changes?"
            ASSERT_GE(messages.size(), 2u);
            EXPECT_EQ(messages[messages.size() - 2].request.caption, "Invalid Data");
        } else {
            EXPECT_EQ(response, RequestCompleted);
            // Row 1 keeps SN-1 with only 1 of its 2 received. That shortfall is why the status is
            // "P" and the single action is a partial close of the default header.
            EXPECT_EQ(line(1).SERIALNO.clip(), "SN-1");
            EXPECT_EQ(line(1).QTYRECEIVED.num(), Num(1));
            EXPECT_EQ(line(2).SERIALNO.clip(), "SN-2");
            EXPECT_EQ(serials().size(), 2u);
            EXPECT_EQ(header().Status.clip(), "P");
            ASSERT_EQ(actions().size(), 1u);
            EXPECT_EQ(actions()[0].Details.clip(), "PARTIAL CLOSE 00000100");
        }
        // Reported inside the SCOPED_TRACE, so each failure names its case.
        for (const std::string& f : screen.failures())
            ADD_FAILURE() << f;
    }
}

TEST_F(ReceiptChecksTest, TheSerialColumnRefusesAtOnceAndClearsTheSerial) {
    add_header("O");
    add_line(1, "WIDGET", "2", "0", "2.5");
    add_line(2, "CAM", "2", "0", "100");
    add_item("WIDGET", "0", "2", "0", "2.5", "2.5");
    add_item("CAM", "0", "2", "0", "100", "100", "S");
    // Putting SN-OLD on file beforehand makes the third case collide with it.
    add_serial("CAM", "SN-OLD");
    const struct {
        int row;
        const char* quantity;
        const char* serial;
        const char* message;
    } cases[] = {
        {1, "1", "SN-1", "This is not a serialized item."},
        {2, "2", "SN-1", "Quantity received must be 1 for serial item."},
        {2, "1", "SN-OLD", "This serial number is already received."},
    };
    std::vector<std::string> serials_left;
    HeadlessSteps steps = screen.on("UpdatePO03PurOrdersToClose");
    for (const auto& c : cases) {
        type_row(steps, c.row, c.quantity, nullptr, c.serial);
        screen.expect_message(c.message).answer(1);
        // Reads the serial entry after the message is dismissed; each refusal must leave it empty.
        steps.inspect([&](Window& w) { serials_left.push_back(w.control(w.number("?EditSerial")).text); });
        // Esc leaves the serial entry before the next case types into it.
        steps.press("?EditSerial", EscKey);
    }
    steps.click("?Cancel");
    EXPECT_EQ(receive(), RequestCancelled);
    for (const std::string& left : serials_left)
        EXPECT_EQ(left, "") << "the refused serial is cleared";
    // Every message shown, one per case, must carry the "Invalid Data" caption.
    for (const ShownMessage& m : screen.messages())
        EXPECT_EQ(m.request.caption, "Invalid Data");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

TEST_F(ReceiptChecksTest, OnlyChangeAndViewOpenTheFormAndViewWritesNothing) {
    add_header("O");
    add_line(1, "WIDGET", "10", "0", "2.5");
    add_item("WIDGET", "5", "10", "12.50", "2.5", "3");
    const std::string before = written_state();
    // Insert and Delete are each refused without a window and with exactly one error report of the
    // paired code. Clearing the reports first keeps each count to its own request.
    for (auto [request, code] : {std::pair{InsertRecord, 25}, {DeleteRecord, 14}}) {
        clear_recorded_error_reports();
        EXPECT_EQ(receive(request), RequestCancelled);
        const auto reports = recorded_error_reports();
        EXPECT_TRUE(reports.size() == 1 && reports[0].code == code) << request;
    }
    // Checks that the form window never existed.
    EXPECT_FALSE(screen.window("UpdatePO03PurOrdersToClose")) << "neither opened the form";

    // Any other request only shows the PO, under the window's own caption.
    for (auto [request, caption] :
         {std::pair{ViewRecord, "View Record"}, {SelectRecord, "Post Purchase Order Receipts"}}) {
        bool buttons_off = false;
        screen.on("UpdatePO03PurOrdersToClose")
            .inspect([&](Window& w) {
                EXPECT_EQ(w.caption(), caption);
                // In both modes the form only shows the PO, so neither close button may be
                // enabled.
                buttons_off = !w.enabled(w.number("?FullClose")) && !w.enabled(w.number("?PartialClose"));
            })
            .click("?Cancel");
        EXPECT_EQ(receive(request), RequestCancelled);
        EXPECT_TRUE(buttons_off) << request;
        // Compares the files with the snapshot taken before any request.
        EXPECT_TRUE(written_state() == before) << request;
    }
    EXPECT_TRUE(screen.failures().empty());
}

// For the close window, the default OK answers C, rows 2 and 3 answer P and R, and the close box
// answers R. The partial window defaults to R, and there row 1 answers P.
TEST_F(ReceiptChecksTest, DoubleCheckWindowsAnswerCloseChoice) {
    struct Case {
        bool closing; // the close window, else the partial one
        std::function<void(HeadlessSteps&)> act;
        char answer;
    } cases[] = {
        {true, [](HeadlessSteps& s) { s.click("?OK"); }, 'C'},
        {true, [](HeadlessSteps& s) { s.pick_row("?LOC:Choice", 2).click("?OK"); }, 'P'},
        {true, [](HeadlessSteps& s) { s.pick_row("?LOC:Choice", 3).click("?OK"); }, 'R'},
        {true, [](HeadlessSteps& s) { s.close(); }, 'R'},
        {false, [](HeadlessSteps& s) { s.click("?OK"); }, 'R'},
        {false, [](HeadlessSteps& s) { s.pick_row("?LOC:Choice", 1).click("?OK"); }, 'P'},
        {false, [](HeadlessSteps& s) { s.pick_row("?LOC:Choice", 2).click("?OK"); }, 'R'},
        {false, [](HeadlessSteps& s) { s.close(); }, 'R'},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        // Seeds a value neither window answers, so a window that left CloseChoice untouched would
        // show "X" and fail.
        receipts::MOD.CloseChoice = "X";
        HeadlessSteps steps =
            screen.on(c.closing ? "CriteriaForDoubleCheckAClose" : "CriteriaForDoubleCheckAPartial");
        c.act(steps);
        if (c.closing)
            receipts::CriteriaForDoubleCheckAClose();
        else
            receipts::CriteriaForDoubleCheckAPartial();
        EXPECT_EQ(receipts::MOD.CloseChoice.clip(), std::string(1, c.answer));
    }
    EXPECT_TRUE(screen.failures().empty());
}

} // namespace
