// A sample window with several kinds of controls, drawn offscreen and kept as a picture
// (screens/sample-window.png in the build folder; docs/screens/ holds the reviewed copy). The
// test checks the layout in dialog units: controls keep their declared proportions.
#include "platform/display/qt/QtDisplay.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

using namespace kov;
using namespace kov::ctl;
using kov::test::pump_until;

namespace {

// The window is declared in dialog units: a sheet with two tabs and three buttons below it. The
// first tab holds prompts, entries, a drop list, a check box, a radio group and a four-column
// list.
WindowDecl sample_window() {
    ListFormat lines;
    struct Col {
        const char* heading;
        int width;
        Align align;
    };
    // Each heading is aligned like its column's values: text columns left, quantity and cost
    // right.
    for (Col c : {Col{"Item", 50, Align::Left}, Col{"Description", 90, Align::Left},
                  Col{"Qty", 30, Align::Right}, Col{"Cost", 40, Align::Right}}) {
        ListColumn col;
        col.heading = c.heading;
        col.width = c.width;
        col.align = c.align;
        col.heading_align = c.align;
        lines.columns.push_back(col);
    }
    WindowDecl d;
    d.name = "SampleWindow";
    d.caption = "Enter Purchase Order";
    d.at = {0, 0, 300, 214};
    // in() places a control inside a tab or group. The two radios belong to ?Terms, which in turn
    // sits on ?General.
    d.add(sheet("?Sheet", {4, 4, 292, 184}))
        .add(tab("?General", "&1) General").in("?Sheet"))
        .add(prompt("?VendPrompt", {12, 24, 40, 10}, "&Vendor:").in("?General"))
        .add(entry("?Vendor", {56, 22, 60, 12}, "@s9").upper_case().in("?General"))
        .add(string("?VendName", {122, 24, 120, 10}, "@s30").in("?General"))
        .add(prompt("?DatePrompt", {12, 40, 40, 10}, "&Date:").in("?General"))
        .add(entry("?Date", {56, 38, 50, 12}, "@d2").in("?General"))
        .add(prompt("?ViaPrompt", {122, 40, 20, 10}, "V&ia:").in("?General"))
        .add(drop_list("?Via", {146, 38, 60, 12}, "@s10", {"UPS", "FedEx", "Truck"}).in("?General"))
        .add(check("?Taxable", {214, 38, 60, 12}, "&Taxable").values("Y", "N").in("?General"))
        .add(option("?Terms", {12, 56, 130, 24}, "Terms").in("?General"))
        .add(radio("?Net30", {18, 66, 50, 10}, "Net &30").in("?Terms"))
        .add(radio("?Net60", {76, 66, 50, 10}, "Net &60").in("?Terms"))
        .add(prompt("?FreightPrompt", {150, 62, 40, 10}, "&Freight:").in("?General"))
        .add(entry("?Freight", {194, 60, 60, 12}, "@n-11.2").in("?General"))
        .add(list("?Lines", {12, 86, 276, 80}, lines).in("?General"))
        .add(prompt("?NotesPrompt", {12, 170, 40, 10}, "&Notes:").in("?General"))
        .add(entry("?Notes", {56, 168, 232, 12}, "@s60").in("?General"))
        .add(tab("?Ship", "&2) Ship To").in("?Sheet"))
        .add(button("?OK", {146, 194, 45, 14}, "&OK").default_button())
        .add(button("?Cancel", {196, 194, 45, 14}, "&Cancel"))
        .add(button("?Help", {246, 194, 45, 14}, "&Help"));
    return d;
}

TEST(QtScreens, SampleWindowKeepsItsLayoutInDialogUnits) {
    QtDisplay screen;
    ScopedDisplay use(screen);
    auto run = test::start_procedure(sample_window(), "SampleWindow", [](Window& w) {
        // setup runs on the procedure thread and binds references that must outlive it, so the
        // variables are static thread_local. Each lasts as long as that thread.
        static thread_local Str<9> vendor("ACME");
        static thread_local Str<30> name("Acme Industrial Supply");
        static thread_local Str<10> via("FedEx");
        static thread_local Str<1> taxable("Y");
        static thread_local Str<10> terms("Net 30");
        static thread_local Decimal<11, 2> freight;
        static thread_local std::int32_t date = 0;
        static thread_local VectorListSource rows;
        // freight and date are assigned on each run because they have no useful initial value of
        // their own.
        freight = Decimal<11, 2>::parse("125.50");
        date = 82166; // 14 December 2025 as a day number
        rows.rows = {{Value("BOLT-10"), Value("Hex bolt 10 mm, zinc"), Value("500"), Value("0.12")},
                     {Value("NUT-10"), Value("Hex nut 10 mm"), Value("500"), Value("0.05")},
                     {Value("WASH-10"), Value("Flat washer 10 mm"), Value("1000"), Value("0.02")}};
        w.bind("?Vendor", FieldRef(vendor));
        w.bind("?VendName", FieldRef(name));
        w.bind("?Via", FieldRef(via));
        w.bind("?Taxable", FieldRef(taxable));
        w.bind("?Terms", FieldRef(terms));
        w.bind("?Freight", FieldRef(freight));
        w.bind("?Date", FieldRef(date));
        w.bind_rows("?Lines", &rows);
        // This selects row 1 of the list so the picture shows a selected line.
        w.set_selection(w.number("?Lines"), 1);
    });
    QWidget* window = nullptr;
    ASSERT_TRUE(pump_until([&] { return (window = screen.window_widget("SampleWindow")) != nullptr; }));
    // 100 ms more of events lets the controls take their final geometry before they are measured.
    test::pump(100);

    // Proportions follow the declaration: the list is 276/60 as wide as the vendor entry.
    QWidget* vendor = screen.control_widget("SampleWindow", "?Vendor");
    QWidget* lines = screen.control_widget("SampleWindow", "?Lines");
    ASSERT_TRUE(vendor && lines);
    // Vendor is declared 60 units wide and the list 276, so the pixel ratio scaled by 60 must come
    // to 276 within 3. For example, 120 and 552 pixels give 552 × 60 / 120 = 276.
    EXPECT_NEAR(lines->width() * 60.0 / vendor->width(), 276.0, 3.0);
    EXPECT_LT(vendor->geometry().right(), lines->geometry().right());

    // grab paints the window offscreen into a pixmap. save returns false if the file cannot be
    // written, and create_directories makes the folder first if needed.
    QPixmap picture = window->grab();
    std::filesystem::create_directories(test::binary_folder() / "screens");
    EXPECT_TRUE(picture.save(
        QString::fromStdString((test::binary_folder() / "screens" / "sample-window.png").string())));

    // close_all ends the procedure's accept loop. ended is set only after its Window is destroyed.
    screen.close_all();
    EXPECT_TRUE(pump_until([&] { return run->ended.load(); }));
    wait_for_started_threads();
}

} // namespace
