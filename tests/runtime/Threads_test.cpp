// Procedure threads: an error that no handler caught ends its procedure, never the process.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kov;
using namespace kov::ctl;

namespace {

// Counts the windows the display was asked to close.
class CountingDisplay : public HeadlessDisplay {
public:
    void close_window(Window& window, const WindowSnapshot& last_state) override {
        ++closed;
        HeadlessDisplay::close_window(window, last_state);
    }
    std::atomic<int> closed{0};
};

WindowDecl form(const char* name) {
    WindowDecl d;
    d.name = name;
    d.at = {0, 0, 100, 40};
    d.add(button("?OK", {10, 10, 40, 14}, "&OK"));
    return d;
}

TEST(ProcedureThread, AnErrorEndsItsProcedureClosesItsWindowsAndIsShownNamingIt) {
    struct Case {
        std::function<void()> fail;
        const char* shown; // in the message after the procedure's name
    } cases[] = {
        {[] { throw std::runtime_error("disk on fire"); }, "disk on fire"},
        {[] { throw DecimalOverflow("value 1E40 does not fit"); }, "value 1E40 does not fit"},
        {[] { throw 42; }, "an error of unknown kind"},
    };
    for (const Case& c : cases) {
        CountingDisplay screen;
        ScopedDisplay use(screen);
        // The outer window outlives the error (nothing unwinds it): it must be closed all the same.
        auto outer = std::make_unique<Window>(form("BrowseThings"));
        START([&] {
            outer->open("BrowseThings");
            Window inner(form("UpdateThing"));
            inner.open("UpdateThing");
            while (inner.accept())
                if (inner.event() == event::OpenWindow) c.fail();
        });
        wait_for_started_threads();

        EXPECT_FALSE(outer->is_open());
        EXPECT_EQ(screen.closed.load(), 2);
        const std::vector<ShownMessage> messages = screen.messages();
        ASSERT_EQ(messages.size(), 1u) << c.shown;
        const MessageRequest& shown = messages.front().request;
        EXPECT_EQ(shown.text, std::string("The procedure UpdateThing was ended by an error:|") + c.shown);
        EXPECT_EQ(shown.icon, MessageIcon::Stop);
        // The process goes on: another procedure runs on a new thread as before.
        bool ran = false;
        START([&] { ran = true; });
        wait_for_started_threads();
        EXPECT_TRUE(ran);
    }
}

} // namespace
