// A clerk at the screen (the Qt display, offscreen) steps the purchase-order inquiry form through
// the demo company's orders with the suite frame's toolbar and with the keys in the form itself.
#include "platform/display/qt/QtDisplay.h"
#include "platform/host/MainWindow.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoSuite.h"

#include <QAction>
#include <QDialog>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

using namespace kov;
using kov::test::pump_until;

namespace {

TEST(NavigationOnScreen, TheFrameToolbarAndTheFormsKeysStepTheInquiryFormThroughTheOrders) {
    test::DemoSuite suite;
    QtDisplay screen;
    ScopedDisplay use(screen);
    {
        host::MainWindow main(suite.modules(), screen, {"Demo", "01", suite.folder().string()});
        main.show();
        auto button = [&](const char* text) -> QAction* {
            for (QToolBar* bar : main.widget()->findChildren<QToolBar*>())
                for (QAction* a : bar->actions())
                    if (a->text() == QString::fromLatin1(text)) return a;
            return nullptr;
        };
        for (const char* b : {"First", "Page Up", "Prior", "Next", "Page Down", "Last"})
            ASSERT_NE(button(b), nullptr) << b;

        main.start(host::MenuEntry{"TAMBRILL", "BrowsePO03PurchaseOrdersForInquiry", "", ""});
        const char* browse = "BrowsePO03PurchaseOrdersForInquiry";
        const char* form = "UpdatePO03PurOrdersForInquiry";
        auto shown = [&](const char* window) {
            return pump_until([&] {
                QWidget* w = screen.window_widget(window);
                return w && w->isVisible();
            });
        };
        auto title = [&] {
            QWidget* w = screen.window_widget(form);
            return w ? w->windowTitle().toStdString() : std::string();
        };
        auto title_becomes_other_than = [&](const std::string& before) {
            return pump_until([&] { return !title().empty() && title() != before; });
        };
        ASSERT_TRUE(shown(browse));
        test::click(screen.control_widget(browse, "?View"));
        ASSERT_TRUE(shown(form));
        ASSERT_TRUE(pump_until([&] { return title().starts_with("Inquiry for PO: "); }));

        // The frame's Last, First and Next reach the form standing over the browse.
        const std::string opened = title();
        button("Last")->trigger();
        ASSERT_TRUE(title_becomes_other_than(opened));
        const std::string last = title();
        button("First")->trigger();
        ASSERT_TRUE(title_becomes_other_than(last));
        const std::string first = title();
        button("Next")->trigger();
        ASSERT_TRUE(title_becomes_other_than(first));
        // In the form: F6 back to the first; from a button (Tab leaves the line list, which
        // keeps its own keys) Ctrl+End to the last.
        QWidget* shown_form = screen.window_widget(form);
        test::press(shown_form->focusWidget(), Qt::Key_F6);
        ASSERT_TRUE(pump_until([&] { return title() == first; })) << title();
        test::press(screen.control_widget(form, "?List"), Qt::Key_Tab);
        ASSERT_TRUE(pump_until([&] {
            return shown_form->focusWidget() && shown_form->focusWidget()->inherits("QAbstractButton");
        }));
        test::press(shown_form->focusWidget(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_TRUE(pump_until([&] { return title() == last; })) << title();

        screen.close_all();
        pump_until([&] {
            if (auto* d = qobject_cast<QDialog*>(screen.open_dialog())) d->reject();
            return main.running() == 0;
        });
        screen.shutdown();
        wait_for_started_threads();
    }
}

} // namespace
