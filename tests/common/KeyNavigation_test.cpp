// Enter and the arrow keys as Tab and Shift+Tab, through the headless display: which keys each
// kind of control hands to the navigation, and where the focus goes.
#include "common/KeyNavigationClass.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"

#include <gtest/gtest.h>

#include <array>

using namespace kov;
using namespace kov::ctl;
using module::KeyNavigationClass;

namespace {

// Declares one control of each kind. The Before and After entries bracket the rest, so every
// control under test has a tab stop on both sides. In declaration order ?Entry is control 2 and
// ?After is 15, which are the numbers the override test below uses.
WindowDecl every_kind() {
    // The list needs one 40-wide column to show the single-field rows that NavRun binds to it.
    ListFormat f;
    f.columns.resize(1);
    f.columns[0].width = 40;
    WindowDecl d;
    d.name = "Nav";
    d.add(entry("?Before", {}, "@s10"))
        .add(entry("?Entry", {}, "@s10"))
        .add(text("?Text1", {}).one_line())
        .add(text("?TextM", {}))
        .add(spin("?Spin", {}, "@n2", 0, 18))
        .add(combo("?Combo", {}, "@s10", {"A", "B"}))
        .add(list("?List", {0, 0, 50, 50}, f))
        .add(drop_list("?Drop", {}, "@s10", {"X", "Y"}))
        .add(button("?Button", {}, "Vendor Info"))
        .add(option("?Option", {}, "Kind"))
        .add(radio("?R1", {}, "One").in("?Option"))
        .add(radio("?R2", {}, "Two").in("?Option"))
        .add(check("?Check", {}, "Check"))
        .add(button("?OK", {}, "&OK"))
        .add(entry("?After", {}, "@s10"));
    return d;
}

// A window procedure's event loop as the frame has it: navigation first, the rest after.
struct NavRun {
    // The members are built in declaration order, so the display is in use before the Window is
    // constructed. They are destroyed in reverse order, so the window is gone before the display
    // stops being used.
    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    // `rows` is declared before `w` and so outlives it, because `w` keeps only a pointer to it
    // through bind_rows.
    VectorListSource rows;
    Window w{every_kind()};
    KeyNavigationClass nav;
    // These are the ids of the controls whose Accepted event got past the navigation to the loop.
    std::vector<std::string> accepted;
    // Counts the events that TakeEvent took for navigation; these never reach the rest of the
    // loop.
    int consumed = 0;

    NavRun() {
        // Gives ?List three rows so that it has a row to focus and to double-click.
        rows.rows = {{"r1"}, {"r2"}, {"r3"}};
        w.bind_rows("?List", &rows);
    }
    void run() {
        w.open("Nav");
        // ?OK is excluded before SetAlerts(0) registers the navigation keys.
        // AlertSlotsByControlType expects all five of its slots to be empty.
        nav.AddExcludedControl(w.number("?OK"));
        nav.SetAlerts(0);
        while (w.accept()) {
            // Navigation gets first look at each event. An event it takes is counted and skipped,
            // just as the frame does before the procedure's own handling.
            if (nav.TakeEvent()) {
                ++consumed;
                continue;
            }
            if (w.event() == event::Accepted) {
                accepted.push_back(w.control(w.field()).id);
                // Accepting ?OK closes the window, which ends the accept loop and with it run().
                if (w.field() == w.number("?OK")) w.close();
            }
        }
    }
};

} // namespace

