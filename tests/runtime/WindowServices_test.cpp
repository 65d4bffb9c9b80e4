// Message boxes, the stop dialog and procedure threads.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace kov;

namespace {
WindowDecl one_button_window() {
    WindowDecl d;
    d.name = "W";
    d.add(ctl::button("?B", {}, "B"));
    return d;
}
} // namespace

TEST(Message, ButtonsCaptionIconAndAnswers) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    screen.expect_message("Partial Receipt PO's Cannot Be Voided.").answer("&OK");
    screen.answer("&No");
    screen.answer(3);
    screen.expect_message("Bare note");

    EXPECT_EQ(MESSAGE("Partial Receipt PO's Cannot Be Voided.", "Invalid", MessageIcon::Information),
              BUTTON_OK);
    EXPECT_EQ(
        MESSAGE("Are You Sure?", "Confirm", MessageIcon::Exclamation, BUTTON_YES | BUTTON_NO, BUTTON_NO),
        BUTTON_NO);
    EXPECT_EQ(MESSAGE("Print?|Second line", "Question", MessageIcon::Question, "&Yes|&No|&Cancel", 2), 3);
    EXPECT_EQ(MESSAGE("Bare note", "", MessageIcon::Stop), BUTTON_OK);

    std::vector<ShownMessage> shown = screen.messages();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].request.buttons, (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_EQ(shown[1].request.default_button, 2);
    EXPECT_EQ(shown[2].request.text, "Print?|Second line");
    EXPECT_EQ(shown[2].request.default_button, 2);
    EXPECT_EQ(shown[3].request.icon, MessageIcon::None); // no caption, no icon
    EXPECT_TRUE(screen.failures().empty());
}

TEST(Message, AnUnforeseenMessageTakesItsDefaultAndIsReported) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    screen.expect_message("Expected").answer("&Maybe");
    EXPECT_EQ(MESSAGE("Other", "C", MessageIcon::None, "&Yes|&No", 2), 2);
    EXPECT_EQ(MESSAGE("Surprise", "C", MessageIcon::None, "&Yes|&No", 1), 1);
    std::vector<std::string> f = screen.failures();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NE(f[0].find("\"Other\" shown where \"Expected\""), std::string::npos);
    EXPECT_NE(f[1].find("no button &Maybe"), std::string::npos);
    EXPECT_NE(f[2].find("did not expect: \"Surprise\""), std::string::npos);
}

TEST(Stop, EndsTheProcedureAndNeverTheProcess) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    screen.answer("&Continue").answer("&End Procedure");
    EXPECT_NO_THROW(STOP("first"));
    std::atomic<bool> after_stop{false};
    START([&] {
        STOP("second");
        after_stop = true;
    });
    wait_for_started_threads();
    EXPECT_FALSE(after_stop);
    EXPECT_EQ(screen.messages().at(1).request.icon, MessageIcon::Stop);
}

TEST(Threads, OneThreadRunsSystemCodeAtATimeAndWaitingLetsOthersIn) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    std::atomic<int> ran{0};
    std::string argument;
    int started_thread = 0;
    {
        ProcedureLock::Hold hold;
        started_thread = START(
            [&](std::string a) {
                EXPECT_TRUE(ProcedureLock::held_by_this_thread());
                argument = a;
                ran = THREAD();
            },
            25000, "VEND01");
        // The started procedure waits for the lock this thread holds.
        for (int i = 0; i < 1000; ++i)
            std::this_thread::yield();
        EXPECT_EQ(ran, 0);
        // A message box is a wait: the lock goes while the person decides.
        screen.answer(1);
        // (the headless answer is immediate, so the started thread may or may not get in here)
        MESSAGE("wait", "W");
    }
    wait_for_started_threads();
    EXPECT_EQ(ran, started_thread);
    EXPECT_NE(started_thread, THREAD());
    EXPECT_EQ(argument, "VEND01");
}

TEST(Threads, AnOpenWindowKeepsOtherThreadsOutWhileItsProcedureRuns) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    Window w(one_button_window());
    std::atomic<int> ran{0};
    w.open("Mine"); // the test thread took no lock itself: the window takes it
    START([&] { ran = 1; });
    for (int i = 0; i < 2000; ++i)
        std::this_thread::yield();
    EXPECT_EQ(ran, 0);
    w.close();
    EXPECT_FALSE(w.accept());
    wait_for_started_threads();
    EXPECT_EQ(ran, 1);
}

TEST(Threads, EachThreadHasItsOwnCurrentWindow) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    Window w(one_button_window());
    w.open("Mine");
    EXPECT_EQ(current_window(), &w);
    Window* seen_there = &w;
    START([&] { seen_there = current_window(); });
    wait_for_started_threads(); // lets the lock go meanwhile
    EXPECT_EQ(seen_there, nullptr);
    w.close();
    EXPECT_FALSE(w.accept());
    EXPECT_EQ(current_window(), nullptr);
}

TEST(Threads, TypeAheadWaitsForTheHandlerAndLandsWhereItLeftTheFocus) {
    // A screen thread pushes keys and text while the procedure is busy with an event: they
    // are applied after it, in order, on the control the handler chose.
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    WindowDecl d;
    d.name = "Gate";
    d.add(ctl::entry("?A", {}, "@s10")).add(ctl::entry("?B", {}, "@s10")).add(ctl::button("?OK", {}, "&OK"));
    Window w(d);
    std::string a, b;
    w.bind("?A", FieldRef(a));
    w.bind("?B", FieldRef(b));
    screen.on("Gate").type("?A", "first").press(TabKey);
    w.open("Gate");
    while (w.accept()) {
        if (w.event() == event::Accepted && w.field() == w.number("?A")) {
            w.select("?B"); // the handler decides where the focus goes
            std::thread gui([&] {
                w.push_input(WindowInput::type(0, "ahead"));
                w.push_input(WindowInput::click(w.number("?OK")));
            });
            gui.join();
            EXPECT_EQ(b, ""); // nothing applied while the handler runs
        }
        if (w.event() == event::Accepted && w.field() == w.number("?OK")) w.close();
    }
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "ahead");
    EXPECT_TRUE(screen.failures().empty());
}
