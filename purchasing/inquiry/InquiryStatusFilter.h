// The inquiry's "PO's To Display:" choices and the status filter each stands for. The browse
// and the inquiry form's record navigation both filter through this one table, so the form
// steps over exactly the purchase orders the browse lists.
#pragma once

#include <array>
#include <string_view>

namespace inquiry {

// The drop list's values in the order it offers them; the first is the opening choice.
extern const std::array<std::string_view, 6> DisplayStatusChoices;

// The filter expression of a choice over POH:Status; empty ("no filter") for "All PO's" and for
// any value not in the table.
std::string_view display_status_filter(std::string_view choice);

// The legend text of a status code; blank for a code outside the legend.
std::string_view inquiry_status_text(std::string_view code);

} // namespace inquiry
