// The window model driven through the headless display: edit order, pictures, focus, keys,
// alerts, timers, lists and choices.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace kov;
using namespace kov::ctl;

namespace {

// Events without a name here come out as their decimal number, so event::User + 1 shows as "1025"
// in the posted-event test below.
std::string event_name(int e) {
    switch (e) {
    case event::Accepted:
        return "Accepted";
    case event::NewSelection:
        return "NewSelection";
    case event::ScrollUp:
        return "ScrollUp";
    case event::ScrollDown:
        return "ScrollDown";
    case event::PageDown:
        return "PageDown";
    case event::TabChanging:
        return "TabChanging";
    case event::Selected:
        return "Selected";
    case event::Rejected:
        return "Rejected";
    case event::AlertKey:
        return "AlertKey";
    case event::CloseWindow:
        return "CloseWindow";
    case event::OpenWindow:
        return "OpenWindow";
    case event::Timer:
        return "Timer";
    default:
        return std::to_string(e);
    }
}

// Opens the window, records every event as "Name ?control", lets `handle` react, and answers
// the record once the window has closed.
std::vector<std::string> run(Window& w, const std::function<void(Window&)>& handle = {}) {
    std::vector<std::string> seen;
    // Each script below is keyed on "WindowTest", the name the window is opened under here, and
    // not on the declaration's own name.
    w.open("WindowTest");
    while (w.accept()) {
        std::string s = event_name(w.event());
        if (w.field()) s += " " + w.control(w.field()).id;
        seen.push_back(s);
        if (handle) handle(w);
    }
    return seen;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Controls are numbered in declaration order: ?Qty 1, ?Date 2, ?Code 3, ?OK 4, ?Cancel 5; ?OKTool
// is a toolbar twin of ?OK and gets the number 1004, checked in the numbering test below.
WindowDecl form() {
    WindowDecl d;
    d.name = "FormWindow";
    d.caption = "Form";
    d.at = {0, 0, 200, 120};
    d.add(entry("?Qty", {10, 10, 40, 10}, "@n-10.2"))
        .add(entry("?Date", {10, 22, 40, 10}, "@d2"))
        .add(entry("?Code", {10, 34, 40, 10}, "@s4").upper_case())
        .add(button("?OK", {10, 100, 40, 14}, "&OK").default_button())
        .add(button("?Cancel", {60, 100, 40, 14}, "&Cancel"))
        .add(button("?OKTool", {0, 0, 14, 14}, "").toolbar_twin_of("?OK"));
    return d;
}

// The screen and its ScopedDisplay come before `w`, so the window is built with the headless
// display already in use; SetUp binds the three entries before each test opens the window.
struct FormTest : ::testing::Test {
    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    Decimal<9, 2> qty;
    DayNumber date = 0;
    Str<4> code;
    Window w{form()};
    void SetUp() override {
        w.bind("?Qty", FieldRef(qty));
        w.bind("?Date", FieldRef(date));
        w.bind("?Code", FieldRef(code));
    }
    // Closes the window when OK or Cancel is pressed.
    static void close_on_buttons(Window& w) {
        // is() gives false for the twin's number (1004) even when asked about "?OK", so pressing
        // the toolbar twin does not close the window through this helper.
        if (w.event() == event::Accepted &&
            (w.is(w.field(), "?OK") || w.is(w.field(), "?Cancel")))
            w.close();
    }
};

} // namespace

TEST(WindowNumbers, DeclarationOrderTwinsAndParents) {
    WindowDecl d = form();
    d.add(sheet("?Sheet", {0, 0, 100, 100})).add(tab("?Tab1", "One").in("?Sheet"));
    Window w(d);
    EXPECT_EQ(w.number("?Qty"), 1);
    EXPECT_EQ(w.number("?OK"), 4);
    EXPECT_EQ(w.number("?OKTool"), 1004); // the toolbar twin of ?OK
    EXPECT_EQ(w.number("?Nope"), 0);
    EXPECT_EQ(w.first_control(), 1);
    // The six controls of form() plus the sheet (7) and its tab (8) give eight, but the tab is not
    // counted, so the last control is 7; number 99 belongs to no control, and control(99) throws.
    EXPECT_EQ(w.last_control(), 7);
    EXPECT_EQ(w.control("?Tab1").parent, w.number("?Sheet"));
    EXPECT_THROW(w.control(99), std::out_of_range);

    // "Is this event for that control?": no event field (0) is never a control, named or not.
    EXPECT_TRUE(w.is(4, "?OK"));
    // The twin is a control of its own, so its number is not "?OK" even though it stands in for
    // that button.
    EXPECT_FALSE(w.is(1004, "?OK"));
    EXPECT_FALSE(w.is(0, "?Nope"));
    EXPECT_FALSE(w.is(0, ""));
    EXPECT_FALSE(w.is(1, "?Nope"));

    WindowDecl twice = form();
    twice.add(entry("?Qty", {}, "@n3"));
    // Two controls sharing an id are refused when the window is constructed, not later on open.
    EXPECT_THROW(Window{twice}, std::invalid_argument);
}

TEST_F(FormTest, TypedTextReachesTheVariableWhenTheFocusLeavesAndIsShownThroughThePicture) {
    // Tab leaves ?Qty, raising Accepted for it, and reaches ?Date, which gets only Selected
    // because nothing was typed there; ?Code is upper-case, so "ab" is stored as "AB".
    screen.on("WindowTest").type("?Qty", "1234.5").press(TabKey).type("?Code", "ab").click("?OK");
    std::vector<std::string> seen = run(w, close_on_buttons);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"OpenWindow", "Selected ?Qty", "Accepted ?Qty", "Selected ?Date",
                                        "Selected ?Code", "Accepted ?Code", "Selected ?OK", "Accepted ?OK"}));
    EXPECT_EQ(qty.num(), Num::parse("1234.5").value());
    EXPECT_EQ(code, "AB"); // upper-case entry
    // @n-10.2 means ten characters wide with two decimals and grouping, so 1234.5 is right-aligned
    // as "  1,234.50": two spaces and eight characters.
    EXPECT_EQ(screen.window("WindowTest")->find("?Qty")->state.text, "  1,234.50");
    EXPECT_TRUE(screen.failures().empty()) << screen.failures().front();
}

