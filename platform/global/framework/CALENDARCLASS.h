// The data library's date picker: the calendar window under the caller's title.
//
//   CALENDARCLASS Calendar;
//   if (Calendar.ASK("Select a Date", POH.DATE) == kov::RequestCompleted) POH.DATE = Calendar.SELECTEDDATE;
#pragma once

#include "platform/runtime/Date.h"

#include <cstdint>
#include <string_view>

class CALENDARCLASS {
public:
    // Asks for a date starting at `date` (0: today). RequestCompleted with SELECTEDDATE set, or
    // RequestCancelled (SELECTEDDATE unchanged).
    std::int32_t ASK(std::string_view title = "Select a Date", kov::DayNumber date = 0);

    kov::DayNumber SELECTEDDATE = 0;
};
