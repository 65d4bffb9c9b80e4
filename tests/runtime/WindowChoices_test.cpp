// Check boxes, option groups, drop lists, spins and sheets: what a person's choice stores in
// the use variable and which events it raises.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"

#include <gtest/gtest.h>

using namespace kov;
using namespace kov::ctl;

namespace {

// The ?CSV check box stores "Y" when ticked and "N" when not; the two radios belong to the ?Kind
// option group, and each tab's entry sits on its own tab of ?Sheet, which the sheet test below
// relies on.
WindowDecl criteria() {
    WindowDecl d;
    d.name = "Criteria";
    d.caption = "Criteria";
    d.add(check("?CSV", {}, " Create CSV File:").values("Y", "N"))
        .add(option("?Kind", {}, "Kind"))
        .add(radio("?Kind:1", {}, "&Summary").in("?Kind"))
        .add(radio("?Kind:2", {}, "&Detail").in("?Kind"))
        .add(drop_list("?Order", {}, "@s25", {"Account Number", "Batch ID", "Post Month"}))
        .add(spin("?PM", {}, "@n2", 0, 18))
        .add(sheet("?Sheet", {}))
        .add(tab("?Tab1", "&1) General").in("?Sheet"))
        .add(entry("?OnTab1", {}, "@s10").in("?Tab1"))
        .add(tab("?Tab2", "&2) More").in("?Sheet"))
        .add(entry("?OnTab2", {}, "@s10").in("?Tab2"))
        .add(button("?Cancel", {}, "&Cancel"));
    return d;
}

// Members are built in declaration order, so the display is installed through `use` before `w` is
// constructed, and it is torn down only after the window.
struct ChoicesTest : ::testing::Test {
    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    Str<1> csv = "N";
    Str<10> kind;
    Str<25> order;
    int post_month = 0;
    int sheet_tab = 0;
    Window w{criteria()};
    std::vector<std::pair<int, std::string>> events;

    // The variables are bound before open, so their values decide what the choices show when the
    // window opens; every event that names a control is recorded as its event number with the
    // control's id, and Accepted on ?Cancel closes the window.
    void run() {
        w.bind("?CSV", FieldRef(csv));
        w.bind("?Kind", FieldRef(kind));
        w.bind("?Order", FieldRef(order));
        w.bind("?PM", FieldRef(post_month));
        w.bind("?Sheet", FieldRef(sheet_tab));
        w.open("Criteria");
        while (w.accept()) {
            // A field of 0 means the event belongs to no control, so such events are left out of
            // the record.
            if (w.field()) events.emplace_back(w.event(), w.control(w.field()).id);
            if (w.event() == event::Accepted && w.field() == w.number("?Cancel")) w.close();
        }
    }
    bool saw(int e, const std::string& id) const {
        return std::find(events.begin(), events.end(), std::make_pair(e, id)) != events.end();
    }
};

} // namespace

// pick_row counts from 1, so row 2 is "Batch ID"; two Up presses on the spin take post_month from
// 0 to 2 within its 0 to 18 range; the inspect step runs while the window is still open, before
// the second ?CSV click unticks it.
TEST_F(ChoicesTest, ChoicesStoreTheirValuesAndRaiseTheirEvents) {
    screen.on("Criteria")
        .click("?CSV")
        .click("?Kind:2")
        .pick_row("?Order", 2)
        .press("?PM", UpKey)
        .press(UpKey)
        .inspect([](Window& w) {
            EXPECT_TRUE(w.control("?CSV").checked);
            EXPECT_TRUE(w.control("?Kind:2").checked);
            EXPECT_FALSE(w.control("?Kind:1").checked);
        })
        .click("?CSV")
        .click("?Cancel");
    run();
    EXPECT_EQ(csv, "N"); // ticked, then unticked again
    EXPECT_EQ(kind, "Detail");
    EXPECT_EQ(order, "Batch ID");
    EXPECT_EQ(post_month, 2);
    EXPECT_TRUE(saw(event::Accepted, "?CSV"));
    EXPECT_TRUE(saw(event::NewSelection, "?Kind"));
    EXPECT_TRUE(saw(event::Accepted, "?Order"));
    EXPECT_TRUE(saw(event::NewSelection, "?PM"));
    EXPECT_TRUE(screen.failures().empty());
}

// "Post Month" is the third entry of the drop list, so the snapshot's selection is 3, counting
// from 1.
TEST_F(ChoicesTest, TheVariablesDecideWhatTheChoicesShowWhenTheWindowOpens) {
    csv = "Y";
    kind = "Summary";
    order = "Post Month";
    screen.on("Criteria").click("?Cancel");
    run();
    const WindowSnapshot* s = screen.window("Criteria");
    EXPECT_TRUE(s->find("?CSV")->state.checked);
    EXPECT_TRUE(s->find("?Kind:1")->state.checked);
    EXPECT_EQ(s->find("?Order")->state.selection, 3);
    EXPECT_EQ(s->find("?Order")->state.text, "Post Month");
}

// Before the switch, only the first tab's entry can take the focus; select_tab stores the new tab
// number in the variable bound to ?Sheet.
TEST_F(ChoicesTest, ASheetShowsOneTabAndItsControlsOnly) {
    screen.on("Criteria")
        .inspect([](Window& w) {
            EXPECT_TRUE(w.can_focus(w.number("?OnTab1")));
            EXPECT_FALSE(w.can_focus(w.number("?OnTab2")));
        })
        .select_tab("?Sheet", 2)
        .press("?OnTab2", TabKey)
        .click("?Cancel");
    run();
    EXPECT_EQ(sheet_tab, 2);
    EXPECT_TRUE(saw(event::TabChanging, "?Sheet"));
    EXPECT_TRUE(saw(event::NewSelection, "?Sheet"));
    const WindowSnapshot* s = screen.window("Criteria");
    EXPECT_FALSE(s->find("?OnTab1")->visible);
    EXPECT_TRUE(s->find("?OnTab2")->visible);
    EXPECT_TRUE(screen.failures().empty());
}

// Disabling the focused entry must move the focus elsewhere; which control takes it is left open,
// so either ?Cancel or ?CSV passes.
TEST_F(ChoicesTest, FocusLeavesAControlThatIsHiddenOrDisabledUnderIt) {
    screen.on("Criteria")
        .focus("?OnTab1")
        .inspect([](Window& w) { w.disable(w.number("?OnTab1")); })
        .click("?Cancel");
    run();
    EXPECT_TRUE(saw(event::Selected, "?OnTab1"));
    EXPECT_TRUE(saw(event::Selected, "?Cancel") || saw(event::Selected, "?CSV"));
}
