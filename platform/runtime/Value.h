// A dynamic value: what a bound name, a window's use variable or a report field yields when the
// runtime does not know its static type (filters, pictures, screen fields).
//
// It is a text or a number. As in the system's expressions, two texts compare as texts (trailing
// blanks ignored); as soon as one side is a number both compare as numbers, a text counting as
// the number it starts with ("12 pcs" is 12, "abc" is 0).
#pragma once

#include "platform/runtime/Decimal.h"

#include <compare>
#include <string>
#include <string_view>

namespace kov {

class Value {
public:
    enum class Kind { Text, Number };

    Value() : kind_(Kind::Text) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Value(std::string_view text) : kind_(Kind::Text), text_(text) {}
    Value(const char* text) : kind_(Kind::Text), text_(text) {}
    Value(const Num& n) : kind_(Kind::Number), number_(n) {}
    Value(int n) : kind_(Kind::Number), number_(n) {}
    Value(long n) : kind_(Kind::Number), number_(n) {}
    Value(long long n) : kind_(Kind::Number), number_(n) {}
    template <int D, int P>
    Value(const Decimal<D, P>& d) : kind_(Kind::Number), number_(d.num()) {}

    Kind kind() const { return kind_; }
    bool is_text() const { return kind_ == Kind::Text; }
    bool is_number() const { return kind_ == Kind::Number; }

    // The number this value stands for (a text's leading number, else 0).
    Num number() const;
    // The text this value stands for (a number in its shortest exact form).
    std::string text() const;
    // True for a non-zero number or a text that is not blank.
    bool truthy() const;

    friend std::strong_ordering operator<=>(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) { return (a <=> b) == 0; }

private:
    Kind kind_;
    std::string text_;
    Num number_;
};

// The leading number of a text: "  -12.50xyz" is -12.5, "abc" is 0.
Num leading_number(std::string_view text);

} // namespace kov
