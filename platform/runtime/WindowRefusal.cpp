// Refusing what a person typed: one form for every window. The message names the field and
// says what it takes (digits before and after the point, the date's layout); the focus stays on
// the field with its text selected, so the next keystroke replaces the refused text.
#include "platform/runtime/Window.h"

#include "platform/runtime/Decimal.h"
#include "platform/runtime/LabelText.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Picture.h"
#include "platform/runtime/Str.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace kov {

namespace {

// A prompt's text as a name: without access-key marks and the closing colon.
std::string prompt_name(std::string_view label) {
    std::string v = label_text(label);
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!v.empty() && (blank(v.back()) || v.back() == ':' || v.back() == '?'))
        v.pop_back();
    std::size_t first = 0;
    while (first < v.size() && blank(v[first]))
        ++first;
    return v.substr(first);
}

// The most whole digits a positive number may have to show in the picture.
// The most whole digits the picture shows; `negative`: of a number below zero, whose sign may
// take a place of its own.
int whole_digits(const Picture& p, bool negative = false) {
    int fits = 0;
    for (int n = 1; n <= 30; ++n) {
        auto value = Num::parse(std::string(static_cast<std::size_t>(n), '9'));
        if (!value) break;
        try {
            if (format(Value(negative ? -*value : *value), p).find('#') != std::string::npos) break;
        } catch (const std::exception&) {
            break;
        }
        fits = n;
    }
    return fits;
}

std::string date_layout(const Picture& p) {
    std::string s(1, p.separator == '_' ? ' ' : p.separator);
    switch (p.style) {
    case 1:
        return "mm" + s + "dd" + s + "yy";
    case 2:
        return "mm" + s + "dd" + s + "yyyy";
    case 5:
        return "dd" + s + "mm" + s + "yy";
    case 6:
        return "dd" + s + "mm" + s + "yyyy";
    case 9:
        return "yy" + s + "mm" + s + "dd";
    case 10:
        return "yyyy" + s + "mm" + s + "dd";
    case 11:
        return "yymmdd";
    case 12:
        return "yyyymmdd";
    default:
        return "mm/dd/yy";
    }
}

std::string time_layout(const Picture& p) {
    switch (p.style) {
    case 2:
        return "hhmm";
    case 3:
        return "hh:mm AM or PM";
    case 4:
        return "hh:mm:ss";
    case 5:
        return "hhmmss";
    case 6:
        return "hh:mm:ss AM or PM";
    default:
        return "hh:mm";
    }
}

std::string digits_text(int n) {
    return n == 1 ? "1 digit" : std::to_string(n) + " digits";
}

} // namespace

void Window::refuse(int control, std::string_view message) {
    MESSAGE(message, "Invalid Entry", MessageIcon::Exclamation);
    select(control);
}

std::string Window::field_name(int control) const {
    const Slot& slot = control_ref(control);
    if (!slot.state.name.empty()) return slot.state.name;
    // Back through the declaration: the prompt right before the field (displays and buttons in
    // between do not count; another field does: then the field has no prompt of its own).
    auto at = std::find_if(slots_.begin(), slots_.end(),
                           [control](const Slot& s) { return s.state.number == control; });
    bool joined = false; // a "through" was passed: the range's first field comes next
    for (auto it = std::make_reverse_iterator(at); it != slots_.rend(); ++it) {
        const ControlState& s = it->state;
        if (s.number >= 1000 || s.parent != slot.state.parent) continue;
        if (s.type == ControlType::Prompt) {
            std::string name = prompt_name(s.text);
            if (name.empty()) break;
            // "through" joins the two fields of a range: the range's name is the first field's.
            if (name.front() >= 'a' && name.front() <= 'z') {
                joined = true;
                continue;
            }
            return name;
        }
        if (takes_typing(s.type)) {
            if (!joined) break; // another field's: this one has no prompt of its own
            if (!s.name.empty()) return s.name;
            joined = false;
        }
    }
    if (!slot.state.tip.empty()) return slot.state.tip;
    return "This field";
}

std::string Window::refusal(int control) const {
    const Slot& slot = control_ref(control);
    const std::string name = field_name(control);
    const Picture* p = nullptr;
    try {
        if (!slot.state.picture.empty()) p = &Picture::of(slot.state.picture);
    } catch (const std::exception&) {
        p = nullptr;
    }
    if (!p) return name + " does not take \"" + std::string(clip(slot.state.text)) + "\".";
    switch (p->kind) {
    case Picture::Kind::Number: {
        int whole = whole_digits(*p);
        const FieldShape shape = slot.use.bound() ? slot.use.shape() : FieldShape{};
        if (shape.kind == Value::Kind::Number && shape.digits > 0)
            whole = std::min(whole, shape.digits - shape.places);
        std::string text = name + " takes a number of up to " + digits_text(whole);
        if (p->places > 0)
            text += " before the point and " + std::to_string(p->places) + " after it";
        else
            text += ", without a point";
        if (p->sign == Picture::Sign::None) {
            text += ", not below zero";
        } else if (const int below = std::min(whole, whole_digits(*p, true));
                   below < whole && slot.state.text.find_first_of("-(") != std::string::npos) {
            // A number below zero was typed, and its sign takes a place: it has fewer digits.
            text +=
                below > 0 ? ", up to " + std::to_string(below) + " with a minus sign" : ", not below zero";
        }
        return text + ".";
    }
    case Picture::Kind::Date:
        return name + " takes a date as " + date_layout(*p) + ".";
    case Picture::Kind::Time:
        return name + " takes a time as " + time_layout(*p) + ".";
    case Picture::Kind::Pattern: {
        std::string layout;
        for (char c : p->pattern)
            layout += c == '<' ? '#' : c;
        return name + " takes digits as " + layout + ".";
    }
    case Picture::Kind::String:
        break;
    }
    return name + " takes up to " + std::to_string(p->width) + " characters.";
}

} // namespace kov
