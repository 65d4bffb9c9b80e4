/*
 * Converts civil dates to and from day numbers by shifting the epoch-based civil day count by a
 * fixed origin, and converts times to and from hundredths plus one. today() and clock_time() read
 * the local clock unless set_fixed_now() has stored a moment; the flag is stored after the date
 * and time.
 */
#include "platform/runtime/Date.h"

#include <atomic>
#include <ctime>

namespace kov {
namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long days_from_civil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day ends the year and January and February belong
    // to the year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * m + 2) / 5 gives the days before month m counted from March: 1 March gives 0, 1 April
    // gives 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

Ymd civil_from_days(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Ymd{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Maps the epoch-based count onto the runtime's numbering, so 1 January 1801 becomes FirstDay.
const long long origin = days_from_civil(1801, 1, 1) - FirstDay;

std::atomic<bool> fixed{false};
std::atomic<DayNumber> fixed_date{0};
std::atomic<TimeOfDay> fixed_time{0};

std::tm local_now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

} // namespace

bool is_leap_year(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

DayNumber date_of(int month, int day, int year) {
    long long m0 = static_cast<long long>(month) - 1;
    // Floors month - 1 by 12: month 0 of 2020 gives December 2019, and month 13 gives January
    // 2021.
    long long y = year + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    int m = static_cast<int>(((m0 % 12) + 12) % 12) + 1;
    if (y < 1801 || y > 9999) return NoDate;
    int last = days_in_month(static_cast<int>(y), m);
    // Day 0 needs no clamp: day - 1 is added to the first of the month, landing on the previous
    // month's last day.
    if (day > last) day = last;
    long long n = days_from_civil(y, static_cast<unsigned>(m), 1) + (day - 1) - origin;
    if (n < FirstDay || n > LastDay) return NoDate;
    return static_cast<DayNumber>(n);
}

Ymd ymd_of(DayNumber d) {
    if (d < FirstDay || d > LastDay) return {};
    return civil_from_days(d + origin);
}

TimeOfDay time_of(int hours, int minutes, int seconds, int hundredths) {
    // The added one keeps midnight apart from NoTime: 00:00 is 1, 12:00 is 4320001.
    return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths + 1;
}

Hms hms_of(TimeOfDay t) {
    if (t <= 0) return {};
    int h = t - 1;
    return Hms{h / 360000, (h / 6000) % 60, (h / 100) % 60, h % 100};
}

DayNumber today() {
    if (fixed) return fixed_date;
    std::tm tm = local_now();
    return date_of(tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
}

TimeOfDay clock_time() {
    if (fixed) return fixed_time;
    std::tm tm = local_now();
    return time_of(tm.tm_hour, tm.tm_min, tm.tm_sec);
}

void set_fixed_now(DayNumber date, TimeOfDay time) {
    fixed_date = date;
    fixed_time = time;
    fixed = true;
}

void clear_fixed_now() {
    fixed = false;
}

} // namespace kov
