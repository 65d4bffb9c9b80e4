// Day numbers, the Sunday rule, month arithmetic and times.
#include "platform/runtime/Date.h"
#include "platform/runtime/Queue.h"

#include <gtest/gtest.h>

namespace {

// Each case is checked both ways: date_of gives the day number and ymd_of gives the month, day and
// year back. 1900's case confirms it has no February 29.
TEST(Date, DayNumbersAcrossLeapYears) {
    struct Case {
        int m, d, y;
        kov::DayNumber day;
    } cases[] = {
        {1, 1, 1801, 4},      {12, 31, 1801, 368}, {3, 1, 1900, 36222}, // 1900: no leap day
        {2, 29, 2000, 72746}, {3, 1, 2000, 72747}, {12, 31, 9999, kov::LastDay},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kov::date_of(c.m, c.d, c.y), c.day) << c.m << "/" << c.d << "/" << c.y;
        auto ymd = kov::ymd_of(c.day);
        EXPECT_EQ(ymd.year, c.y);
        EXPECT_EQ(ymd.month, c.m);
        EXPECT_EQ(ymd.day, c.d);
    }
    // The day after February 29, 2000 is March 1. In leap 2024, February 28 to March 1 is 2 days.
    EXPECT_EQ(kov::date_of(2, 29, 2000) + 1, kov::date_of(3, 1, 2000));
    EXPECT_EQ(kov::date_of(3, 1, 2024) - kov::date_of(2, 28, 2024), 2);
    // Day 0 yields year 0. A date before 1801 yields NoDate.
    EXPECT_EQ(kov::ymd_of(0).year, 0);
    EXPECT_EQ(kov::date_of(1, 1, 1800), kov::NoDate);
}

TEST(Date, SundayRule) {
    EXPECT_EQ(kov::weekday(kov::date_of(12, 13, 2026)), 0); // a Sunday
    EXPECT_EQ(kov::weekday(kov::date_of(12, 14, 2026)), 1);
    EXPECT_EQ(kov::weekday(kov::date_of(2, 1, 2025)), 6); // a month starting on Saturday
}

// Month 13 rolls into the next January and month 0 into the previous December. Days past a month's
// end clamp to its last day, and day 0 means the last day of the month before. Month -11 of 2021
// is 12 months back from January 2021, so January 2020.
TEST(Date, MonthArithmeticRollsYearsAndClampsDays) {
    EXPECT_EQ(kov::date_of(13, 1, 2020), kov::date_of(1, 1, 2021));
    EXPECT_EQ(kov::date_of(0, 15, 2020), kov::date_of(12, 15, 2019));
    EXPECT_EQ(kov::date_of(2, 31, 2024), kov::date_of(2, 29, 2024));
    EXPECT_EQ(kov::date_of(2, 31, 2023), kov::date_of(2, 28, 2023));
    EXPECT_EQ(kov::date_of(3, 0, 2024), kov::date_of(2, 29, 2024));
    EXPECT_EQ(kov::date_of(-11, 5, 2021), kov::date_of(1, 5, 2020));
}

// time_of counts hundredths since midnight plus one, so midnight is 1. For 13:05:07.50: (785 * 60
// + 7) * 100 + 50 = 4710750, plus 1 is 4710751.
TEST(Time, HundredthsPlusOne) {
    EXPECT_EQ(kov::time_of(0, 0), 1);
    EXPECT_EQ(kov::time_of(13, 5, 7, 50), ((13 * 60 + 5) * 60 + 7) * 100 + 51);
    auto h = kov::hms_of(kov::time_of(23, 59, 59, 99));
    EXPECT_EQ(h.hours, 23);
    EXPECT_EQ(h.hundredths, 99);
    kov::set_fixed_now(kov::date_of(7, 4, 2026), kov::time_of(9, 30));
    EXPECT_EQ(kov::today(), kov::date_of(7, 4, 2026));
    EXPECT_EQ(kov::clock_time(), kov::time_of(9, 30));
    // The fixed clock is cleared so later tests see the real date and time.
    kov::clear_fixed_now();
}

struct ChangeRow {
    int LOCATION = 0;
    int QTY = 0;
};

// Rows are built in the queue's own fields before add. get is 1-based and returns 0 on success,
// and put writes those fields back to the current row. get_first leaves the pointer on the match
// (row 3), remove deletes that row, and a row past the end gives ErrEntryNotFound.
TEST(Queue, BufferAddGetPutRemoveSort) {
    kov::Queue<ChangeRow> q;
    for (int i : {3, 1, 2}) {
        q.LOCATION = i;
        q.QTY = i * 10;
        q.add();
    }
    EXPECT_EQ(q.records(), 3u);
    q.sort([](const ChangeRow& a, const ChangeRow& b) { return a.LOCATION < b.LOCATION; });
    ASSERT_EQ(q.get(1), 0);
    EXPECT_EQ(q.LOCATION, 1);
    q.QTY = 99;
    q.put();
    EXPECT_EQ(q.row(1).QTY, 99);
    EXPECT_EQ(q.get_first([](const ChangeRow& r) { return r.LOCATION == 3; }), 0);
    EXPECT_EQ(q.pointer(), 3u);
    q.remove();
    EXPECT_EQ(q.records(), 2u);
    EXPECT_EQ(q.get(7), kov::ErrEntryNotFound);
    q.free();
    EXPECT_EQ(q.records(), 0u);
}

} // namespace
