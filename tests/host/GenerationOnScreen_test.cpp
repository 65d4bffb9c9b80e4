// A clerk at the screen (the Qt display, offscreen) generates purchase orders on the demo company:
// one vendor, the due date picked on the calendar (the last date follows it), Generate Only. What
// the run takes is exactly that vendor's requisitions of that day.
#include "platform/display/qt/QtDisplay.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoSuite.h"

#include <QDialog>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>

using namespace kov;
using kov::test::pump_until;

namespace {

// "vendor due-day" of every requisition at MAIN.
std::multiset<std::string> main_requisitions() {
    // Each MAIN requisition becomes one "vendor days" entry, and the multiset keeps duplicates, so
    // two ACME requisitions due on the same day count as two.
    std::multiset<std::string> out;
    EXPECT_EQ(ACCESS.PO05REQUISITIONS.OPEN(), 0);
    ACCESS.PO05REQUISITIONS.SET();
    while (ACCESS.PO05REQUISITIONS.TRYNEXT() == 0)
        if (PORQ.Location.clip() == "MAIN")
            out.insert(PORQ.VendCode.clip() + " " + std::to_string(PORQ.DueDate - today()));
    ACCESS.PO05REQUISITIONS.CLOSE();
    return out;
}

TEST(GenerationOnScreen, ADueDatePickedOnTheCalendarLimitsTheRunToThatDay) {
    test::DemoSuite suite;
    // This snapshot is taken before the run so the whole file can be compared afterwards, not just
    // the ACME entries.
    const std::multiset<std::string> before = main_requisitions();
    ASSERT_EQ(before.count("ACME 7"), 2u) << "the demo's two ACME requisitions due in a week";
    {
        QtDisplay screen;
        ScopedDisplay use(screen);
        // The flag is shared with the thread so that it outlives this block's lambda; the thread
        // sets it only after the procedure returns.
        auto ended = std::make_shared<std::atomic<bool>>(false);
        auto* body = suite.exports("TAMBRILL").function<void()>("CriteriaForGeneratingPOFromReq");
        START([body, ended] {
            body();
            *ended = true;
        });
        const char* w = "CriteriaForGeneratingPOFromReq";
        auto shown = [&](const char* window) {
            return pump_until([&] {
                QWidget* x = screen.window_widget(window);
                return x && x->isVisible();
            });
        };
        auto text = [&](const char* id) {
            auto* e = qobject_cast<QLineEdit*>(screen.control_widget(w, id));
            // A control that is not a line edit yields "?", so the comparisons fail instead of
            // dereferencing null.
            return e ? e->text().toStdString() : std::string("?");
        };
        ASSERT_TRUE(shown(w));
        test::click(screen.control_widget(w, "?POTypeDueDate"));
        test::click(screen.control_widget(w, "?LOC:VENDORFROM"));
        test::type(screen.control_widget(w, "?LOC:VENDORFROM"), "ACME");
        test::press(screen.control_widget(w, "?LOC:VENDORFROM"), Qt::Key_Tab);
        // Tabbing out of the first vendor copies it into the last vendor, so the range is ACME to
        // ACME.
        ASSERT_TRUE(pump_until([&] { return text("?LOC:VENDORTO") == "ACME"; }));
        // The calendar opens on today; a week on.
        test::click(screen.control_widget(w, "?CalendarFrom"));
        ASSERT_TRUE(shown("Select a Date"));
        test::pump(100);
        // Down moves the calendar's selection one row, which is seven days, matching the "ACME 7"
        // requisitions.
        test::press(screen.window_widget("Select a Date")->focusWidget(), Qt::Key_Down);
        test::click(screen.control_widget("Select a Date", "?OK"));
        ASSERT_TRUE(pump_until([&] { return text("?LOC:DATEFROM").find('/') != std::string::npos; }));
        test::pump(100);
        EXPECT_EQ(text("?LOC:DATETO"), text("?LOC:DATEFROM")) << "the last date follows the first";
        test::click(screen.control_widget(w, "?GenerateOnly"));
        test::pump(500);
        EXPECT_EQ(screen.open_dialog(), nullptr) << "no message: the range was taken as it stands";
        // If a message does appear, it is accepted so that Cancel can still end the procedure.
        if (auto* d = qobject_cast<QDialog*>(screen.open_dialog())) d->accept();
        test::click(screen.control_widget(w, "?Cancel"));
        ASSERT_TRUE(pump_until([&] { return ended->load(); }));
        // The display is shut down and the procedure's thread joined before the screen leaves
        // scope.
        screen.shutdown();
        wait_for_started_threads();
    }
    std::multiset<std::string> expected = before;
    // Erasing by key removes both "ACME 7" entries, and every other requisition must remain.
    expected.erase("ACME 7");
    EXPECT_EQ(main_requisitions(), expected);
}

} // namespace