TEST_F(FormTest, RejectedTextStaysOnScreenWithTheFocusAndNeverReachesTheRecord) {
    // date_of takes its arguments in the order the entry is typed, so "3/6/2021" below matches
    // date_of(3, 6, 2021); "13/45/2021" names no real date under @d2.
    date = date_of(3, 5, 2021);
    screen.on("WindowTest")
        .type("?Date", "13/45/2021")
        .click("?OK") // refused: the date does not exist, so OK is never pressed
        .inspect([](Window& w) {
            EXPECT_EQ(w.focus(), w.number("?Date"));
            EXPECT_EQ(w.screen_text(w.number("?Date")), "13/45/2021");
            EXPECT_FALSE(w.rejected_reason().empty());
        })
        .type("?Date", "3/6/2021")
        .click("?OK");
    std::vector<std::string> seen = run(w, close_on_buttons);
    EXPECT_TRUE(contains(seen, "Rejected ?Date"));
    // The refused date swallows the first OK click, so exactly one Accepted ?OK arrives: the one
    // after the good date.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Accepted ?OK"), 1);
    EXPECT_EQ(date, date_of(3, 6, 2021));
    EXPECT_TRUE(screen.failures().empty());
}

// Text that fits neither the picture nor the field is refused like any other bad entry: the
// Rejected event, the entry's message, the text kept on screen and the record's value unchanged.
TEST(WindowEntry, TextTooLongForThePictureOrTheFieldIsRefusedAndTheRecordKeepsItsValue) {
    // Each case types text that either overflows its picture or fits the picture but not the bound
    // variable; every variable starts at 7, so any store, even a wrapped one, would show up in the
    // final check.
    const std::string digits38(38, '9');
    Decimal<5, 2> small = 7;
    Decimal<11, 2> amount = 7;
    std::int32_t count = 7;
    I32 stored = 7;
    struct Case {
        const char* picture;
        std::string typed;
        FieldRef field;
    } cases[] = {
        {"@n-14.2", digits38, FieldRef(amount)},         {"@n10.2B", digits38 + ".5", FieldRef(amount)},
        {"@N-9.4~%~", "-" + digits38, FieldRef(amount)}, {"@n_6", std::string(60, '1'), FieldRef(amount)},
        {"@n-14.2", "123456", FieldRef(small)},      // fits the picture, not the field
        {"@n-14", "99999999999", FieldRef(count)},   // would wrap round in 32 bits
        {"@n-14", "-99999999999", FieldRef(stored)}, // the same in a record's field
    };
    // Each case gets its own display and window, so one case's script, messages and failures
    // cannot spill into the next.
    for (const Case& c : cases) {
        WindowDecl d;
        d.name = "EntryWindow";
        d.at = {0, 0, 200, 60};
        d.add(entry("?Amount", {10, 10, 60, 10}, c.picture)).add(button("?OK", {10, 30, 40, 14}, "&OK"));
        HeadlessDisplay screen;
        ScopedDisplay use(screen);
        Window w(d);
        w.bind("?Amount", c.field);
        // The script ends with close() because OK is never accepted, so nothing in the loop would
        // close the window.
        screen.on("EntryTest")
            .type("?Amount", c.typed)
            .click("?OK")
            .inspect([&](Window& w) {
                EXPECT_EQ(w.focus(), w.number("?Amount")) << c.typed << " @" << c.picture;
                EXPECT_EQ(w.screen_text(w.number("?Amount")), c.typed);
                EXPECT_FALSE(w.rejected_reason().empty()) << c.typed << " @" << c.picture;
            })
            .close();
        std::vector<std::string> seen;
        w.open("EntryTest");
        while (w.accept()) {
            seen.push_back(event_name(w.event()) + (w.field() ? " " + w.control(w.field()).id : ""));
            if (w.event() == event::Accepted && w.field() == w.number("?OK")) w.close();
        }
        EXPECT_TRUE(contains(seen, "Rejected ?Amount")) << c.typed << " @" << c.picture;
        EXPECT_FALSE(contains(seen, "Accepted ?OK")) << c.typed << " @" << c.picture;
        // Every case must leave the bound variable at 7, whatever its type.
        EXPECT_EQ(c.field.get().number(), Num(7)) << c.typed << " @" << c.picture;
        EXPECT_TRUE(screen.failures().empty()) << screen.failures().front();
    }
}

