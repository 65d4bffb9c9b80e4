// Fitting list columns to their contents on a double-click of the column's border, and the
// double-click living beside the key navigation's Left key on the same list.
#include "common/AutoSizeListBoxClass.h"
#include "common/KeyNavigationClass.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/Window.h"
#include "platform/runtime/WindowMetrics.h"

#include <gtest/gtest.h>

using namespace kov;
using namespace kov::ctl;
using module::AutoSizeListBoxClass;
using module::KeyNavigationClass;

namespace {

ListColumn column(std::string heading, int width, bool resizable = true) {
    ListColumn c;
    c.heading = std::move(heading);
    c.width = width;
    c.picture = "@s20";
    c.resizable = resizable;
    return c;
}

// Columns: 1 a short heading over long cells, 2 a wide heading over short cells, 3 hidden,
// 4 fixed width; the list sits at x 10.
WindowDecl sized_list() {
    ListFormat f;
    f.columns = {column("Vendor", 40), column("Purchase Order Number", 30), column("Hidden", 0),
                 column("Fixed", 20, false)};
    f.columns[1].heading_offset = 3;
    WindowDecl d;
    d.name = "Sized";
    d.add(list("?List", {10, 10, 200, 80}, f)).add(button("?OK", {10, 100, 40, 14}, "&OK"));
    return d;
}

class AutoSizeTest : public ::testing::Test {
protected:
    AutoSizeTest() {
        rows.rows = {{Value("A"), Value("1"), Value("x"), Value("y")},
                     {Value("WIDEST VENDOR"), Value("22"), Value("xxxxxxxxxx"), Value("yyyyyyyy")}};
    }
    int width_of(std::string_view text) const {
        return text_width_dlu(FontSpec{"MS Sans Serif", 8, 0}, FontSpec{"MS Sans Serif", 8, 0}, text);
    }

    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    VectorListSource rows;
};

TEST_F(AutoSizeTest, FitsResizableColumnsToHeaderOrWidestCell) {
    Window w(sized_list());
    w.bind_rows("?List", &rows);
    screen.on("Sized").click("?OK");
    w.open("Sized");
    AutoSizeListBoxClass sizer;
    sizer.use_window(&w);
    int l = w.number("?List");
    sizer.AddListBox(l);
    sizer.AddListBox(l); // registering twice keeps one entry
    EXPECT_EQ(sizer.QUEUEAUTOSIZELISTBOX.records(), 1u);
    for (int c = 1; c <= 4; ++c)
        sizer.FitColumn(l, c);
    EXPECT_EQ(w.column_width(l, 1), width_of("WIDEST VENDOR") + 1);
    EXPECT_EQ(w.column_width(l, 2), width_of("Purchase Order Number") + 2 + 2 * 3);
    EXPECT_EQ(w.column_width(l, 3), 0);  // hidden: never fitted
    EXPECT_EQ(w.column_width(l, 4), 20); // not resizable

    rows.rows.clear(); // an empty list fits the column to its header alone
    sizer.FitColumn(l, 1);
    EXPECT_EQ(w.column_width(l, 1), width_of("Vendor") + 2);

    sizer.Kill();
    sizer.FitColumn(l, 2); // nothing after Kill
    EXPECT_EQ(w.column_width(l, 2), width_of("Purchase Order Number") + 8);
    while (w.accept())
        if (w.event() == event::Accepted) w.close();
}

// Both orders of set-up: the double-click on a border fits the column and Left still leaves the
// list; a double-click on a row is not the sizer's.
TEST_F(AutoSizeTest, DoubleClickOnABorderAndLeftKeyShareTheList) {
    for (bool sizer_first : {true, false}) {
        Window w(sized_list());
        w.bind_rows("?List", &rows);
        AutoSizeListBoxClass sizer;
        KeyNavigationClass nav;
        sizer.use_window(&w);
        nav.use_window(&w);
        int l = w.number("?List");
        nav.AddExcludedControl(w.number("?OK"));
        int fitted = 0, navigated = 0, row_double_clicks = 0;
        screen.on("Sized")
            .click_at("?List", 50, 20, MouseLeft2) // on column 1's right border (10 + 40)
            .double_click_row("?List", 2)
            .press("?List", LeftKey)
            .click("?OK");
        w.open("Sized");
        if (sizer_first) {
            sizer.AddListBox(l);
            nav.SetAlerts();
        } else {
            nav.SetAlerts();
            sizer.AddListBox(l);
        }
        EXPECT_EQ(w.alert_key(l, 255), LeftKey);
        EXPECT_TRUE(w.control(l).alerted(MouseLeft2));
        while (w.accept()) {
            if (sizer.TakeEvent()) {
                ++fitted;
                continue;
            }
            if (nav.TakeEvent()) {
                ++navigated;
                continue;
            }
            if (w.event() == event::AlertKey && w.keycode() == MouseLeft2) ++row_double_clicks;
            if (w.event() == event::Accepted && w.field() == w.number("?OK")) w.close();
        }
        EXPECT_EQ(fitted, 1) << sizer_first;
        EXPECT_EQ(navigated, 1) << sizer_first;
        EXPECT_EQ(row_double_clicks, 1) << sizer_first;
        EXPECT_EQ(w.column_width(l, 1), width_of("WIDEST VENDOR") + 1);
    }
    EXPECT_TRUE(screen.failures().empty()) << screen.failures().front();
}

} // namespace
