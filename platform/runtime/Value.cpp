/*
 * Converts Values: a number reads as itself, and a text reads as the number it starts with. Two
 * texts compare with compare_text; otherwise both sides compare as numbers.
 */
#include "platform/runtime/Value.h"

#include "platform/runtime/Str.h"

namespace kov {

// Skips blanks, takes one sign, then digits and at most one point, and parses that prefix: "-.5x"
// parses "-.5", while "+" or "." has no digits and gives 0.
Num leading_number(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    std::size_t start = i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    bool point = false;
    std::size_t digits = 0;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++digits;
        else if (t[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0) return Num(0);
    auto n = Num::parse(t.substr(start, i - start));
    // A prefix Num::parse rejects also gives 0.
    return n ? *n : Num(0);
}

Num Value::number() const {
    return kind_ == Kind::Number ? number_ : leading_number(text_);
}

std::string Value::text() const {
    return kind_ == Kind::Number ? number_.to_string() : text_;
}

bool Value::truthy() const {
    return kind_ == Kind::Number ? !number_.is_zero() : !clip(text_).empty();
}

std::strong_ordering operator<=>(const Value& a, const Value& b) {
    if (a.is_text() && b.is_text()) return compare_text(a.text_, b.text_);
    return a.number() <=> b.number();
}

} // namespace kov