// Both OK clicks are scripted; only the second one, after "GOOD", may be counted.
TEST_F(FormTest, AHandlerThatSendsTheFocusBackCancelsTheClickThatLeftTheField) {
    // The field's Accepted refuses the value and selects the field again: the OK press that
    // made the focus leave must not go through.
    screen.on("WindowTest").type("?Code", "XX").click("?OK").type("?Code", "GOOD").click("?OK");
    int oks = 0;
    run(w, [&](Window& w) {
        // Selecting ?Code again while handling its own Accepted is what cancels the pending OK
        // click.
        if (w.event() == event::Accepted && w.field() == w.number("?Code") && code == "XX") w.select("?Code");
        if (w.event() == event::Accepted && w.field() == w.number("?OK")) {
            ++oks;
            w.close();
        }
    });
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(code, "GOOD");
}

TEST_F(FormTest, EnterPressesTheDefaultButtonAfterTakingTheTextButShiftEnterDoesNot) {
    // Shift+Enter must not press the default ?OK; plain Enter first accepts the text in ?Qty and
    // then presses ?OK, so the last two events are Accepted ?Qty and Accepted ?OK.
    screen.on("WindowTest").type("?Qty", "7").press(ShiftEnter).press(EnterKey);
    std::vector<std::string> seen = run(w, close_on_buttons);
    EXPECT_EQ(seen.back(), "Accepted ?OK");
    EXPECT_EQ(seen[seen.size() - 2], "Accepted ?Qty");
    EXPECT_EQ(qty.num(), Num(7));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Accepted ?OK"), 1);
}

