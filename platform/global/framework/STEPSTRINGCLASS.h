// A step object over a text key component: the first three characters of a value are read as a
// number in the alphabet the controls allow, and the thumb moves linearly between the order's
// first and last value in that reading.
//
// Init(controls, mode): `mode` says where the limits come from. ScrollBy::Runtime (3) takes
// them from the order's two ends at each reset; ScrollBy::Alpha (1) and ScrollBy::Name (2) use
// the fixed range "A" to "ZZZ" (names and words spread over the alphabet), ignoring SetLimits.
#pragma once

#include "platform/global/framework/STEPCLASS.h"

#include <string>

namespace ScrollBy {
inline constexpr std::uint8_t Alpha = 1;
inline constexpr std::uint8_t Name = 2;
inline constexpr std::uint8_t Runtime = 3;
} // namespace ScrollBy

class STEPSTRINGCLASS : public STEPCLASS {
public:
    void Init(std::uint8_t controls, std::uint8_t mode);

    void SetLimits(const kov::Value& first, const kov::Value& last) override;
    int GetPercentile(const kov::Value& value) const override;
    kov::Value GetValue(int percentile) const override;

    std::uint8_t Mode = ScrollBy::Runtime;
    std::string Low;  // the order's first value
    std::string High; // its last value

private:
    long long reading(const std::string& text) const;
    std::string text_of(long long reading) const;
    // The characters the controls allow, in byte order.
    std::string alphabet() const;
};
