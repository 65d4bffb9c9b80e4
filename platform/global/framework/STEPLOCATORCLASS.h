// The step locator: one character typed on the list moves the browse to the first record whose
// free component starts at or after that character; each key starts afresh.
#pragma once

#include "platform/global/framework/LOCATORCLASS.h"

class STEPLOCATORCLASS : public LOCATORCLASS {
public:
    std::uint8_t TakeKey(kov::KeyCode key) override;
    std::uint8_t TakeAccepted() override;
    std::vector<kov::KeyCode> Keys() const override { return typing_keys(); }
};
