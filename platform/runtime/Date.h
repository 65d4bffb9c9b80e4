// Dates and times as the runtime counts them.
//
// A date is a day number: 0 means "no date", and day 4 is 1 January 1801. That origin makes
// day % 7 the weekday with 0 = Sunday, which the calendar grid relies on. A time is hundredths of
// a second since midnight plus one, so 0 again means "no time" and midnight is 1.
//
// "Today" and "now" come from one settable source, so date defaults and report headings can be
// reproduced in tests.
#pragma once

#include <cstdint>

namespace kov {

using DayNumber = std::int32_t;
using TimeOfDay = std::int32_t;

inline constexpr DayNumber NoDate = 0;
inline constexpr TimeOfDay NoTime = 0;
inline constexpr DayNumber FirstDay = 4;      // 1 January 1801
inline constexpr DayNumber LastDay = 2994626; // 31 December 9999

struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Sunday = 0 ... Saturday = 6.
inline int weekday(DayNumber d) {
    return d % 7;
}
inline bool is_no_date(DayNumber d) {
    return d == NoDate;
}

bool is_leap_year(int year);
int days_in_month(int year, int month);

// The runtime's date function. A month outside 1..12 moves into the neighbouring years
// (month 13 of 2020 is January 2021, month 0 is December 2019); a day beyond the month's last
// day is clamped to it (31 January moved a month on gives 28 or 29 February); day 0 is the last
// day of the month before. Outside 1801..9999 the answer is NoDate.
DayNumber date_of(int month, int day, int year);
// Year, month and day of a day number; all 0 for NoDate or a number outside the range.
Ymd ymd_of(DayNumber d);
inline int year_of(DayNumber d) {
    return ymd_of(d).year;
}
inline int month_of(DayNumber d) {
    return ymd_of(d).month;
}
inline int day_of(DayNumber d) {
    return ymd_of(d).day;
}

struct Hms {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};
TimeOfDay time_of(int hours, int minutes, int seconds = 0, int hundredths = 0);
Hms hms_of(TimeOfDay t); // all 0 for NoTime

// The current local date and time, or the fixed moment a test set.
DayNumber today();
TimeOfDay clock_time();
void set_fixed_now(DayNumber date, TimeOfDay time);
void clear_fixed_now();

} // namespace kov
