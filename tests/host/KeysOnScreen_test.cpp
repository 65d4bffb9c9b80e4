// A clerk at the screen (the Qt display, offscreen) works the purchase-order browse of the demo
// company from the keyboard and with the window itself: shared access keys, a locator that moves
// the list while typing, a maximised window's list, and a window that reopens where it was.
#include "platform/display/qt/QtDisplay.h"
#include "platform/host/MainWindow.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoSuite.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace kov;
using kov::test::pump_until;

namespace {

const char* const Browse = "BrowsePO03PurchaseOrders";

class KeysOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { suite_ = std::make_unique<test::DemoSuite>(); }
    static void TearDownTestSuite() { suite_.reset(); }
    void SetUp() override {
        main_ = std::make_unique<host::MainWindow>(
            suite_->modules(), screen_, host::CompanyShown{"Demo", "01", suite_->folder().string()});
        main_->show();
    }
    void TearDown() override {
        screen_.close_all();
        pump_until([&] {
            if (auto* d = qobject_cast<QDialog*>(screen_.open_dialog())) d->reject();
            return main_->running() == 0;
        });
        main_.reset();
        screen_.shutdown();
        wait_for_started_threads();
    }
    // Opens the browse from its menu entry and answers its window once it shows.
    QWidget* open_browse() {
        main_->start(host::MenuEntry{"TAMBRILL", Browse, "", ""});
        QWidget* w = nullptr;
        EXPECT_TRUE(pump_until([&] {
            w = screen_.window_widget(Browse);
            return w && w->isVisible() && list() && list()->rowCount() > 0;
        }));
        return w;
    }
    QWidget* control(const char* id) { return screen_.control_widget(Browse, id); }
    QTableWidget* list() { return qobject_cast<QTableWidget*>(control("?Browse:1")); }
    std::string selected_po() {
        QTableWidget* l = list();
        const int row = l ? l->currentRow() : -1;
        return row >= 0 && l->item(row, 1) ? l->item(row, 1)->text().toStdString() : std::string();
    }
    bool has_focus(const char* id) {
        return pump_until([&] { return control(id) && control(id)->hasFocus(); });
    }

    static std::unique_ptr<test::DemoSuite> suite_;
    QtDisplay screen_;
    ScopedDisplay use_{screen_};
    std::unique_ptr<host::MainWindow> main_;
};

std::unique_ptr<test::DemoSuite> KeysOnScreen::suite_;

TEST_F(KeysOnScreen, AnAccessKeyTwoControlsShareMovesBetweenThemAndSpacePresses) {
    QWidget* window = open_browse();
    ASSERT_TRUE(window);
    auto* tabs = window->findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    // "Ven&dor" and "&Delete": the first Alt+D shows the Vendor tab with the focus in its locator,
    // the next reaches Delete without pressing it, the next goes back to the tab.
    test::press(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(pump_until([&] { return tabs->currentIndex() == 1; }));
    EXPECT_TRUE(has_focus("?POH:VENDCODE"));
    test::press(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(has_focus("?Delete"));
    test::press(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(has_focus("?POH:VENDCODE"));
    EXPECT_EQ(screen_.window_widget("UpdatePO03PurOrders"), nullptr) << "nothing was pressed";
    // Reached again, Space presses Delete: the form opens to delete the selected order.
    test::press(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(has_focus("?Delete"));
    test::press(control("?Delete"), Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_TRUE(pump_until([&] {
        QWidget* form = screen_.window_widget("UpdatePO03PurOrders");
        return form && form->isVisible();
    }));
}

TEST_F(KeysOnScreen, TheLocatorMovesTheListAsTheNumberIsTyped) {
    ASSERT_TRUE(open_browse());
    ASSERT_EQ(selected_po(), "00001001");
    test::click(control("?POH:PONUMBER"));
    test::press(control("?POH:PONUMBER"), Qt::Key_A, Qt::ControlModifier);
    test::type(control("?POH:PONUMBER"), "0000100");
    // No Tab: each keystroke positions the list.
    test::type(control("?POH:PONUMBER"), "8");
    EXPECT_TRUE(pump_until([&] { return selected_po() == "00001008"; })) << selected_po();
    EXPECT_EQ(qobject_cast<QLineEdit*>(control("?POH:PONUMBER"))->text(), "00001008");
    test::press(control("?POH:PONUMBER"), Qt::Key_Backspace);
    test::type(control("?POH:PONUMBER"), "2");
    EXPECT_TRUE(pump_until([&] { return selected_po() == "00001002"; })) << selected_po();
    EXPECT_TRUE(control("?POH:PONUMBER")->hasFocus()) << "the focus stays in the locator";
}

TEST_F(KeysOnScreen, AMaximisedBrowseGrowsItsListAndReopensWhereItWasClosed) {
    QWidget* window = open_browse();
    ASSERT_TRUE(window);
    const QRect list_before = list()->geometry();
    const QRect close_before = control("?Close")->geometry();
    window->showMaximized();
    EXPECT_TRUE(pump_until([&] { return list()->height() > list_before.height() + 50; }))
        << list()->height() << " from " << list_before.height();
    EXPECT_GT(list()->width(), list_before.width());
    EXPECT_GT(control("?Close")->y(), close_before.y()) << "the buttons below the list move down";
    pump_until([] { return false; }, 500); // nothing undoes it
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    EXPECT_TRUE(pump_until([&] { return list()->geometry() == list_before; }));

    window->move(140, 90); // and closed at once, before the window would report the move itself
    const QPoint closed_at = window->pos();
    // Closed and opened twice: a window that crept by its frame each time would show it.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        test::click(control("?Close"));
        ASSERT_TRUE(pump_until([&] { return main_->running() == 0; }));
        QWidget* again = open_browse();
        ASSERT_TRUE(again);
        EXPECT_LE(std::abs(again->pos().x() - closed_at.x()), 1)
            << again->pos().x() << " closed at " << closed_at.x();
        EXPECT_LE(std::abs(again->pos().y() - closed_at.y()), 1)
            << again->pos().y() << " closed at " << closed_at.y();
    }
}

} // namespace
