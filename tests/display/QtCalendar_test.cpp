// The calendar pop-up drawn by the Qt display, kept as a picture (screens/calendar.png in the
// build folder; docs/screens/ holds the reviewed copy): a month grid opened on a date, the
// working date boxed, and Esc closing it with no date chosen.
#include "platform/display/qt/QtDisplay.h"
#include "platform/global/framework/CalendarPicker.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

using namespace kov;
using kov::test::pump_until;

namespace {

TEST(QtScreens, CalendarShowsTheMonthOfTheDatePassedAndEscChoosesNothing) {
    QtDisplay screen;
    ScopedDisplay use(screen);
    std::atomic<int> chosen{-1};
    START([&chosen] {
        chosen =
            CalendarPicker::pick(CalendarPicker::window("Calendar"), "CALENDARBRESK", date_of(12, 14, 2026));
    });
    QWidget* window = nullptr;
    ASSERT_TRUE(pump_until([&] { return (window = screen.window_widget("CALENDARBRESK")) != nullptr; }));
    test::pump(100);

    QPixmap picture = window->grab();
    EXPECT_GT(picture.width(), 100);
    std::filesystem::create_directories(test::binary_folder() / "screens");
    EXPECT_TRUE(
        picture.save(QString::fromStdString((test::binary_folder() / "screens" / "calendar.png").string())));

    test::press(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    EXPECT_TRUE(pump_until([&] { return chosen.load() >= 0; }));
    wait_for_started_threads();
    EXPECT_EQ(chosen.load(), 0);
}

} // namespace
