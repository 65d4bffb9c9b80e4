/*
 * Maps a purchase-order status code to its legend and to the open and partial groups, looking only
 * at the code's first character.
 */
#include "purchasing/common/POStatus.h"

#include <array>
#include <utility>

namespace purchasing {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Legends{{
    {"N", "Open/PO has not been printed"},
    {"O", "Open/PO has been printed"},
    {"Q", "Partial Receipt/PO has not been printed"},
    {"P", "Partial Receipt/PO has been printed"},
    {"C", "Closed"},
    {"V", "Void/PO Cancelled"},
}};

// An empty code stays empty, so it matches no legend and neither group; "OX" is judged as "O".
std::string_view first_of(std::string_view code) {
    return code.substr(0, code.empty() ? 0 : 1);
}
} // namespace

std::string_view status_legend(std::string_view code) {
    for (const auto& [c, text] : Legends)
        if (c == first_of(code)) return text;
    return {};
}

bool is_open_status(std::string_view code) {
    return first_of(code) == "N" || first_of(code) == "O";
}

bool is_partial_status(std::string_view code) {
    return first_of(code) == "Q" || first_of(code) == "P";
}

} // namespace purchasing
