// The headless display's script: steps addressed to windows by procedure or caption, nested
// windows, message boxes, selectors, what it reports when the script and the run disagree, and
// the state read back after a window has closed.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"

#include <gtest/gtest.h>

using namespace kov;
using namespace kov::ctl;

namespace {

WindowDecl small(std::string name, std::string caption) {
    WindowDecl d;
    d.name = std::move(name);
    d.caption = std::move(caption);
    d.add(entry("?Field", {10, 10, 40, 10}, "@s20").colours(rgb(0, 0, 0), rgb(255, 255, 128)))
        .add(region("?Grid", {5, 27, 84, 72}))
        .add(button("?Insert", {}, "&Insert"))
        .add(button("?OK", {}, "&OK"))
        .add(button("?Cancel", {}, "&Cancel"));
    return d;
}

// A procedure with one window: Insert opens the nested "Child" procedure; OK and Cancel close.
void procedure(const std::string& name, const std::string& caption, Str<20>& value, int depth = 0) {
    Window w(small(name, caption));
    w.bind("?Field", FieldRef(value));
    w.alert(w.number("?Grid"), MouseLeft);
    w.open(name);
    Str<20> child_value;
    while (w.accept()) {
        if (w.event() == event::AlertKey && w.field() == w.number("?Grid"))
            w.change(w.number("?Field"),
                     Value(std::to_string(w.mouse_x()) + "," + std::to_string(w.mouse_y())));
        if (w.event() != event::Accepted) continue;
        if (w.field() == w.number("?Insert") && depth == 0) {
            procedure("Child", "Enter Child", child_value, 1);
            w.change(w.number("?Field"), Value(child_value.clip()));
        }
        if (w.field() == w.number("?OK") || w.field() == w.number("?Cancel")) {
            if (w.field() == w.number("?Cancel") &&
                MESSAGE("Leave without saving?", "Confirm", MessageIcon::Question, BUTTON_YES | BUTTON_NO) !=
                    BUTTON_YES)
                continue;
            w.close();
        }
    }
}

} // namespace

TEST(HeadlessDisplay, StepsGoToTheirWindowByProcedureOrCaptionAcrossNestedWindows) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    // The parent's steps after Insert wait until the child has closed; the child is addressed
    // by its caption.
    screen.on("Parent").click("?Insert").click("?Cancel").click("?OK");
    screen.on("Enter Child").type("?Field", "from child").click("?OK");
    screen.expect_message("Leave without saving?").answer("&No");
    Str<20> value;
    procedure("Parent", "Parent Window", value);
    EXPECT_EQ(value, "from child");
    EXPECT_EQ(screen.windows_shown(), (std::vector<std::string>{"Parent", "Child"}));
    EXPECT_TRUE(screen.failures().empty());
    // Read back after both have closed.
    const WindowSnapshot* parent = screen.window("Parent Window");
    ASSERT_NE(parent, nullptr);
    const ControlSnapshot* field = parent->find("?Field");
    EXPECT_EQ(field->state.text, "from child");
    EXPECT_EQ(field->state.background, rgb(255, 255, 128));
    EXPECT_TRUE(field->visible);
    EXPECT_TRUE(field->enabled);
    EXPECT_EQ(screen.messages().at(0).answer, 2);
}

TEST(HeadlessDisplay, MousePressesReportTheirPositionInDialogUnits) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    screen.on("Calendar").click_at("?Grid", 30, 40).click("?OK");
    Str<20> value;
    procedure("Calendar", "Calendar", value);
    EXPECT_EQ(value, "30,40");
}

TEST(HeadlessDisplay, WhatTheScriptDidNotForeseeIsAnsweredSafelyAndReported) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    // No step for the window: it is asked to close; Cancel's question then gets its default.
    screen.on("Nobody").click("?OK");
    screen.on("Parent").type("?Missing", "x");
    Str<20> value;
    procedure("Parent", "Parent Window", value);
    std::vector<std::string> f = screen.failures();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0], "window Parent has no control ?Missing");
    EXPECT_EQ(f[1], "window Parent waited for input the script does not give");
    EXPECT_EQ(f[2], "never used: input for Nobody on ?OK");
}

TEST(HeadlessDisplay, SelectorsPrinterAndBusyCursor) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    screen.set_printer_name("Office Laser");
    screen.choose_files({"C:\\DOCS\\A.PDF", "C:\\DOCS\\B.PDF"})
        .cancel_selector()
        .choose_folder("C:\\DOCS\\KOVCSV");
    EXPECT_EQ(printer_name(), "Office Laser");
    EXPECT_EQ(ask_files({"Attachments", ".", "All files|*.*", false, true}).value().size(), 2u);
    EXPECT_FALSE(ask_files({"Attachment", ".", "All files|*.*"}).has_value());
    EXPECT_EQ(ask_folder("CSV folder", "."), "C:\\DOCS\\KOVCSV");
    {
        BusyCursor busy;
        EXPECT_EQ(screen.busy_depth(), 1);
    }
    EXPECT_EQ(screen.busy_depth(), 0);
    EXPECT_TRUE(screen.failures().empty());
}
