// The data library's date picker: the calendar window under the caller's title.
//
//   CALENDARCLASS Calendar;
//   if (Calendar.ASK("Select a Date", POH.DATE) == kov::RequestCompleted) POH.DATE = Calendar.SELECTEDDATE;
#pragma once

#include "platform/runtime/Date.h"
#include "platform/runtime/Storage.h"

#include <cstdint>
#include <string_view>

class WINDOWMANAGER;

class CALENDARCLASS {
public:
    // Asks for a date starting at `date` (0: today). RequestCompleted with SELECTEDDATE set, or
    // RequestCancelled (SELECTEDDATE unchanged).
    std::int32_t ASK(std::string_view title = "Select a Date", kov::DayNumber date = 0);

    kov::DayNumber SELECTEDDATE = 0;
};

namespace kov {

// The calendar button beside a date field: the window's entries go into their variables first,
// then the calendar asks under "Select a Date" from `date`. A chosen date replaces it (true); a
// cancelled calendar leaves it (false). The caller shows what changed.
bool ask_calendar_date(WINDOWMANAGER& window, std::int32_t& date);
bool ask_calendar_date(WINDOWMANAGER& window, I32& date);

} // namespace kov
