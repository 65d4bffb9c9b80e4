// Step objects: how a browse's scroll thumb maps to values of its order's first key component.
//
// A browse reads one page at a time and never counts the records of its order, so the thumb
// cannot be "row k of n". Instead the step object places the value of the top row between the
// first and the last value of the order (SetLimits, read from the order's two ends whenever the
// browse resets) and, when the thumb is dragged, turns the thumb position back into a value the
// browse positions on. Both directions cost nothing per record, whatever the file's size.
//
// The limits are given in the order's own direction: `first` is the value of the order's first
// record, so on a descending key (newest date first) `first` is the larger value and the thumb
// still runs from the top of the list (0) to its bottom (100).
#pragma once

#include "platform/runtime/Value.h"

#include <cstdint>

// Controls of a step object (the flags Init takes).
namespace ScrollSort {
inline constexpr std::uint8_t AllowAlpha = 1;    // letters are significant
inline constexpr std::uint8_t AllowNumeric = 2;  // digits are significant
inline constexpr std::uint8_t AllowAlt = 4;      // other characters are significant
inline constexpr std::uint8_t CaseSensitive = 8; // lower case sorts apart from upper case
inline constexpr std::uint8_t Descending = 16;   // the order runs from high values to low
} // namespace ScrollSort

class STEPCLASS {
public:
    virtual ~STEPCLASS() = default;

    std::uint8_t Controls = 0;

    void Init(std::uint8_t controls) { Controls = controls; }
    bool descending() const { return (Controls & ScrollSort::Descending) != 0; }

    // The values of the order's first and last record (the first component of the key).
    virtual void SetLimits(const kov::Value& first, const kov::Value& last) = 0;
    // Thumb position, 0 (top) to 100 (bottom), of a value.
    virtual int GetPercentile(const kov::Value& value) const = 0;
    // The value at a thumb position (0 to 100).
    virtual kov::Value GetValue(int percentile) const = 0;
};
