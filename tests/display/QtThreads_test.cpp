// Procedure threads and the Qt display: modality per thread, type-ahead while a handler runs,
// and the order of an edit and the key that follows it. Input comes through the window
// system's path (QTest on the window), so Qt's own modal blocking applies as it would to a
// person's keys and clicks.
#include "platform/display/qt/QtDisplay.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <thread>

using namespace kov;
using namespace kov::ctl;
using kov::test::pump_until;

namespace {

class QtThreads : public ::testing::Test {
protected:
    // Every window is closed, and each run gets up to 3 s to end. Whatever is still going is left
    // to shutdown and the final wait.
    void TearDown() override {
        screen_.close_all();
        for (auto& r : runs_)
            pump_until([&] { return r->ended.load(); }, 3000);
        screen_.shutdown();
        wait_for_started_threads();
    }
    // start waits only until the window widget exists, not until it is visible. The run is also
    // kept in runs_ for TearDown.
    std::shared_ptr<test::ProcedureRun> start(const char* name, WindowDecl d,
                                              std::function<void(Window&)> setup,
                                              std::function<void(Window&, test::EventLog&)> handler = {}) {
        runs_.push_back(test::start_procedure(std::move(d), name, std::move(setup), std::move(handler)));
        EXPECT_TRUE(pump_until([&] { return screen_.window_widget(name) != nullptr; }));
        return runs_.back();
    }
    // The QWindow handle is what QTest sends input through, so it takes the window system's path.
    // It is null when the widget is missing.
    QWindow* window(const char* name) {
        QWidget* w = screen_.window_widget(name);
        return w ? w->windowHandle() : nullptr;
    }
    bool has_focus(const char* name, const char* id) {
        return pump_until([&] {
            QWidget* w = screen_.control_widget(name, id);
            return w && w->window()->focusWidget() == w;
        });
    }
    // Each character becomes one QTest key click, with QTest choosing the key for it.
    static void keys(QWindow* w, const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(w, *c);
    }

    QtDisplay screen_;
    ScopedDisplay use_{screen_};
    std::vector<std::shared_ptr<test::ProcedureRun>> runs_;
};

// The caption doubles as the window's name, which the fixture looks windows up by.
WindowDecl two_entries(const char* caption) {
    WindowDecl d;
    d.name = caption;
    d.caption = caption;
    d.at = {0, 0, 160, 80};
    d.add(entry("?Name", {40, 4, 60, 12}, "@s10")).add(entry("?Other", {40, 20, 60, 12}, "@s10"));
    d.add(button("?Ask", {40, 50, 50, 14}, "&Ask"));
    return d;
}

TEST_F(QtThreads, AMessageOfOneThreadLeavesTheOtherThreadsWindowsUsable) {
    // First's handler asks a question whenever Ask is accepted and logs the button it gets back as
    // a number.
    auto first = start("First", two_entries("First"), {}, [](Window& w, test::EventLog& log) {
        if (w.event() == event::Accepted && w.field() == w.number("?Ask"))
            log.add("Answer " + std::to_string(MESSAGE("Go on?", "Question", MessageIcon::Question,
                                                       BUTTON_YES | BUTTON_NO, BUTTON_YES)));
    });
    auto second = start("Second", two_entries("Second"), [](Window& w) {
        static thread_local Str<10> name;
        w.bind("?Name", FieldRef(name));
    });
    QWidget* ask = screen_.control_widget("First", "?Ask");
    ASSERT_TRUE(ask);
    // The click point is the button's centre mapped into its top-level window's coordinates, as
    // QTest on a QWindow expects.
    QTest::mouseClick(window("First"), Qt::LeftButton, {}, ask->mapTo(ask->window(), ask->rect().center()));
    QWidget* box = nullptr;
    ASSERT_TRUE(pump_until([&] { return (box = screen_.open_dialog()) != nullptr; })) << first->log.text();
    // The box stands over its own thread's window only.
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget(), screen_.window_widget("First"));

    // The other thread's window takes keys while the question is open.
    ASSERT_TRUE(has_focus("Second", "?Name"));
    keys(window("Second"), "ab");
    QTest::keyClick(window("Second"), Qt::Key_Tab);
    EXPECT_TRUE(pump_until([&] { return second->log.has("Accepted ?Name=ab"); })) << second->log.text();
    EXPECT_FALSE(first->log.has("Answer 2"));

    // Answering releases the asking thread, which gets the button it was given.
    QPushButton* no = nullptr;
    // The button is found by its label, with the ampersand.
    for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->text() == "&No") no = b;
    ASSERT_TRUE(no);
    no->click();
    EXPECT_TRUE(pump_until([&] { return first->log.has("Answer " + std::to_string(BUTTON_NO)); }))
        << first->log.text();
}

// Accepting ?Name makes the handler sleep 150 ms and then move focus to ?Third. The "zz" and Tab
// sent meanwhile must be held and applied at ?Third, not at ?Other, where Tab from ?Name would
// otherwise lead.
TEST_F(QtThreads, KeysTypedWhileAHandlerRunsLandWhereItLeftTheFocus) {
    WindowDecl d = two_entries("Busy");
    d.add(entry("?Third", {40, 36, 60, 12}, "@s10"));
    auto run = start(
        "Busy", d,
        [](Window& w) {
            static thread_local Str<10> a, b, c;
            w.bind("?Name", FieldRef(a));
            w.bind("?Other", FieldRef(b));
            w.bind("?Third", FieldRef(c));
        },
        [](Window& w, test::EventLog& log) {
            if (w.event() == event::Accepted && w.field() == w.number("?Name")) {
                log.add("working");
                std::this_thread::sleep_for(std::chrono::milliseconds(150)); // a slow look-up
                w.select("?Third");
            }
        });
    ASSERT_TRUE(has_focus("Busy", "?Name"));
    keys(window("Busy"), "xy");
    QTest::keyClick(window("Busy"), Qt::Key_Tab);
    // Waiting for "working" makes the next keys arrive while the handler is still asleep.
    ASSERT_TRUE(pump_until([&] { return run->log.has("working"); }));
    // Typed ahead while the handler works: held, then replayed where the handler put the focus.
    keys(window("Busy"), "zz");
    QTest::keyClick(window("Busy"), Qt::Key_Tab);
    EXPECT_TRUE(pump_until([&] { return run->log.has("Accepted ?Third=zz"); })) << run->log.text();
    EXPECT_FALSE(run->log.has("Accepted ?Other=zz")) << run->log.text();
}

// Alt+A presses Ask through its "&Ask" label right after "abc" is typed. The handler must already
// see "abc" in ?Name's variable, so the edit reaches the thread before the button's Accepted.
TEST_F(QtThreads, AnAccessKeyAfterAnEditSeesTheEditedText) {
    auto run = start(
        "Edit", two_entries("Edit"),
        [](Window& w) {
            static thread_local Str<10> name;
            w.bind("?Name", FieldRef(name));
        },
        [](Window& w, test::EventLog& log) {
            if (w.event() == event::Accepted && w.field() == w.number("?Ask")) {
                std::string seen = w.use(w.number("?Name")).get().text();
                // The fixed-width value is blank-padded, so trailing blanks are dropped before
                // logging.
                seen.erase(seen.find_last_not_of(' ') + 1);
                log.add("Ask sees " + seen);
            }
        });
    ASSERT_TRUE(has_focus("Edit", "?Name"));
    // No pause between the typing and the access key.
    keys(window("Edit"), "abc");
    QTest::keyClick(window("Edit"), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(pump_until([&] { return run->log.has("Ask sees abc"); })) << run->log.text();
}

} // namespace
