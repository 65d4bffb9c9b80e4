#include "resources/common/CalendarWindow.h"

#include <string>

namespace module {

const kov::WindowDecl& CalendarWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "CalendarWindow";
        w.caption = "Calendar";
        w.at = {0, 0, 96, 136};
        w.font = {"MS Sans Serif", 8, kov::FontRegular};
        w.modal = true;
        w.add(string("?MonthTitle", {5, 3, 85, 10}, "@s20"));
        const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};
        for (int c = 0; c < 7; ++c)
            w.add(prompt("?Weekday" + std::to_string(c + 1), {CalendarLeft + CalendarStep * c, 15, 12, 10},
                         names[c]));
        // The press area of the grid, under the day cells.
        w.add(region("?Grid", {CalendarLeft, CalendarTop, 85, 72}));
        const kov::FontSpec fixed{"Courier New", 8, kov::FontRegular};
        for (int cell = 1; cell <= CalendarDayCells; ++cell) {
            int col = (cell - 1) % 7, row = (cell - 1) / 7;
            w.add(string("?Day" + std::to_string(cell),
                         {CalendarLeft + CalendarStep * col, CalendarTop + CalendarStep * row, 10, 10}, "@s2")
                      .with_font(fixed));
        }
        w.add(box("?Highlight", {CalendarLeft, CalendarTop, 11, 11}));
        w.add(string("?WorkingDate", {5, 100, 85, 10}, "@d2"));
        w.add(button("?PrevYear", {5, 111, 12, 10}, "<<").with_tip("Previous Year"))
            .add(button("?PrevMonth", {19, 111, 12, 10}, "<").with_tip("Previous Month"))
            .add(button("?Today", {33, 111, 27, 10}, "&Today").with_tip("Go to today's date"))
            .add(button("?NextMonth", {62, 111, 12, 10}, ">").with_tip("Next Month"))
            .add(button("?NextYear", {76, 111, 12, 10}, ">>").with_tip("Next Year"))
            .add(button("?OK", {5, 123, 40, 11}, "&OK").default_button())
            .add(button("?Cancel", {48, 123, 40, 11}, "&Cancel"));
        return w;
    }();
    return decl;
}

} // namespace module
