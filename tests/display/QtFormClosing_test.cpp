// A form on the Qt display (offscreen) as a person meets it: a refused entry says why and is
// typed over, Cancel leaves a field whose check refuses its value, and closing unsaved work by
// the close box, Esc or closing everything (the suite's Exit) asks "Discard the changes?" first.
#include "platform/display/qt/QtDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Window.h"
#include "tests/display/QtTestSupport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

using namespace kov;
using namespace kov::ctl;
using kov::test::pump_until;

namespace {

// The window is 220 by 100 dialog units, with a quantity entry, a month entry, prompts, and OK and
// Cancel buttons. The refusal test expects the picture "@n-10.2" to be described as up to 6 digits
// before the point and 2 after.
WindowDecl form_decl(const std::string& name) {
    WindowDecl d;
    d.name = name;
    d.caption = name;
    d.at = {0, 0, 220, 100};
    // The ampersand in "&Quantity:" gives the prompt an access key. OK is marked as the default
    // button.
    d.add(prompt("?Quantity:Prompt", {4, 6, 40, 10}, "&Quantity:"))
        .add(entry("?Quantity", {50, 4, 60, 12}, "@n-10.2"))
        .add(prompt("?Month:Prompt", {4, 22, 40, 10}, "Month:"))
        .add(entry("?Month", {50, 20, 60, 12}, "@n2"))
        .add(button("?OK", {50, 80, 40, 14}, "&OK").default_button())
        .add(button("?Cancel", {100, 80, 40, 14}, "&Cancel"));
    return d;
}

// A form procedure: Cancel answers cancelled; a month outside 1-12 is refused by the field's own
// check every time the field is left, as the ledger criteria windows check their post months.
class Form : public WINDOWMANAGER {
public:
    // unsaved fixes what has_unsaved_changes reports for the whole run, so each test chooses
    // whether a close must ask first.
    Form(Window& w, std::string name, bool unsaved) : WINDOWMANAGER(w, std::move(name)), unsaved_(unsaved) {}
    // A non-zero result from the base INIT is passed straight back. Otherwise Cancel is tied to
    // RequestCancelled before the window opens.
    int INIT() override {
        if (int rc = WINDOWMANAGER::INIT()) return rc;
        ADDITEM(window().number("?Cancel"), RequestCancelled);
        OPEN();
        return 0;
    }
    // An accepted month outside 1..12 is refused. For example, 0 after the field is cleared shows
    // "Month 0 is Not Valid.", puts focus back on the month and marks it changed, so leaving it
    // again re-runs the check. Level.Notify is returned instead of the base handling. An accepted
    // OK sets RequestCompleted and then goes on to the base handling.
    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (f == window().number("?Month") && (month < 1 || month > 12)) {
            MESSAGE("Month " + std::to_string(month) + " is Not Valid.", "Invalid Entry");
            window().select(f);
            window().control(f).changed = true;
            return Level.Notify;
        }
        if (f == window().number("?OK")) SETRESPONSE(RequestCompleted);
        return WINDOWMANAGER::TAKEACCEPTED();
    }
    bool has_unsaved_changes() const override { return unsaved_; }

    // These are bound to ?Quantity and ?Month by start. Month starts at 1 so an untouched field
    // passes its check.
    Decimal<11, 2> quantity;
    std::int32_t month = 1;

private:
    bool unsaved_;
};

// The procedure thread writes these while the test polls them, hence the atomics.
struct FormRun {
    std::atomic<bool> ended{false};
    std::atomic<int> response{0};
};

class QtFormClosing : public ::testing::Test {
protected:
    // Up to five rounds run while any form is still going. Each round closes every window and
    // answers Yes to any discard question, so forms holding unsaved work can end. Only then is the
    // display shut down and the threads joined.
    void TearDown() override {
        for (int i = 0; i < 5; ++i) {
            bool all = true;
            for (auto& r : runs_)
                all = all && r->ended;
            if (all) break;
            screen_.close_all();
            pump_until([&] {
                if (auto* box = qobject_cast<QMessageBox*>(screen_.open_dialog())) answer(box, "&Yes");
                for (auto& r : runs_)
                    if (!r->ended) return false;
                return true;
            });
        }
        screen_.shutdown();
        wait_for_started_threads();
    }

    // The run record is held both by runs_ and by the thread's lambda, so it outlives whichever
    // finishes last. The Window, the Form and their bound fields live on the procedure thread's
    // stack. start returns only once the frame is visible.
    std::shared_ptr<FormRun> start(const std::string& name, bool unsaved) {
        auto run = std::make_shared<FormRun>();
        runs_.push_back(run);
        START([run, name, unsaved] {
            Window w(form_decl(name));
            Form form(w, name, unsaved);
            w.bind("?Quantity", FieldRef(form.quantity));
            w.bind("?Month", FieldRef(form.month));
            // RUN blocks on the procedure thread until the form ends. response is stored before
            // ended, so a test that sees ended reads the final response.
            run->response = form.RUN();
            run->ended = true;
        });
        EXPECT_TRUE(pump_until([&] {
            QWidget* f = screen_.window_widget(name);
            return f && f->isVisible();
        }));
        return run;
    }
    QWidget* widget(const std::string& window, const char* id) { return screen_.control_widget(window, id); }
    // Polling is needed because focus moves arrive as queued events. The control must be the focus
    // widget of its own top-level window.
    bool focused(const std::string& window, const char* id) {
        return pump_until([&] {
            QWidget* w = widget(window, id);
            return w && w->window()->focusWidget() == w;
        });
    }
    // The message box now open (waited for), or null.
    QMessageBox* message() {
        QMessageBox* box = nullptr;
        pump_until([&] { return (box = qobject_cast<QMessageBox*>(screen_.open_dialog())) != nullptr; });
        return box;
    }
    // Labels are compared with their ampersands, as in "&Yes". A missing button records a failure
    // but does not stop the test.
    static void answer(QMessageBox* box, const QString& label) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == label) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << label.toStdString();
    }
    // This returns true only after a full ms milliseconds pass with no dialog open, so each call
    // costs that long when it succeeds.
    bool no_message(int ms = 300) {
        return !pump_until([&] { return screen_.open_dialog() != nullptr; }, ms);
    }

    QtDisplay screen_;
    ScopedDisplay use_{screen_};
    std::vector<std::shared_ptr<FormRun>> runs_;
};

} // namespace

