// A time of day as some of the suite's older files store it: four bytes holding hundredths,
// seconds, minutes and hours, one byte each (hours last). Read, it is the runtime's time of
// day (hundredths since midnight plus one).
//
// All four bytes 0 is both "no time" and exactly midnight; it reads back as no time, since a
// time written at 00:00:00.00 cannot be told from a record whose time was never set.
//
// Because the hours are the most significant byte of the little-endian whole, the four bytes
// read as one unsigned number sort in time order.
#pragma once

#include "platform/runtime/Date.h"
#include "platform/runtime/FieldRef.h"

namespace kov {

struct TimeBytes {
    unsigned char bytes[4]{}; // hundredths, seconds, minutes, hours

    TimeBytes() = default;
    TimeBytes(TimeOfDay t) { *this = t; }
    TimeBytes& operator=(TimeOfDay t) {
        Hms h = hms_of(t);
        bytes[0] = static_cast<unsigned char>(h.hundredths);
        bytes[1] = static_cast<unsigned char>(h.seconds);
        bytes[2] = static_cast<unsigned char>(h.minutes);
        bytes[3] = static_cast<unsigned char>(h.hours);
        return *this;
    }
    TimeOfDay value() const {
        if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0) return NoTime;
        return time_of(bytes[3], bytes[2], bytes[1], bytes[0]);
    }
    operator TimeOfDay() const { return value(); }
};

static_assert(sizeof(TimeBytes) == 4 && alignof(TimeBytes) == 1);

// Windows and reports show it through a time picture, as any other time.
template <>
struct FieldTraits<TimeBytes> {
    static FieldShape shape() { return {Value::Kind::Number, 0, 0, 0}; }
    static Value get(const TimeBytes& v) { return Value(static_cast<long long>(v.value())); }
    static void set(TimeBytes& v, const Value& x) { v = static_cast<TimeOfDay>(x.number().to_integer()); }
};

} // namespace kov
