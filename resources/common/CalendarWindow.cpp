/*
 * Returns the calendar pop-up's declaration, built once by the picker under the name "Calendar".
 */
#include "resources/common/CalendarWindow.h"

#include "platform/global/framework/CalendarPicker.h"

namespace module {

const kov::WindowDecl& CalendarWindow() {
    static const kov::WindowDecl decl = kov::CalendarPicker::window("Calendar");
    return decl;
}

} // namespace module