TEST_F(FormTest, AWindowOpensAgainAfterItClosed) {
    // The same script serves both openings: Esc ends the first run, and the steps after it drive
    // the second.
    screen.on("WindowTest").press(EscKey).type("?Qty", "3").click("?OK");
    // No handler refuses CloseWindow here, so Esc closes the window.
    run(w, close_on_buttons); // closed by Esc
    std::vector<std::string> again = run(w, close_on_buttons);
    EXPECT_EQ(again.front(), "OpenWindow");
    EXPECT_EQ(again.back(), "Accepted ?OK");
    EXPECT_EQ(qty.num(), Num(3));
}

TEST_F(FormTest, EscAsksToCloseAndTheProcedureMayRefuse) {
    // The first CloseWindow is refused by cancel_close, so the second Esc is needed to close the
    // window and asked reaches 2.
    screen.on("WindowTest").press(EscKey).press(EscKey);
    int asked = 0;
    std::vector<std::string> seen = run(w, [&](Window& w) {
        if (w.event() == event::CloseWindow && ++asked == 1) w.cancel_close();
    });
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(w.is_open());
}

TEST_F(FormTest, AlertedKeysReachTheProcedureInsteadOfTheirUsualAction) {
    // Tab is alerted only on ?Qty and F6 on the whole window, so both reach the handler as
    // AlertKey with their key codes.
    w.alert(w.number("?Qty"), TabKey);
    w.alert_window(F6Key);
    screen.on("WindowTest").press(TabKey).press(F6Key).click("?Cancel");
    std::vector<KeyCode> alerted;
    std::vector<std::string> seen = run(w, [&](Window& w) {
        if (w.event() == event::AlertKey) alerted.push_back(w.keycode());
        close_on_buttons(w);
    });
    EXPECT_EQ(alerted, (std::vector<KeyCode>{TabKey, F6Key}));
    // The alerted Tab is not also treated as a move, so ?Date is never selected.
    EXPECT_FALSE(contains(seen, "Selected ?Date")); // the alerted Tab did not move on
}

// What the OpenWindow handler posts and presses runs before the scripted Esc: first the posted
// User + 1 event, then the focus given to the first control (?Qty), then the Tab that moves it on
// to ?Date, and only then the Esc that asks to close.
TEST_F(FormTest, PostedEventsAndPressedKeysComeBeforeWhatThePersonTypedAhead) {
    screen.on("WindowTest").press(EscKey);
    std::vector<std::string> seen = run(w, [](Window& w) {
        if (w.event() == event::OpenWindow) {
            w.post(event::User + 1);
            w.press_key(TabKey);
        }
    });
    // The first control takes the focus once OpenWindow has been handled, after what it posted.
    EXPECT_EQ(seen, (std::vector<std::string>{"OpenWindow", "1025", "Selected ?Qty", "Selected ?Date",
                                              "CloseWindow"}));
}

// The first two typings are refused and leave nothing in the entry; the third is cut to four
// characters by @s4 and upper-cased to "ABCD".
TEST_F(FormTest, TextOutsideWindows1252IsRefusedAndATextPictureLimitsTheLength) {
    screen.on("WindowTest")
        .type("?Code", "\xe2\x82\xac")
        .type("?Code", "Ω")
        .type("?Code", "abcdefgh")
        .click("?OK");
    run(w, close_on_buttons);
    EXPECT_EQ(code, "ABCD");
    code = "";
    // A second display and window start afresh, so the refused character is the only text typed
    // and nothing from the first window can remain in code.
    HeadlessDisplay again;
    ScopedDisplay use2(again);
    Window w2{form()};
    w2.bind("?Code", FieldRef(code));
    again.on("WindowTest").type("?Code", "Ω").click("?OK");
    run(w2, close_on_buttons);
    EXPECT_EQ(code, ""); // the refused character never reached the record
}

