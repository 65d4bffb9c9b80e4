// Closing the receipt form with a receipt typed and not posted asks "Discard the changes?" as the
// order form does, by the close box, Esc and Cancel alike: No keeps the form and what was typed,
// Yes closes as Cancel does and stores nothing. A form only looked at closes without a question.
#include "platform/runtime/Window.h"
#include "tests/purchasing/inquiry/receipts/ReceiptFixture.h"

#include <functional>
#include <string>

using namespace kov;

namespace {

class ReceiptDiscardTest : public test::ReceiptTest {
protected:
    void SetUp() override {
        add_header("O");
        add_line(1, "WIDGET", "10", "0", "2.5");
        add_line(2, "BOLT", "4", "1", "1.25", "", date_of(3, 2, 2026));
        add_item("WIDGET", "5", "10", "12.50", "2.5", "3");
        add_item("BOLT", "1", "3", "1.25", "1.25", "1.25");
    }
};

// When the text is all spaces, find_first_not_of gives npos and the first erase empties it; npos +
// 1 then wraps to 0, so the second erase does nothing. For example, "  4.00 " becomes "4.00".
std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

struct CloseWay {
    const char* name;
    std::function<void(HeadlessSteps&)> close;
};

// Three ways to leave the form; Esc is pressed on the freight entry.
const CloseWay Ways[] = {
    {"close box", [](HeadlessSteps& s) { s.close(); }},
    {"Esc", [](HeadlessSteps& s) { s.press("?POH:FREIGHTAMT", EscKey); }},
    {"Cancel", [](HeadlessSteps& s) { s.click("?Cancel"); }},
};

struct Change {
    const char* name;
    std::function<void(HeadlessSteps&)> make;
    std::function<void(Window&)> kept; // what No must leave on the form
};

TEST_F(ReceiptDiscardTest, ClosingWithAReceiptTypedAsksAndNoKeepsWhatWasTyped) {
    const Change changes[] = {
        {"a row received", [](HeadlessSteps& s) { type_row(s, 1, "4"); },
         [](Window& w) {
             // The quantity in column 1 shows two decimals, so the typed 4 reads "4.00".
             EXPECT_EQ(trimmed(w.list_row(w.number("?List"), 1).at(1).text), "4.00")
                 << "the quantity received stays";
         }},
        {"freight typed and taken",
         [](HeadlessSteps& s) { s.type("?POH:FREIGHTAMT", "9").focus("?POH:SALESTAXAMOUNT"); },
         [](Window& w) { EXPECT_EQ(trimmed(w.screen_text(w.number("?POH:FREIGHTAMT"))), "9.00"); }},
        {"sales tax typed, still in its entry",
         [](HeadlessSteps& s) { s.type("?POH:SALESTAXAMOUNT", "3.5"); },
         [](Window& w) {
             // Only the first three characters are compared, so extra digits the entry may show
             // after "3.5" do not matter.
             EXPECT_EQ(trimmed(w.screen_text(w.number("?POH:SALESTAXAMOUNT"))).substr(0, 3), "3.5");
         }},
        {"a new unit cost on a row", [](HeadlessSteps& s) { type_row(s, 2, "0", "1.40"); },
         [](Window& w) { EXPECT_EQ(trimmed(w.list_row(w.number("?List"), 2).at(3).text), "1.400"); }},
    };
    // Taken once: every pairing of change and close way must end with nothing written.
    const std::string before = written_state();
    for (const Change& change : changes) {
        for (const CloseWay& way : Ways) {
            SCOPED_TRACE(std::string(change.name) + ", " + way.name);
            HeadlessSteps steps = screen.on("UpdatePO03PurOrdersToClose");
            change.make(steps);
            way.close(steps);
            // After No, the same close way is used again and answered Yes, so one run covers both
            // answers.
            screen.expect_message("Discard the changes?").answer("&No");
            steps.inspect([&](Window& w) {
                EXPECT_TRUE(w.is_open()) << "No keeps the form";
                change.kept(w);
            });
            way.close(steps);
            screen.expect_message("Discard the changes?").answer("&Yes");
            EXPECT_EQ(receive(), RequestCancelled);
            EXPECT_TRUE(written_state() == before) << "Yes stores nothing";
            EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        }
    }
}

TEST_F(ReceiptDiscardTest, AFormOnlyLookedAtClosesWithoutAQuestion) {
    // `kept` is left empty because no question is ever asked, so it is never called.
    const Change looks[] = {
        {"nothing done", [](HeadlessSteps&) {}, {}},
        // Starting a row's edit puts today's date into it by itself: that is not a receipt.
        {"a row's edit opened and left with nothing received",
         [](HeadlessSteps& s) { s.pick_row("?List", 1).click("?Select").focus("?POH:FREIGHTAMT"); },
         {}},
        {"the post month tabbed through",
         [](HeadlessSteps& s) { s.focus("?POH:POSTMONTH").focus("?POH:FREIGHTAMT"); },
         {}},
    };
    const std::string before = written_state();
    for (const Change& look : looks) {
        for (const CloseWay& way : Ways) {
            SCOPED_TRACE(std::string(look.name) + ", " + way.name);
            // The message count is taken before each run; it must be the same after the run.
            const std::size_t asked = screen.messages().size();
            HeadlessSteps steps = screen.on("UpdatePO03PurOrdersToClose");
            look.make(steps);
            way.close(steps);
            EXPECT_EQ(receive(), RequestCancelled);
            EXPECT_EQ(screen.messages().size(), asked) << "nothing was asked";
            EXPECT_TRUE(written_state() == before);
            EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        }
    }
}

} // namespace