// Checks which key sits in each alert slot from 251 to 255 after SetAlerts, for each kind of
// control.
TEST(KeyNavigation, AlertSlotsByControlType) {
    NavRun r;
    r.screen.on("Nav").inspect([](Window& w) {
        struct Expect {
            const char* id;
            // Slot s is at index s - 251. For example, ?Entry's slot 253 is index 2, which is
            // DownKey.
            std::array<KeyCode, 5> slots; // 251 ... 255
        };
        const Expect table[] = {
            {"?Entry", {0, 0, DownKey, EnterKey, UpKey}},
            {"?Text1", {0, 0, DownKey, EnterKey, UpKey}},
            {"?TextM", {0, 0, 0, EnterKey, 0}},
            {"?Spin", {0, 0, 0, EnterKey, 0}},
            {"?Combo", {0, 0, 0, 0, EnterKey}},
            {"?List", {0, 0, EnterKey, RightKey, LeftKey}},
            {"?Drop", {0, 0, EnterKey, RightKey, LeftKey}},
            {"?Button", {0, UpKey, DownKey, RightKey, LeftKey}},
            {"?R1", {EnterKey, 0, 0, 0, 0}},
            {"?Check", {EnterKey, UpKey, DownKey, RightKey, LeftKey}},
            {"?OK", {0, 0, 0, 0, 0}},     // excluded
            {"?Option", {0, 0, 0, 0, 0}}, // a kind without navigation keys
        };
        // Every control in the table is checked in all five slots, so an unexpected key in an
        // empty slot fails too.
        for (const Expect& e : table)
            for (int s = 251; s <= 255; ++s)
                EXPECT_EQ(w.alert_key(w.number(e.id), s), e.slots[static_cast<std::size_t>(s - 251)])
                    << e.id << " slot " << s;
    });
    // Clicking ?OK ends the run once the inspection has been made.
    r.screen.on("Nav").click("?OK");
    r.run();
    EXPECT_TRUE(r.screen.failures().empty());
}

// Each case presses one key on one control and compares the focus afterwards with the window's own
// next or previous tab stop. Stays means the focus does not move.
TEST(KeyNavigation, WhereEachKeyTakesTheFocus) {
    enum Goes { Next, Previous, Stays };
    struct Case {
        const char* id;
        KeyCode key;
        Goes goes;
    };
    const Case cases[] = {
        {"?Entry", EnterKey, Next},    {"?Entry", DownKey, Next},      {"?Entry", UpKey, Previous},
        {"?Entry", RightKey, Stays},   {"?Text1", EnterKey, Next},     {"?Text1", UpKey, Previous},
        {"?TextM", EnterKey, Stays},   {"?TextM", DownKey, Stays},     {"?TextM", UpKey, Stays},
        {"?Spin", EnterKey, Next},     {"?Spin", DownKey, Stays},      {"?Combo", EnterKey, Next},
        {"?List", EnterKey, Next},     {"?List", RightKey, Next},      {"?List", LeftKey, Previous},
        {"?List", DownKey, Stays},     {"?List", UpKey, Stays},        {"?Drop", EnterKey, Next},
        {"?Drop", LeftKey, Previous},  {"?Button", DownKey, Next},     {"?Button", RightKey, Next},
        {"?Button", UpKey, Previous},  {"?Button", LeftKey, Previous}, {"?Button", EnterKey, Stays},
        {"?R1", EnterKey, Next},       {"?Check", EnterKey, Next},     {"?Check", DownKey, Next},
        {"?Check", LeftKey, Previous}, {"?OK", DownKey, Stays},        {"?Entry", ShiftTab, Previous},
    };
    // Each case gets a fresh NavRun, so focus, alerts and the exclusion start from scratch.
    for (const Case& c : cases) {
        NavRun r;
        int expected = 0, focus_after = 0;
        r.screen.on("Nav")
            .focus(c.id)
            .inspect([&](Window& w) {
                int at = w.number(c.id);
                // The expected target comes from the window's own tab order at the time, not from
                // fixed numbers. For example, Up on ?Entry (2) expects previous_tab_stop(2).
                expected = c.goes == Next       ? w.next_tab_stop(at)
                           : c.goes == Previous ? w.previous_tab_stop(at)
                                                : at;
            })
            .press(c.key)
            .inspect([&](Window& w) { focus_after = w.focus(); })
            .press("?After", F2Key) // lands the focus on an entry, so Enter there cannot press a button
            .click("?OK");
        r.run();
        // The key code is printed with the id, so a failing row of the table can be told apart.
        EXPECT_EQ(focus_after, expected) << c.id << " key " << c.key;
        EXPECT_TRUE(r.screen.failures().empty()) << c.id;
    }
}

