/*
 * Maps each "PO's To Display:" choice to its POH:Status filter through one fixed table, and looks
 * up a status code's legend text in the purchasing legend. The drop list's values and their
 * filters come from the same rows, so a choice and its filter always stay paired.
 */
#include "purchasing/inquiry/InquiryStatusFilter.h"

#include "platform/runtime/Str.h"
#include "purchasing/common/POStatus.h"

#include <utility>

namespace inquiry {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Filters{{
    {"All PO's", ""},
    {"Open PO's - Printed & Not Printed", "(POH:Status = 'O') OR (POH:Status = 'N')"},
    {"Partial Receipt PO's - Printed & Not Printed", "(POH:Status = 'P') OR (POH:Status = 'Q')"},
    {"Closed PO's", "(POH:Status = 'C')"},
    {"Open & Partial Receipt PO's Not Yet Printed", "(POH:Status = 'N') OR (POH:Status = 'Q')"},
    {"Void PO's", "(POH:Status = 'V')"},
}};
} // namespace

// Built from the table's first column in table order, so entry 0, "All PO's", is the opening
// choice.
const std::array<std::string_view, 6> DisplayStatusChoices{Filters[0].first, Filters[1].first,
                                                           Filters[2].first, Filters[3].first,
                                                           Filters[4].first, Filters[5].first};

std::string_view display_status_filter(std::string_view choice) {
    // The choice is clipped before comparing, so a blank-padded field value still matches the
    // table text.
    choice = kov::clip(choice);
    for (const auto& [value, filter] : Filters)
        if (value == choice) return filter;
    // An unmatched choice gives the same empty filter as "All PO's", so every PO passes.
    return {};
}

std::string_view inquiry_status_text(std::string_view code) {
    return purchasing::status_legend(code);
}

} // namespace inquiry
