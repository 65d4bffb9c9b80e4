// The row every purchase-order header browse shows (entry, inquiry, receipts, closed lookup):
// location, number, vendor, address, date, total, the status text and the status code, with the
// status text bound under the name the browse's filter may use.
#pragma once

#include "platform/runtime/ControlType.h"
#include "platform/runtime/Str.h"

#include <string>

class BROWSECLASS;
namespace kov {
class Window;
}

namespace entry {

// The background of every other row of the purchase-order browses.
inline constexpr kov::Colour Band = 0xF3F2EB;

void AddHeaderBrowseRow(BROWSECLASS& browse, kov::Str<40>& status_text, const std::string& status_name);

// The toolbar's Select twin (numbered 1000 above it) shows and hides with the window's Select
// button; no-op when the browse has no Select button or the window no twin.
void FollowSelectWithToolbarTwin(kov::Window& w, int select_control);

} // namespace entry
