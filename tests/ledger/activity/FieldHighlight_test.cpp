// The ledger windows' field highlight: the selected control turns light yellow and bold and gets
// its own look back when the focus moves on.
#include "common/WindowFrame.h"
#include "ledger/activity/FieldHighlightClass.h"
#include "ledger/activity/ModuleVariables.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/Window.h"

#include <gtest/gtest.h>

using namespace kov;
using namespace kov::ctl;

namespace {

// The window has one control of each kind the highlight must tell apart: a plain and a required
// entry, a combo, a list, a disabled entry, a check box and a button. Only the two entries have
// positions, and the drawing test measures from them.
WindowDecl highlight_decl() {
    WindowDecl d;
    d.name = "HighlightWindow";
    d.font = {"MS Sans Serif", 8, FontRegular};
    d.add(entry("?Entry", {40, 10, 60, 10}, "@s10"))
        .add(entry("?Required", {40, 30, 60, 10}, "@s10").require())
        .add(combo("?Combo", {}, "@s10", {"A", "B"}))
        .add(list("?List", {}, ListFormat{}))
        .add(entry("?Disabled", {}, "@s10").disable())
        .add(check("?Check", {}, "Check"))
        .add(button("?Cancel", {}, "&Cancel"));
    return d;
}

// A control's background colour and boldness, captured at one step.
struct Look {
    Colour background;
    bool bold;
};

// A control with no font of its own counts as not bold.
Look look(const Window& w, const char* id) {
    const ControlState& c = w.control(id);
    return {c.background, c.font && c.font->bold()};
}

} // namespace

TEST(FieldHighlight, SelectedControlIsMarkedAndGetsItsLookBack) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    // A null hook means the library's window hooks were never installed, and the frame would run
    // with no highlight.
    ASSERT_NE(module::LibraryWindowHooks, nullptr) << "installed when the library loads";
    activity::MOD.CSVFILE = 0; // the library's module data is loaded
    std::vector<std::pair<std::string, Look>> seen;
    // Each call returns a step that records the named control's look at the moment the step runs.
    // After a focus move this catches both the control left and the control reached.
    auto record = [&seen](const char* id) {
        return [&seen, id](Window& w) { seen.emplace_back(id, look(w, id)); };
    };
    screen.on("HighlightTest")
        .focus("?Entry")
        .inspect(record("?Entry"))
        .focus("?Required")
        .inspect(record("?Entry"))
        .inspect(record("?Required"))
        .focus("?Combo")
        .inspect(record("?Combo"))
        .focus("?List")
        .inspect(record("?Combo"))
        .inspect(record("?List"))
        .focus("?Check")
        .inspect(record("?Check"))
        .focus("?Cancel")
        .inspect(record("?Check"))
        .inspect(record("?Cancel"))
        .click("?Cancel");
    // The window runs through the library frame under the procedure name scripted above, so the
    // installed hooks drive the highlight.
    Window w(highlight_decl());
    module::WindowSetup s;
    s.procedure = "HighlightTest";
    s.close_button = "?Cancel";
    module::WindowFrame frame(w, s);
    frame.RUN();
    const Colour yellow = 0x80FFFF;
    // Entries, the combo and the check box get the highlight colour and bold, then lose both when
    // left. The list and the Cancel button are never marked.
    const std::vector<std::pair<std::string, Look>> expected{
        {"?Entry", {yellow, true}}, {"?Entry", {ColourNone, false}}, {"?Required", {yellow, true}},
        {"?Combo", {yellow, true}}, {"?Combo", {ColourNone, false}}, {"?List", {ColourNone, false}},
        {"?Check", {yellow, true}}, {"?Check", {ColourNone, false}}, {"?Cancel", {ColourNone, false}},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first);
        EXPECT_EQ(seen[i].second.background, expected[i].second.background) << i << " " << seen[i].first;
        EXPECT_EQ(seen[i].second.bold, expected[i].second.bold) << i << " " << seen[i].first;
    }
    EXPECT_TRUE(screen.failures().empty());
}

