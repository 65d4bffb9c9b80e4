// The window procedure frame run headless: the numbered run table, the request values around a
// window, window positions through ModuleINI, the open-window queue and the help button.
#include "common/ModuleServices.h"
#include "common/WindowFrame.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Window.h"
#include "tests/support/ScopedSuiteSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace kov;
using namespace kov::ctl;

namespace {

WindowDecl frame_decl() {
    WindowDecl d;
    d.name = "FrameWindow";
    d.add(entry("?LOC:Name", {}, "@s10"))
        .add(button("?Lookup", {}, "&Lookup"))
        .add(button("?Help", {}, "&Help"))
        .add(button("?Cancel", {}, "&Cancel"));
    return d;
}

class TestWindow : public module::WindowFrame {
public:
    TestWindow(Window& w, module::WindowSetup s) : WindowFrame(w, std::move(s)) {}
    int TAKEACCEPTED() override {
        // Runs run-table entry lookup_number with the SelectRecord request and keeps what RUN
        // answered, so tests can read it after the window closes.
        if (FIELD() == window().number("?Lookup")) lookup_answer = RUN(lookup_number, SelectRecord);
        if (refuse_blank && FIELD() == window().number("?LOC:Name") &&
            window().screen_text(FIELD()).empty()) {
            // A field check as the criteria windows write theirs: asked again on every leave.
            MESSAGE("Name 0 is Not Valid.", "Invalid Entry");
            window().select(FIELD());
            // Marking the field changed keeps it unaccepted, which is what makes its check run
            // again when focus next moves.
            window().control(FIELD()).changed = true;
            return Level.Notify;
        }
        return WindowFrame::TAKEACCEPTED();
    }
    // A nonzero value here makes the window's start fail; the test using 5 expects RUN to answer
    // RequestCancelled without showing the window.
    int before_open() override { return fail_before_open; }
    // The counters let tests check that file opens and closes pair up.
    void open_files() override { ++opens; }
    void close_files() override { ++closes; }

    int lookup_number = 1;
    std::int32_t lookup_answer = -1;
    bool refuse_blank = false;
    int fail_before_open = 0;
    int opens = 0;
    int closes = 0;
};

class WindowFrameTest : public ::testing::Test {
protected:
    // ModuleINI is a global, so the test's INICLASS replaces it and the destructor puts the old
    // one back. GLOBALREQUEST and GLOBALRESPONSE are also globals, so they are cleared so that no
    // earlier test's values carry in.
    WindowFrameTest()
        : ini_folder_("ini"), settings_("[Folders]\nIni=" + ini_folder_.path().string() + "\n") {
        saved_ini_ = module::ModuleINI;
        ini_.INIT("frame.INI");
        module::ModuleINI = &ini_;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
    }
    ~WindowFrameTest() override { module::ModuleINI = saved_ini_; }

    module::WindowSetup setup(const char* procedure = "TestFrameWindow") {
        module::WindowSetup s;
        s.procedure = procedure;
        // The frame treats ?Cancel as the window's close button.
        s.close_button = "?Cancel";
        return s;
    }

