// Windows of the demo company under a real window manager (openbox on a virtual X screen, which
// the window_manager test starts): a window reopens exactly where it was closed, round after
// round, a stored place off the screen opens on it, and a window opened over another (the
// calendar over its criteria window) is that window's transient, so the window manager keeps it
// above. Elsewhere (the offscreen screen of the other tests) these tests are skipped.
#include "platform/display/qt/QtDisplay.h"
#include "platform/host/MainWindow.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoSuite.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace kov;
using kov::test::pump_until;

namespace {

struct Opened {
    const char* library;
    const char* procedure;
    const char* close; // the button that closes it
};

class WindowManagerOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (under_window_manager()) suite_ = std::make_unique<test::DemoSuite>();
    }
    static void TearDownTestSuite() { suite_.reset(); }
    static bool under_window_manager() {
        return QGuiApplication::platformName() == QLatin1String("xcb") && std::getenv("KOV_WINDOW_MANAGER");
    }
    void SetUp() override {
        if (!under_window_manager())
            GTEST_SKIP() << "needs a window manager on an X screen (the window_manager test runs it)";
        main_ = std::make_unique<host::MainWindow>(
            suite_->modules(), screen_, host::CompanyShown{"Demo", "01", suite_->folder().string()});
        main_->show();
    }
    void TearDown() override {
        if (!main_) return;
        screen_.close_all();
        pump_until([&] {
            if (auto* d = qobject_cast<QDialog*>(screen_.open_dialog())) d->reject();
            return main_->running() == 0;
        });
        main_.reset();
        screen_.shutdown();
        wait_for_started_threads();
    }

    // Opens the window from its menu entry once it stands still in its frame: the window manager
    // has framed it (its frame is larger than its inside) and it has not moved for a while.
    QWidget* open(const Opened& o) {
        main_->start(host::MenuEntry{o.library, o.procedure, "", ""});
        QWidget* w = nullptr;
        EXPECT_TRUE(pump_until([&] {
            w = screen_.window_widget(o.procedure);
            return w && w->isVisible() && w->frameGeometry().height() > w->geometry().height();
        }));
        settle(w);
        return w;
    }
    static void settle(QWidget* w) {
        if (!w) return;
        QPoint last = w->pos();
        int still = 0;
        pump_until(
            [&] {
                still = w->pos() == last ? still + 1 : 0;
                last = w->pos();
                return still >= 40;
            },
            5000);
    }
    void close(const Opened& o) {
        test::click(screen_.control_widget(o.procedure, o.close));
        ASSERT_TRUE(pump_until([&] { return main_->running() == 0; }));
    }

    static std::unique_ptr<test::DemoSuite> suite_;
    QtDisplay screen_;
    ScopedDisplay use_{screen_};
    std::unique_ptr<host::MainWindow> main_;
};

std::unique_ptr<test::DemoSuite> WindowManagerOnScreen::suite_;

const Opened Windows[] = {
    {"TAMBRILL", "BrowsePO03PurchaseOrders", "?Close"},
    {"VORNEX", "CriteriaForGLReport", "?Cancel"},
};

TEST_F(WindowManagerOnScreen, AWindowReopensWhereItWasClosedRoundAfterRound) {
    for (const Opened& o : Windows) {
        SCOPED_TRACE(o.procedure);
        QWidget* w = open(o);
        ASSERT_TRUE(w);
        w->move(160, 120);
        settle(w);
        QPoint closed_at = w->pos();
        ASSERT_EQ(closed_at, QPoint(160, 120)) << "the window manager put it elsewhere";
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(close(o));
            w = open(o);
            ASSERT_TRUE(w);
            // Places are kept in dialog units: a place between two units comes back on the
            // nearer one, within a pixel or two, and from then on exactly.
            const QPoint at = w->pos();
            if (round == 1) {
                EXPECT_LE(std::abs(at.x() - closed_at.x()), 2) << at.x() << " closed at " << closed_at.x();
                EXPECT_LE(std::abs(at.y() - closed_at.y()), 2) << at.y() << " closed at " << closed_at.y();
            } else {
                EXPECT_EQ(at, closed_at)
                    << at.x() << "," << at.y() << " closed at " << closed_at.x() << "," << closed_at.y();
            }
            closed_at = at;
        }
        ASSERT_NO_FATAL_FAILURE(close(o));
    }
}

TEST_F(WindowManagerOnScreen, AWindowClosedAboveTheScreenOpensOnIt) {
    const Opened& o = Windows[0];
    QWidget* w = open(o);
    ASSERT_TRUE(w);
    w->move(200, -300); // its title bar and close box above the screen
    settle(w);
    ASSERT_LT(w->pos().y(), 0) << "the window manager kept it on the screen itself";
    ASSERT_NO_FATAL_FAILURE(close(o));
    w = open(o);
    ASSERT_TRUE(w);
    const QRect area = w->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(w->frameGeometry().topLeft()))
        << w->frameGeometry().x() << "," << w->frameGeometry().y();
    EXPECT_TRUE(area.contains(w->frameGeometry().topRight()))
        << "its close box " << w->frameGeometry().right() << " of " << area.right();
    ASSERT_NO_FATAL_FAILURE(close(o));
}

// The window manager's own record (WM_TRANSIENT_FOR) names the criteria window as the calendar's.
TEST_F(WindowManagerOnScreen, TheCalendarIsTheTransientOfItsCriteriaWindow) {
    const Opened& o = Windows[1];
    QWidget* w = open(o);
    ASSERT_TRUE(w);
    test::click(screen_.control_widget(o.procedure, "?CalFrom"));
    QWidget* calendar = nullptr;
    ASSERT_TRUE(pump_until([&] {
        calendar = screen_.window_widget("Select a Date");
        return calendar && calendar->isVisible();
    }));
    settle(calendar);
    const std::string command = "xprop -id " + std::to_string(calendar->winId()) + " WM_TRANSIENT_FOR";
    std::string said;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, p))
            said += line;
        ::pclose(p);
    }
    char expected[32];
    std::snprintf(expected, sizeof expected, "0x%llx", static_cast<unsigned long long>(w->winId()));
    EXPECT_NE(said.find(expected), std::string::npos) << said << " (criteria window " << expected << ")";
    calendar->close();
    ASSERT_TRUE(pump_until([&] { return !screen_.window_widget("Select a Date"); }));
    ASSERT_NO_FATAL_FAILURE(close(o));
}

} // namespace
