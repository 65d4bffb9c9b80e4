// A step object over a whole-number key component (dates, numbers): the thumb moves linearly
// between the order's first and last value.
#pragma once

#include "platform/global/framework/STEPCLASS.h"

class STEPLONGCLASS : public STEPCLASS {
public:
    void SetLimits(const kov::Value& first, const kov::Value& last) override;
    int GetPercentile(const kov::Value& value) const override;
    kov::Value GetValue(int percentile) const override;

    long long Low = 0;  // the order's first value
    long long High = 0; // its last value
};
