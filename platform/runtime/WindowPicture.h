// The picture layer as windows use it: one place where screen texts are made from use
// variables and typed texts are read back, so every control formats alike.
#pragma once

#include "platform/runtime/Value.h"

#include <string>
#include <string_view>

namespace kov {

// The use variable's value as the control shows it ("" picture: the value's text).
std::string screen_format(const Value& value, std::string_view picture);

struct ScreenValue {
    bool ok = false;
    Value value;
    std::string reason;
};
// A typed text read through the picture; not ok when it does not fit.
ScreenValue screen_deformat(std::string_view typed, std::string_view picture);

} // namespace kov