// ?OK is excluded, so Enter on it is not taken (consumed stays 0). It reaches the loop as an
// Accepted event for ?OK, which also closes the window.
TEST(KeyNavigation, EnterOnAnExcludedButtonPassesThroughAndPressesIt) {
    NavRun r;
    r.screen.on("Nav").focus("?OK").press(EnterKey);
    r.run();
    EXPECT_EQ(r.accepted, (std::vector<std::string>{"?OK"}));
    EXPECT_EQ(r.consumed, 0);
}

// Enter in a multi-line text is not navigation: the text keeps it as a line break, and the bound
// string ends with "\r\n".
TEST(KeyNavigation, EnterInAMultiLineTextBreaksTheLine) {
    NavRun r;
    std::string text;
    r.w.bind("?TextM", FieldRef(text));
    r.screen.on("Nav").type("?TextM", "line one").press(EnterKey).click("?OK");
    r.run();
    EXPECT_EQ(text, "line one\r\n");
}

TEST(KeyNavigation, MovingOnWithEnterLeavesTheNextControlAsItWas) {
    // Each control that Enter moves on from, and the control it reaches: that control's text is
    // the same after the move (a one-line text followed by a multi-line text once got "\r\n").
    for (const char* id : {"?Before", "?Entry", "?Text1", "?Spin", "?Combo", "?R1", "?Check"}) {
        // The multi-line text is bound so that a stray line break from moving on, which would land
        // in ?TextM after ?Text1, shows up in `multi`.
        NavRun r;
        std::string multi = "kept";
        r.w.bind("?TextM", FieldRef(multi));
        int next = 0, focus_after = 0;
        std::string before, after;
        r.screen.on("Nav")
            .focus(id)
            .inspect([&](Window& w) {
                // The target and its text are read before the press, so the check after it
                // compares the same control.
                next = w.next_tab_stop(w.number(id));
                before = w.control(next).text;
            })
            .press(EnterKey)
            .inspect([&](Window& w) {
                focus_after = w.focus();
                after = w.control(next).text;
            })
            .press("?After", F2Key)
            .click("?OK");
        r.run();
        EXPECT_EQ(focus_after, next) << id;
        EXPECT_EQ(after, before) << id << " moved on to control " << next;
        EXPECT_EQ(multi, "kept") << id;
        EXPECT_TRUE(r.screen.failures().empty()) << id;
    }
}

// Without SetAlerts, an alert the window registers itself still arrives as an AlertKey event, but
// TakeEvent takes nothing.
TEST(KeyNavigation, NothingIsTakenBeforeSetAlerts) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    Window w{every_kind()};
    KeyNavigationClass nav;
    // This is the only alert registered, so exactly one AlertKey event is expected for the one
    // Enter press.
    w.alert(w.number("?Entry"), EnterKey);
    screen.on("Nav").focus("?Entry").press(EnterKey).click("?OK");
    int taken = 0, alerts = 0;
    w.open("Nav");
    while (w.accept()) {
        alerts += w.event() == event::AlertKey;
        taken += nav.TakeEvent();
        // No NavRun is used here, so the loop closes the window on ?OK itself.
        if (w.event() == event::Accepted && w.field() == w.number("?OK")) w.close();
    }
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(taken, 0);
}

// AddExcludedControl keeps the records ascending without duplicates. For example, 9, 3, 9, 5, 3
// leaves 3, 5, 9 in rows 1 to 3.
TEST(KeyNavigation, ExcludedControlsAreKeptSortedOnce) {
    KeyNavigationClass nav;
    for (int c : {9, 3, 9, 5, 3})
        nav.AddExcludedControl(c);
    ASSERT_EQ(nav.EXCLUDEDCONTROL.records(), 3u);
    EXPECT_EQ(nav.EXCLUDEDCONTROL.row(1).CT, 3);
    EXPECT_EQ(nav.EXCLUDEDCONTROL.row(2).CT, 5);
    EXPECT_EQ(nav.EXCLUDEDCONTROL.row(3).CT, 9);
}

