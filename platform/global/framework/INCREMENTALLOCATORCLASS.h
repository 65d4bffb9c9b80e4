// The incremental locator: each character typed on the list is added to what was typed before
// and the browse moves to the first record at or after the whole text; Backspace takes the last
// character back. The entry control shows the text; typing into it positions the list at each
// keystroke (over a text component; a date or number positions once accepted, as a part of one
// is no value yet), and accepting the entry positions on its value.
#pragma once

#include "platform/global/framework/LOCATORCLASS.h"

class INCREMENTALLOCATORCLASS : public LOCATORCLASS {
public:
    std::uint8_t TakeKey(kov::KeyCode key) override;
    std::uint8_t TakeAccepted() override;
    bool FollowsTyping() const override;
    std::uint8_t TakeTyped() override;
    std::vector<kov::KeyCode> Keys() const override;
};