TEST(WindowTimer, TimerIsIdleAndNeverStarvesEsc) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    WindowDecl d;
    d.name = "Progress";
    // A timer of 1 gives Timer events only while nothing else is waiting: idle(3) yields three of
    // them, and the Esc that follows still gets through.
    d.timer = 1;
    d.add(button("?Cancel", {}, "Cancel"));
    Window w(d);
    screen.on("WindowTest").idle(3).press(EscKey);
    std::vector<std::string> seen = run(w);
    EXPECT_EQ(seen, (std::vector<std::string>{"OpenWindow", "Selected ?Cancel", "Timer", "Timer", "Timer",
                                              "CloseWindow"}));

    // Without steps a timer window runs on its timer until the procedure ends it.
    Window w2(d);
    int timers = 0;
    // w2 has no scripted steps, so its timer keeps firing until the handler closes the window on
    // the 50th Timer event.
    run(w2, [&](Window& w) {
        if (w.event() == event::Timer && ++timers == 50) w.close();
    });
    EXPECT_EQ(timers, 50);
    EXPECT_TRUE(screen.failures().empty());
}

namespace {
struct Row {
    std::string code;
    long long amount;
};
} // namespace

TEST(WindowList, RowsColoursSelectionAndScrolling) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    ListFormat f;
    ListColumn code;
    code.heading = "Code";
    code.width = 30;
    code.picture = "@s4";
    code.colours = true;
    ListColumn amount;
    amount.heading = "Amount";
    amount.width = 50;
    amount.align = Align::Right;
    amount.picture = "@n-12.2";
    f.columns = {code, amount};
    VectorListSource rows;
    // Each row holds the code's value, then its four colours (because code.colours is set), then
    // the amount, then a carried field: 1 code, 2 text colour, 3 background, 6 amount, 7
    // "carried". So the 255 in field 2 is row 2's text colour, and the colour from rgb in field 3
    // is row 1's background.
    rows.rows = {{"A1", ColourNone, rgb(0xEB, 0xF2, 0xF3), ColourNone, ColourNone, -5, "carried"},
                 {"B2", 255, ColourNone, ColourNone, ColourNone, 1234567, "x"}};
    WindowDecl d;
    d.name = "Browse";
    d.add(list("?List", {0, 0, 100, 100}, f).imm()).add(button("?Close", {}, "Close"));
    Window w(d);
    w.bind_rows("?List", &rows);
    // With the double click alerted, double_click_row arrives as AlertKey ?List.
    w.alert(w.number("?List"), MouseLeft2);
    // Picking row 2 gives Selected and NewSelection; Down from the last row has nowhere to go, so
    // it raises ScrollDown and the selection stays; Up gives NewSelection again.
    screen.on("WindowTest")
        .pick_row("?List", 2)
        .press(DownKey) // past the last row: the browse is told
        .press(UpKey)
        .double_click_row("?List", 1)
        .click("?Close");
    std::vector<std::string> seen = run(w, [](Window& w) {
        if (w.event() == event::Accepted && w.field() == w.number("?Close")) w.close();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"OpenWindow", "Selected ?List", "NewSelection ?List",
                                              "ScrollDown ?List", "NewSelection ?List", "AlertKey ?List",
                                              "Selected ?Close", "Accepted ?Close"}));
    const ControlSnapshot* l = screen.window("Browse")->find("?List");
    ASSERT_EQ(l->rows.size(), 2u);
    EXPECT_EQ(l->rows[0][0].text, "A1");
    EXPECT_EQ(l->rows[0][0].background, rgb(0xEB, 0xF2, 0xF3));
    EXPECT_EQ(l->rows[1][0].text_colour, 255);
    // @n-12.2 is twelve characters wide: 1234567 shows as "1,234,567.00" and -5 as "       -5.00",
    // seven spaces then five characters.
    EXPECT_EQ(l->rows[1][1].text, "1,234,567.00");
    EXPECT_EQ(l->rows[0][1].text, "       -5.00");
    // Field 7 of row 1 is the carried field, kept in the row but not shown in a column.
    EXPECT_EQ(w.list_field(w.number("?List"), 1, 7).text(), "carried");
}