TEST(FieldHighlight, EligibilityAndTouchKeyboard) {
    Window w(highlight_decl());
    activity::FieldHighlightClass h;
    // Ledger settings are loaded here instead of through Init; they switch off the touch keyboard
    // and leave drop lists included.
    activity::init_ledger_field_highlight(h);
    h.use_window(&w);
    // The headless display offers no touch input, so the on-screen keyboard is never enabled.
    EXPECT_EQ(activity::TouchInputAvailable(), 0);
    EXPECT_EQ(h.ENABLEOSK, 0) << "never started";
    EXPECT_EQ(h.EXCLUDEDROPLIST, 0);
    EXPECT_EQ(h.INDICATORCHARACTER, "\xBB");
    EXPECT_TRUE(h.IsEligibleControl(w.number("?Entry")));
    EXPECT_FALSE(h.IsEligibleControl(w.number("?Disabled")));
    EXPECT_FALSE(h.IsEligibleControl(w.number("?Cancel")));
    // Control number 0 names no control and is never eligible.
    EXPECT_FALSE(h.IsEligibleControl(0));
    // Highlighting an ineligible button leaves SCFIELD at 0, meaning no field is marked.
    h.HighlightControl(w.number("?Cancel"));
    EXPECT_EQ(h.SCFIELD, 0);
    // The window maximised or refreshed: the same control is drawn again.
    h.HighlightControl(w.number("?Entry"));
    // A Maximized event redraws the control held in SCFIELD, and the highlight colour stays on it.
    h.TakeEvent(kov::event::Maximized);
    EXPECT_EQ(h.SCFIELD, w.number("?Entry"));
    EXPECT_EQ(w.control("?Entry").background, 0x80FFFF);
    h.ClearHighlight();
    EXPECT_EQ(w.control("?Entry").background, ColourNone);
}

TEST(FieldHighlight, BoxAndIndicatorAreDrawnAndErasedWithTheHighlight) {
    // The shipped windows switch both off; switched on, they go with the highlighted control.
    const Colour fill = 0xFFFF, border = 0x0000FF, fill_required = 0x00FF00, border_required = 0xFF0000;
    const Colour grey = 0x808080;
    struct Case {
        std::uint8_t box, indicator;
        std::int16_t box_size, offset;
        const char* control;
    } cases[] = {
        {1, 0, 2, 8, "?Entry"},
        {0, 1, 2, 8, "?Entry"},
        {1, 1, 2, 8, "?Required"},
        {1, 1, 10, 4, "?Entry"}, // the indicator inside the box: erased with it
    };
    for (const Case& c : cases) {
        Window w(highlight_decl());
        activity::FieldHighlightClass h;
        // Each case switches the box and the indicator on or off with its own box size and
        // indicator offset. The colours and the indicator character stay the same in every case.
        h.Init(1, 0x80FFFF, 1, 0, 0x80FFFF, c.box, fill, border, c.box_size, fill_required, border_required,
               c.indicator, grey, "\xBB", c.offset);
        h.use_window(&w);
        const ControlState& at = w.control(c.control);
        const bool required = at.required;
        h.HighlightControl(w.number(c.control));
        std::vector<WindowDrawing> expected;
        // The box is the control's rectangle grown by box_size on each side. For ?Entry at {40,
        // 10, 60, 10} with size 2 that gives {38, 8, 64, 14}.
        if (c.box)
            expected.push_back({WindowDrawing::Kind::Box,
                                {at.at.x - c.box_size, at.at.y - c.box_size, at.at.width + 2 * c.box_size,
                                 at.at.height + 2 * c.box_size},
                                required ? border_required : border,
                                required ? fill_required : fill,
                                ""});
        const std::string what = std::string(c.control) + " box " + std::to_string(c.box) + " indicator " +
                                 std::to_string(c.indicator);
        // One drawing for the box if any, plus one text drawing when the indicator is on.
        ASSERT_EQ(w.drawings().size(), expected.size() + c.indicator) << what;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(w.drawings()[i], expected[i]) << what;
        if (c.indicator) {
            const WindowDrawing& d = w.drawings().back();
            EXPECT_EQ(d.kind, WindowDrawing::Kind::Text) << what;
            EXPECT_EQ(d.text, "\xBB") << what;
            EXPECT_EQ(d.pen, grey) << what;
            // The indicator stands offset units left of the control: 40 - 8 = 32 for ?Entry in the
            // first cases.
            EXPECT_EQ(d.at.x, at.at.x - c.offset) << what;
            EXPECT_EQ(d.at.y, at.at.y) << what;
        }
        // Drawing must not leave the window's pen or font colour changed.
        EXPECT_EQ(w.pen_colour(), 0) << what << ": the pen colour put back";
        EXPECT_EQ(w.font_colour(), 0) << what << ": the font colour put back";
        // Drawn again in place when the window is refreshed, gone when the focus moves to a button.
        h.TakeEvent(kov::event::Refresh);
        EXPECT_EQ(w.drawings().size(), expected.size() + c.indicator) << what;
        h.ClearHighlight();
        // Every drawing is gone, including the indicator lying inside the 10-unit box in the last
        // case.
        EXPECT_TRUE(w.drawings().empty()) << what;
        EXPECT_EQ(h.SCFIELD, w.number(c.control)) << what << ": kept by ClearHighlight";
        // Moving the focus to a button draws nothing new.
        h.HighlightControl(w.number("?Cancel"));
        EXPECT_TRUE(w.drawings().empty()) << what;
    }
}
