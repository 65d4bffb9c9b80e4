// Tests of TAMBRILL's windows at the screen (the Qt display, offscreen) on the demo company: a
// procedure runs on a thread of its own while the test presses, types and looks at the widgets,
// as a person would. One demo suite serves every test of a test suite.
#pragma once

#include "platform/display/qt/QtDisplay.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoSuite.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace kov::test {

class DemoOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { suite_ = std::make_unique<DemoSuite>(); }
    static void TearDownTestSuite() { suite_.reset(); }

    void TearDown() override {
        if (!*ended_) close_everything();
        screen_.shutdown();
        wait_for_started_threads();
    }

    // Closes every open window; a form left with changes asks before it goes and the test's
    // leftovers are discarded. True once the started procedure has ended.
    bool close_everything() {
        screen_.close_all();
        return pump_until([&] {
            if (auto* box = qobject_cast<QMessageBox*>(screen_.open_dialog()))
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == "&Yes") b->click();
            if (auto* d = qobject_cast<QDialog*>(screen_.open_dialog()); d && d->isVisible()) d->reject();
            return ended_->load();
        });
    }

    // Starts a TAMBRILL procedure on its own thread.
    void start(const char* procedure) { start("TAMBRILL", procedure); }
    // Starts a procedure of either library on its own thread.
    void start(const char* library, const char* procedure) {
        auto* body = suite_->exports(library).function<void()>(procedure);
        auto ended = ended_;
        START([body, ended] {
            body();
            *ended = true;
        });
    }
    bool ended() {
        return pump_until([&] { return ended_->load(); });
    }
    bool shown(const char* window) {
        return pump_until([&] {
            QWidget* w = screen_.window_widget(window);
            return w && w->isVisible();
        });
    }
    bool gone(const char* window) {
        return pump_until([&] { return screen_.window_widget(window) == nullptr; });
    }
    QWidget* control(const char* window, const char* id) { return screen_.control_widget(window, id); }
    bool focused(const char* window, const char* id) {
        return pump_until([&] {
            QWidget* w = control(window, id);
            return w && w->isVisible() && w->window()->focusWidget() == w;
        });
    }
    // Types into the field the focus is on, then Tab.
    void type_and_tab(const char* window, const char* id, const char* text) {
        ASSERT_TRUE(focused(window, id)) << id;
        kov::test::type(control(window, id), QString::fromLatin1(text));
        kov::test::press(control(window, id), Qt::Key_Tab);
    }
    void press(const char* window, const char* id) {
        ASSERT_TRUE(control(window, id)) << id;
        kov::test::click(control(window, id));
    }
    // The purchase-order browse, Insert, and `vendor` typed on the new order's form (the focus
    // then leaves the vendor with Tab). Call it through ASSERT_NO_FATAL_FAILURE.
    void new_order_for(const char* vendor) {
        const char* browse = "BrowsePO03PurchaseOrders";
        const char* form = "UpdatePO03PurOrders";
        start(browse);
        ASSERT_TRUE(shown(browse));
        press(browse, "?Insert");
        ASSERT_TRUE(shown(form));
        press(form, "?POH:VENDCODE");
        type_and_tab(form, "?POH:VENDCODE", vendor);
    }

    // The message box the procedure shows, once it shows one (nullptr after the wait).
    QMessageBox* message() {
        QMessageBox* box = nullptr;
        pump_until([&] { return (box = qobject_cast<QMessageBox*>(screen_.open_dialog())) != nullptr; });
        return box;
    }

    static std::unique_ptr<DemoSuite> suite_;
    QtDisplay screen_;
    ScopedDisplay use_{screen_};
    std::shared_ptr<std::atomic<bool>> ended_ = std::make_shared<std::atomic<bool>>(false);
};

inline std::unique_ptr<DemoSuite> DemoOnScreen::suite_;

} // namespace kov::test