TEST(WindowMetrics, TextWidthsInDialogUnitsFollowTheFont) {
    WindowDecl d;
    d.name = "M";
    // ?Mono's font is fixed-pitch; without a control number, text_width measures in the window's
    // own font.
    d.add(list("?Mono", {}, {}).with_font({"Courier New", 8, FontRegular}));
    Window w(d);
    EXPECT_EQ(w.text_width(""), 0);
    int narrow = w.text_width("iiii");
    int wide = w.text_width("WWWW");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow);
    // Four average characters of the window's font are about sixteen units.
    EXPECT_NEAR(w.text_width("xnxn"), 16, 4);
    // In a fixed-pitch font every character is as wide as any other.
    EXPECT_EQ(w.text_width("iiii", w.number("?Mono")), w.text_width("WWWW", w.number("?Mono")));
}

// Alt+D is the key of both the tab "Ven&dor" and the button "&Delete", so each press moves the
// focus to the other one and never presses anything; only Space or Enter on the focused button
// presses it.
TEST(WindowAccessKeys, AKeyTwoControlsShareMovesBetweenThemAndOnlySpaceOrEnterPresses) {
    WindowDecl d;
    d.name = "SharedKeys";
    d.at = {0, 0, 200, 120};
    d.add(sheet("?Sheet", {4, 4, 190, 80}))
        .add(tab("?Tab:1", "&Number").in("?Sheet"))
        .add(entry("?Number", {10, 20, 40, 10}, "@s8").in("?Tab:1"))
        .add(tab("?Tab:2", "Ven&dor").in("?Sheet"))
        .add(entry("?Vendor", {10, 20, 40, 10}, "@s9").in("?Tab:2"))
        .add(button("?Delete", {10, 100, 40, 14}, "&Delete"))
        .add(button("?Close", {60, 100, 40, 14}, "&Close"));
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    Window w(d);
    // The letter key and the Alt flag are combined with a bitwise or into a single key code.
    const KeyCode alt_d = letter_key('D') | AltPressed;
    std::vector<std::string> focus_after;
    auto where = [&](Window& w) {
        const int sheet = w.number("?Sheet");
        // Each inspect step records the focused control and the sheet's current tab number.
        focus_after.push_back(w.control(w.focus()).id + " tab " + std::to_string(w.control(sheet).tab));
    };
    screen.on("WindowTest")
        .press(alt_d)
        .inspect(where)
        .press(alt_d)
        .inspect(where)
        .press(alt_d)
        .inspect(where)
        .press(alt_d)
        .inspect(where)
        .press(SpaceKey)
        .press(EnterKey)
        .click("?Close");
    std::vector<std::string> seen = run(w, [](Window& w) {
        if (w.event() == event::Accepted && w.field() == w.number("?Close")) w.close();
    });
    // Choosing the tab switches the sheet to tab 2 and puts the focus on its entry ?Vendor; the
    // next Alt+D moves to ?Delete and leaves the tab where it is.
    EXPECT_EQ(focus_after,
              (std::vector<std::string>{"?Vendor tab 2", "?Delete tab 2", "?Vendor tab 2", "?Delete tab 2"}));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Accepted ?Delete"), 2) << "Space, then Enter";
    EXPECT_TRUE(screen.failures().empty());
}