// Letters, then a number too long for the picture, are each typed over the selection and tabbed
// away from. Each must bring the same explanation and leave focus on Quantity with its text
// selected. The "5" typed next therefore replaces the text, and Tab then moves to Month.
TEST_F(QtFormClosing, RefusedEntrySaysWhatItTakesAndTheNextKeystrokesReplaceIt) {
    auto run = start("RefusalForm", false);
    ASSERT_TRUE(focused("RefusalForm", "?Quantity"));
    auto* quantity = static_cast<QLineEdit*>(widget("RefusalForm", "?Quantity"));
    for (const char* typed : {"abc", "12345678"}) {
        // Selecting first makes each attempt replace the previous refused text.
        quantity->selectAll();
        test::type(quantity, typed);
        test::press(quantity, Qt::Key_Tab);
        QMessageBox* box = message();
        ASSERT_TRUE(box) << typed << ": refused without a word";
        EXPECT_EQ(box->text().toStdString(),
                  "Quantity takes a number of up to 6 digits before the point and 2 after it.");
        box->accept();
        ASSERT_TRUE(focused("RefusalForm", "?Quantity")) << typed;
    }
    test::type(quantity, "5");
    EXPECT_TRUE(pump_until([&] { return quantity->text() == "5"; })) << quantity->text().toStdString();
    test::press(quantity, Qt::Key_Tab);
    EXPECT_TRUE(focused("RefusalForm", "?Month")) << "5 was taken";
}

// Clearing the month and tabbing away leaves a value of 0, which the form's check refuses.
// Clicking Cancel from that field must still end the form with RequestCancelled and bring no
// further message.
TEST_F(QtFormClosing, CancelLeavesAFieldWhoseCheckRefusesItsValue) {
    auto run = start("CheckForm", false);
    test::click(widget("CheckForm", "?Month"));
    ASSERT_TRUE(focused("CheckForm", "?Month"));
    static_cast<QLineEdit*>(widget("CheckForm", "?Month"))->selectAll();
    test::press(widget("CheckForm", "?Month"), Qt::Key_Backspace);
    test::press(widget("CheckForm", "?Month"), Qt::Key_Tab);
    QMessageBox* box = message();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text().toStdString(), "Month 0 is Not Valid.");
    box->accept();
    ASSERT_TRUE(focused("CheckForm", "?Month"));
    test::click(widget("CheckForm", "?Cancel"));
    EXPECT_TRUE(pump_until([&] { return run->ended.load(); })) << "Cancel did not close the window";
    EXPECT_EQ(run->response, RequestCancelled);
    EXPECT_TRUE(no_message(50));
}

// Closing the frame, as the close box does, must ask before losing unsaved work. No keeps the form
// running with focus back on Quantity. Esc then asks again, and Yes ends the form as cancelled.
TEST_F(QtFormClosing, CloseBoxAndEscAskBeforeDiscardingUnsavedWork) {
    auto run = start("ChangedForm", true);
    QWidget* frame = screen_.window_widget("ChangedForm");
    frame->close(); // the close box
    QMessageBox* box = message();
    ASSERT_TRUE(box) << "closed without a question";
    EXPECT_EQ(box->text().toStdString(), "Discard the changes?");
    answer(box, "&No");
    EXPECT_TRUE(no_message());
    EXPECT_FALSE(run->ended) << "No keeps the form";
    ASSERT_TRUE(focused("ChangedForm", "?Quantity"));
    test::press(widget("ChangedForm", "?Quantity"), Qt::Key_Escape);
    box = message();
    ASSERT_TRUE(box) << "Esc closed without a question";
    answer(box, "&Yes");
    EXPECT_TRUE(pump_until([&] { return run->ended.load(); }));
    EXPECT_EQ(run->response, RequestCancelled);
}

// Closing everything (the suite's Exit): the unchanged form closes, the changed one asks; No
// keeps it and says so, and a later close with Yes lets it go.
TEST_F(QtFormClosing, ClosingEverythingAsksTheChangedFormAndNoKeepsIt) {
    auto plain = start("PlainForm", false);
    auto changed = start("ChangedForm", true);
    std::atomic<int> refused{0};
    // refused counts each call the display makes when a close is turned down.
    screen_.on_close_refused([&] { ++refused; });
    // The unchanged form ends without a question, so the first box belongs to the changed form.
    screen_.close_all();
    QMessageBox* box = message();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text().toStdString(), "Discard the changes?");
    answer(box, "&No");
    EXPECT_TRUE(pump_until([&] { return refused.load() == 1; })) << "the display was not told";
    EXPECT_TRUE(pump_until([&] { return plain->ended.load(); }));
    EXPECT_FALSE(changed->ended);
    // The second close_all meets only the changed form, and Yes lets it end.
    screen_.close_all();
    box = message();
    ASSERT_TRUE(box);
    answer(box, "&Yes");
    EXPECT_TRUE(pump_until([&] { return changed->ended.load(); }));
}
