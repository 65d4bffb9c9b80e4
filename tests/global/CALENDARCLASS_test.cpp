// The data library's date picker and file dialog as window code calls them.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/framework/CALENDARCLASS.h"
#include "platform/global/framework/SELECTFILECLASS.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Window.h"

#include <gtest/gtest.h>

using namespace kov;

namespace {

class PickerTest : public ::testing::Test {
protected:
    // Fixing the clock makes the picker's idea of today the same on every run, and the destructor
    // puts the real clock back for later tests.
    PickerTest() { set_fixed_now(date_of(10, 14, 2026), time_of(9, 0)); }
    ~PickerTest() override { clear_fixed_now(); }
    HeadlessDisplay screen;
    // Declared after screen, so the display stays installed for the whole test and is removed
    // before screen itself is destroyed.
    ScopedDisplay use{screen};
};

TEST_F(PickerTest, CalendarAsksUnderItsTitleAndKeepsTheDateWhenCancelled) {
    CALENDARCLASS calendar;
    // The script is queued before ASK opens its window. DownKey moves one week, so a start of 3/2
    // ends as 3/9.
    screen.on("Select a Date").press(DownKey).click("?OK");
    EXPECT_EQ(calendar.ASK("Select a Date", date_of(3, 2, 2026)), RequestCompleted);
    EXPECT_EQ(calendar.SELECTEDDATE, date_of(3, 9, 2026));
    screen.on("Select a Date").press(DownKey).press(EscKey);
    // A cancelled ask answers RequestCancelled and leaves SELECTEDDATE at the last completed
    // choice, not at the 5/5 it was opened on.
    EXPECT_EQ(calendar.ASK("Select a Date", date_of(5, 5, 2026)), RequestCancelled);
    EXPECT_EQ(calendar.SELECTEDDATE, date_of(3, 9, 2026));
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(PickerTest, FileDialogAnswersTheChosenNameOrBlank) {
    SELECTFILECLASS select;
    select.ADDMASK("CSV Files", "*.CSV");
    select.DEFAULTFILE = "GLSSFILE.CSV";
    // The filter is the description and the mask joined by a bar.
    EXPECT_EQ(select.filter(), "CSV Files|*.CSV");
    screen.choose_files({"K:\\EXPORT\\GL.CSV"});
    EXPECT_EQ(select.ASK(true), "K:\\EXPORT\\GL.CSV");
    screen.cancel_selector();
    EXPECT_EQ(select.ASK(true), "");
    // SETMASK replaces what ADDMASK built with a whole filter string, taken as given.
    select.SETMASK("Text|*.TXT|All|*.*");
    EXPECT_EQ(select.filter(), "Text|*.TXT|All|*.*");
    EXPECT_TRUE(screen.failures().empty());
}

} // namespace
