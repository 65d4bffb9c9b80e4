// A reference to a typed variable that windows, reports and filters can read and write without
// knowing its type: the "use variable" of an entry, a bound name of a filter, a report field.
#pragma once

#include "platform/runtime/Storage.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace kov {

struct FieldShape {
    Value::Kind kind = Value::Kind::Text;
    std::size_t size = 0; // characters of a fixed text; 0 when unbounded
    int digits = 0;       // numbers: total digits (0 = integer of the native width)
    int places = 0;       // numbers: places after the point
};

template <class T, class = void>
struct FieldTraits; // specialised below for every type a field may have

template <std::size_t N>
struct FieldTraits<Str<N>> {
    static FieldShape shape() { return {Value::Kind::Text, N, 0, 0}; }
    static Value get(const Str<N>& v) { return Value(v.str()); }
    static void set(Str<N>& v, const Value& x) { v = x.text(); }
    static std::string_view view(const Str<N>& v) { return v.view(); }
};
template <>
struct FieldTraits<std::string> {
    static FieldShape shape() { return {Value::Kind::Text, 0, 0, 0}; }
    static Value get(const std::string& v) { return Value(v); }
    static void set(std::string& v, const Value& x) { v = x.text(); }
};
template <int D, int P>
struct FieldTraits<Decimal<D, P>> {
    static FieldShape shape() { return {Value::Kind::Number, 0, D, P}; }
    static Value get(const Decimal<D, P>& v) { return Value(v.num()); }
    static void set(Decimal<D, P>& v, const Value& x) { v = x.number(); }
};
template <int D, int P>
struct FieldTraits<PDec<D, P>> {
    static FieldShape shape() { return {Value::Kind::Number, 0, D, P}; }
    static Value get(const PDec<D, P>& v) { return Value(v.num()); }
    static void set(PDec<D, P>& v, const Value& x) { v = x.number(); }
};
template <class T>
struct FieldTraits<LittleEndian<T>> {
    static FieldShape shape() { return {Value::Kind::Number, 0, 0, 0}; }
    static Value get(const LittleEndian<T>& v) { return Value(static_cast<long long>(v.value())); }
    static void set(LittleEndian<T>& v, const Value& x) { v = static_cast<T>(x.number().to_integer()); }
};
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static FieldShape shape() { return {Value::Kind::Number, 0, 0, 0}; }
    static Value get(const T& v) { return Value(static_cast<long long>(v)); }
    static void set(T& v, const Value& x) { v = static_cast<T>(x.number().to_integer()); }
};

class FieldRef {
public:
    FieldRef() = default;
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, FieldRef>) FieldRef(T& variable)
        : address_(&variable), shape_(FieldTraits<T>::shape()),
          get_([](const void* p) { return FieldTraits<T>::get(*static_cast<const T*>(p)); }),
          set_([](void* p, const Value& v) { FieldTraits<T>::set(*static_cast<T*>(p), v); }) {
        if constexpr (requires(const T& v) { FieldTraits<T>::view(v); })
            view_ = [](const void* p) { return FieldTraits<T>::view(*static_cast<const T*>(p)); };
    }

    bool bound() const { return address_ != nullptr; }
    const FieldShape& shape() const { return shape_; }
    // Identity of the variable: two references to one variable compare equal.
    const void* address() const { return address_; }
    friend bool operator==(const FieldRef& a, const FieldRef& b) { return a.address_ == b.address_; }

    Value get() const { return address_ ? get_(address_) : Value(); }
    // A fixed-width text's characters, read in place (a report reads them line after line
    // without making a string of them). Only when has_view().
    bool has_view() const { return view_ != nullptr; }
    std::string_view view() const { return view_(address_); }
    // Stores a value; a number too large for a decimal field throws DecimalOverflow.
    void set(const Value& v) const {
        if (address_) set_(const_cast<void*>(address_), v);
    }

private:
    const void* address_ = nullptr;
    FieldShape shape_;
    Value (*get_)(const void*) = nullptr;
    void (*set_)(void*, const Value&) = nullptr;
    std::string_view (*view_)(const void*) = nullptr;
};

} // namespace kov