TEST(KeyNavigation, AListKeepsItsColumnSizingDoubleClick) {
    // The list sizing registers the double-click in slot 255 before the navigation takes that
    // slot for Left: both must still arrive.
    NavRun r;
    int list_number = r.w.number("?List");
    // This is registered before SetAlerts (further down), so the navigation later puts LeftKey in
    // the same slot 255 that already holds the double-click.
    r.w.alert(list_number, 255, MouseLeft2);
    int double_clicks = 0;
    r.screen.on("Nav").inspect([&](Window& w) {
        // After SetAlerts, slot 255 reports LeftKey while the control still reports the
        // double-click as alerted.
        EXPECT_EQ(w.alert_key(list_number, 255), LeftKey);
        EXPECT_TRUE(w.control(list_number).alerted(MouseLeft2));
    });
    r.screen.on("Nav").double_click_row("?List", 2).click("?OK");
    // The loop is written out instead of run() so that it can count MouseLeft2 alert events that
    // TakeEvent leaves alone.
    r.w.open("Nav");
    r.nav.AddExcludedControl(r.w.number("?OK"));
    r.nav.SetAlerts(0);
    while (r.w.accept()) {
        if (r.nav.TakeEvent()) continue;
        double_clicks += r.w.event() == event::AlertKey && r.w.keycode() == MouseLeft2;
        if (r.w.event() == event::Accepted && r.w.field() == r.w.number("?OK")) r.w.close();
    }
    EXPECT_EQ(double_clicks, 1);
}

// A NEXTTABSTOPCONTROLQ record sends Tab from control CT to NEXTCT, and Shift+Tab from NEXTCT
// comes back to CT. The text typed before the jump stays in the bound field.
TEST(KeyNavigation, TabStopOverridesTakeTheTypedTextAlong) {
    NavRun r;
    Str<10> entry;
    r.w.bind("?Entry", FieldRef(entry));
    r.nav.NEXTTABSTOPCONTROLQ.CT = 2;      // ?Entry ...
    r.nav.NEXTTABSTOPCONTROLQ.NEXTCT = 15; // ... jumps to ?After
    // add() stores the record set in the two fields above.
    r.nav.NEXTTABSTOPCONTROLQ.add();
    int after_tab = 0, after_back = 0;
    r.screen.on("Nav")
        .type("?Entry", "ABC")
        .press(TabKey)
        .inspect([&](Window& w) { after_tab = w.focus(); })
        .press(ShiftTab)
        .inspect([&](Window& w) { after_back = w.focus(); })
        .click("?OK");
    r.run();
    EXPECT_EQ(after_tab, 15);
    EXPECT_EQ(after_back, 2);
    EXPECT_EQ(entry, "ABC");
    // The first Accepted event that reaches the loop belongs to ?Entry.
    EXPECT_EQ(r.accepted.front(), "?Entry");
}

// Enter alone carries typed text forward: "one" lands in ?Before and "two" in ?Entry, the control
// the first Enter moved to. The second Enter leaves the focus on ?Text1.
TEST(KeyNavigation, AClerkFillsAFormWithEnterAlone) {
    NavRun r;
    Str<10> before, entry;
    r.w.bind("?Before", FieldRef(before));
    r.w.bind("?Entry", FieldRef(entry));
    r.screen.on("Nav")
        .type("?Before", "one")
        .press(EnterKey)
        .type("", "two")
        .press(EnterKey)
        .inspect([](Window& w) { EXPECT_EQ(w.focus(), w.number("?Text1")); });
    r.screen.on("Nav").click("?OK");
    r.run();
    EXPECT_EQ(before, "one");
    EXPECT_EQ(entry, "two");
    EXPECT_TRUE(r.screen.failures().empty());
}
