#include "platform/global/framework/STEPLONGCLASS.h"

#include <algorithm>

void STEPLONGCLASS::SetLimits(const kov::Value& first, const kov::Value& last) {
    Low = first.number().to_integer();
    High = last.number().to_integer();
}

int STEPLONGCLASS::GetPercentile(const kov::Value& value) const {
    if (Low == High) return 0;
    // 128-bit so that the difference of two extreme values cannot wrap round.
    __int128 span = static_cast<__int128>(High) - Low;
    __int128 at = static_cast<__int128>(value.number().to_integer()) - Low;
    __int128 p = at * 100 / span; // negative span (descending order) gives a positive share too
    return static_cast<int>(std::clamp<__int128>(p, 0, 100));
}

kov::Value STEPLONGCLASS::GetValue(int percentile) const {
    percentile = std::clamp(percentile, 0, 100);
    __int128 span = static_cast<__int128>(High) - Low;
    return kov::Value(static_cast<long long>(Low + span * percentile / 100));
}
