// A label as a person reads it: without its access-key marks ("&Quantity:" reads "Quantity:";
// "&&" stays a literal ampersand).
#pragma once

#include <string>
#include <string_view>

namespace kov {

std::string label_text(std::string_view label);

} // namespace kov