    test::TempFolder ini_folder_;
    test::ScopedSuiteSettings settings_;
    INICLASS ini_;
    INICLASS* saved_ini_ = nullptr;
    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    std::string name_;
};

TEST_F(WindowFrameTest, NumberedRunsCallTheTableWithTheRequestAndAnswerItsResponse) {
    std::vector<std::int32_t> seen;
    screen.on("TestFrameWindow")
        .inspect([](Window&) { EXPECT_EQ(GLOBALREQUEST, 0) << "cleared while the window runs"; })
        .click("?Lookup")
        .click("?Cancel");
    // Set before RUN to check that the frame clears it while the window is open, as the inspect
    // step asserts.
    GLOBALREQUEST = ChangeRecord;
    Window w(frame_decl());
    TestWindow win(w, setup());
    // Entries are numbered from 1, so lookup_number = 2 reaches the second lambda. Its
    // RequestCompleted answer comes back through RUN into lookup_answer.
    win.SETRUNTABLE({[] {},
                     [&] {
                         seen.push_back(GLOBALREQUEST);
                         GLOBALRESPONSE = RequestCompleted;
                     }});
    win.lookup_number = 2;
    // Closing by ?Cancel makes the window itself answer RequestCancelled, whatever the look-up
    // answered.
    EXPECT_EQ(win.RUN(), RequestCancelled);
    EXPECT_EQ(win.lookup_answer, RequestCompleted);
    EXPECT_EQ(seen, std::vector<std::int32_t>{SelectRecord});
    EXPECT_EQ(win.opens, 1);
    EXPECT_EQ(win.closes, 1);
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(WindowFrameTest, ViewRequestAnswersEveryNumberedRunWithCancelledAndCallsNothing) {
    int calls = 0;
    // Number 7 is past the two-entry table, yet under ViewRecord it is answered RequestCancelled
    // like the others, and nothing is called.
    for (int number : {1, 2, 7}) {
        screen.on("TestFrameWindow").click("?Lookup").click("?Cancel");
        GLOBALREQUEST = ViewRecord;
        Window w(frame_decl());
        TestWindow win(w, setup());
        win.SETRUNTABLE({[&] { ++calls; }, [&] { ++calls; }});
        win.lookup_number = number;
        win.RUN();
        EXPECT_EQ(win.lookup_answer, RequestCancelled) << number;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GLOBALREQUEST, 0) << "a caller reads 0 after the call";
}

TEST_F(WindowFrameTest, PositionIsStoredOnCloseAndRestoredOnOpen) {
    screen.on("TestFrameWindow")
        .inspect([](Window& w) {
            // The placement is changed while the window is open, so the value stored on close can
            // only come from the close itself.
            w.set_placement({10, 20, 200, 100, false});
        })
        .click("?Cancel");
    {
        Window w(frame_decl());
        TestWindow win(w, setup());
        win.RUN();
    }
    WindowPlacement stored;
    // The placement is stored under the procedure name, which is also the key the second window
    // restores from.
    ASSERT_TRUE(ini_.FETCH("TestFrameWindow", stored));
    EXPECT_EQ(stored, (WindowPlacement{10, 20, 200, 100, false}));

    screen.on("TestFrameWindow")
        .inspect([](Window& w) {
            EXPECT_EQ(w.placement(), (WindowPlacement{10, 20, 200, 100, false}));
        })
        .click("?Cancel");
    Window w(frame_decl());
    TestWindow win(w, setup());
    win.RUN();
    EXPECT_TRUE(screen.failures().empty());
}

// No screen script is set up, because the window is never shown.
TEST_F(WindowFrameTest, WindowWhoseInitFailedStoresNoPositionButClosesItsFiles) {
    Window w(frame_decl());
    TestWindow win(w, setup("NeverOpened"));
    win.fail_before_open = 5;
    EXPECT_EQ(win.RUN(), RequestCancelled);
    WindowPlacement stored;
    EXPECT_FALSE(ini_.FETCH("NeverOpened", stored));
    EXPECT_FALSE(win.OPENED);
    // Whatever open_files did before the failure is undone by close_files, so the counts match.
    EXPECT_EQ(win.closes, win.opens);
    EXPECT_TRUE(screen.windows_shown().empty());
}

TEST_F(WindowFrameTest, MenuLevelWindowsListThemselvesWhileOpenAndTakeOnlyTheirOwnEntryOut) {
    // An entry from another thread (99) is put in first, to show that closing removes only this
    // window's own row.
    TCB_WINDOWOPENQUE.free();
    TCB_WINDOWOPENQUE.WINDOWNAME = "AnotherMenuWindow";
    TCB_WINDOWOPENQUE.THREADID = 99;
    TCB_WINDOWOPENQUE.add();
    screen.on("TestFrameWindow")
        .inspect([](Window&) {
            ASSERT_EQ(TCB_WINDOWOPENQUE.records(), 2u);
            // The window's own row is added after the existing one while it is open.
            EXPECT_EQ(TCB_WINDOWOPENQUE.row(2).WINDOWNAME.clip(), "TestFrameWindow");
        })
        .click("?Cancel");
    auto s = setup();
    s.menu_level = true;
    Window w(frame_decl());
    TestWindow win(w, s);
    win.RUN();
    ASSERT_EQ(TCB_WINDOWOPENQUE.records(), 1u);
    EXPECT_EQ(TCB_WINDOWOPENQUE.row(1).WINDOWNAME.clip(), "AnotherMenuWindow");
    TCB_WINDOWOPENQUE.free();
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(WindowFrameTest, HelpWithoutAPageSaysSo) {
    screen.on("TestFrameWindow").click("?Help").click("?Cancel");
    screen
        .expect_message("There is no help page for this window (EnterModifyPOs.htm).|No help folder is set "
                        "([Folders] Help= in " +
                        suite_settings()->file.string() + ").")
        .answer(1);
    auto s = setup();
    s.help_topic = "EnterModifyPOs.htm";
    Window w(frame_decl());
    TestWindow win(w, s);
    win.RUN();
    EXPECT_TRUE(screen.failures().empty());
}

// A field holding a value its check refuses never keeps the person in the window: Cancel, the
// close box and Esc close it, and Help opens, without the field's check being asked again.
TEST_F(WindowFrameTest, CancelCloseBoxEscAndHelpActWithoutTheRefusingFieldsCheck) {
    struct Case {
        const char* way;
        std::function<void(HeadlessSteps&)> leave;
        std::vector<std::string> messages;
    } cases[] = {
        {"Cancel", [](HeadlessSteps& s) { s.click("?Cancel"); }, {"Name 0 is Not Valid."}},
        {"close box", [](HeadlessSteps& s) { s.close(); }, {"Name 0 is Not Valid."}},
        {"Esc", [](HeadlessSteps& s) { s.press(EscKey); }, {"Name 0 is Not Valid."}},
        {"Help",
         [](HeadlessSteps& s) { s.click("?Help").click("?Cancel"); },
         {"Name 0 is Not Valid.",
          "There is no help page for this window (SampleTopic.htm).|No help folder is set "
          "([Folders] Help= in " +
              suite_settings()->file.string() + ")."}},
    };
    for (const Case& c : cases) {
        HeadlessDisplay display;
        ScopedDisplay on(display);
        HeadlessSteps steps = display.on("TestFrameWindow");
        // Typing x and then clearing the field makes it changed and blank, so Tab runs the
        // refusing check once and leaves the focus in the field.
        steps.type("?LOC:Name", "x").type("?LOC:Name", "").press(TabKey).inspect([](Window& w) {
            EXPECT_EQ(w.focus(), w.number("?LOC:Name"));
        });
        c.leave(steps);
        auto s = setup();
        s.help_topic = "SampleTopic.htm";
        Window w(frame_decl());
        TestWindow win(w, s);
        win.refuse_blank = true;
        EXPECT_EQ(win.RUN(), RequestCancelled) << c.way;
        // Each message as far as the case gives it (Help goes on to say where it looked).
        std::vector<std::string> shown;
        // Each shown text is cut to the length of the expected one at the same place, and any
        // extra messages are cut to the length of the last expected one. Help's message can then
        // be compared only up to where it starts naming the folder it looked in.
        for (const ShownMessage& m : display.messages())
            shown.push_back(m.request.text.substr(
                0, c.messages.at(std::min(shown.size(), c.messages.size() - 1)).size()));
        // Only the one refusal from Tab is expected, which shows that leaving the window never ran
        // the check a second time.
        EXPECT_EQ(shown, c.messages) << c.way;
        EXPECT_FALSE(w.is_open()) << c.way;
    }
}

// Help leaves a refused field refused: the next control the person uses (here the look-up
// button) asks the field's check again, whether the value was refused before Help or typed and
// never checked, and the look-up does not run on it.
TEST_F(WindowFrameTest, HelpLeavesARefusedFieldToBeCheckedAgainByTheNextButton) {
    struct Case {
        const char* way;
        std::function<void(HeadlessSteps&)> before_help;
        std::size_t refusals; // "Name 0 is Not Valid." shown, in all
    } cases[] = {
        {"refused, then Help", [](HeadlessSteps& s) { s.press(TabKey); }, 2},
        {"typed, then Help", [](HeadlessSteps&) {}, 1},
    };
    for (const Case& c : cases) {
        HeadlessDisplay display;
        ScopedDisplay on(display);
        HeadlessSteps steps = display.on("TestFrameWindow");
        steps.type("?LOC:Name", "x").type("?LOC:Name", "");
        c.before_help(steps);
        // After Help, clicking ?Lookup runs the field's check first. The focus goes back to the
        // still-blank field, and the run-table entry is never reached.
        steps.click("?Help").click("?Lookup").inspect([](Window& w) {
            EXPECT_EQ(w.focus(), w.number("?LOC:Name"));
            EXPECT_EQ(w.screen_text(w.number("?LOC:Name")), "");
        });
        steps.click("?Cancel");
        auto s = setup();
        s.help_topic = "SampleTopic.htm";
        Window w(frame_decl());
        TestWindow win(w, s);
        win.refuse_blank = true;
        int lookups = 0;
        // A single entry, reached by the default lookup_number of 1, counts any look-up that runs.
        win.SETRUNTABLE({[&] { ++lookups; }});
        EXPECT_EQ(win.RUN(), RequestCancelled) << c.way;
        EXPECT_EQ(lookups, 0) << c.way << ": the look-up ran on a refused value";
        const auto& shown = display.messages();
        EXPECT_EQ(
            std::count_if(shown.begin(), shown.end(),
                          [](const ShownMessage& m) { return m.request.text == "Name 0 is Not Valid."; }),
            static_cast<std::ptrdiff_t>(c.refusals))
            << c.way;
        ASSERT_FALSE(shown.empty()) << c.way;
        EXPECT_EQ(shown.back().request.text, "Name 0 is Not Valid.") << c.way << ": the look-up asks last";
    }
}

TEST_F(WindowFrameTest, CommandButtonsAreLeftOutOfKeyNavigationUnlessKept) {
    auto s = setup();
    // ?Lookup is kept navigable, so only ?Help and ?Cancel are excluded, in declaration order; the
    // entry field is never on the list.
    s.navigable_buttons = {"?Lookup"};
    screen.on("TestFrameWindow").click("?Cancel");
    Window w(frame_decl());
    TestWindow win(w, s);
    win.RUN();
    std::vector<int> excluded;
    for (const auto& row : win.KeyNav.EXCLUDEDCONTROL)
        excluded.push_back(row.CT);
    EXPECT_EQ(excluded, (std::vector<int>{w.number("?Help"), w.number("?Cancel")}));
}

} // namespace

namespace {

TEST_F(WindowFrameTest, SiblingStartsOnItsOwnThreadWithItsArgumentAndTheWindowGoesOn) {
    std::string argument;
    int sibling_thread = 0;
    WindowDecl d = frame_decl();
    screen.on("TestFrameWindow").type("?LOC:Name", "ACME").click("?Lookup").click("?Cancel");
    std::string name;
    Window w(d);
    // The bound variable receives the screen text when the frame takes the screen into variables
    // before the sibling starts.
    w.bind("?LOC:Name", FieldRef(name));
    class Starter : public TestWindow {
    public:
        using TestWindow::TestWindow;
        std::function<void(std::string)> sibling;
        std::string* name = nullptr;
        int TAKEACCEPTED() override {
            // The screen is taken into the variables before the start, so the sibling gets
            // what was typed even without leaving the field.
            if (FIELD() == window().number("?Lookup")) STARTSIBLING(sibling, *name);
            return WindowFrame::TAKEACCEPTED();
        }
    } win(w, setup());
    win.name = &name;
    // The sibling records the argument it got and the thread it ran on; the test checks that
    // thread is neither 0 nor the window's own.
    win.sibling = [&](std::string a) {
        argument = a;
        sibling_thread = THREAD();
    };
    win.RUN();
    // Waiting here makes sure the sibling has run before its results are read.
    wait_for_started_threads();
    EXPECT_EQ(argument, "ACME");
    EXPECT_NE(sibling_thread, 0);
    EXPECT_NE(sibling_thread, THREAD());
    EXPECT_TRUE(screen.failures().empty());
}

} // namespace
