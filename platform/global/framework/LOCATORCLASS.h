// Locators: how typing positions a browse on a value of its order's free key component (the first
// component the order's ranges leave free, e.g. POH:PONUMBER of POH:AKPONUM).
//
// A locator belongs to one sort order of a browse (BROWSECLASS::ADDLOCATOR). It keeps what the
// person typed in `Shadow`, writes it into the free component of the record buffer and asks the
// browse to position there (BROWSECLASS::TAKELOCATE): the list then starts at the first record at
// or after that value in the order's direction. The browse hands it the keys typed on the list
// (TakeKey), the text typed into its entry control as it changes (TakeTyped, for a locator that
// FollowsTyping) and the entry's acceptance (TakeAccepted), and calls Set whenever the order
// changes or the list is reset from the top.
#pragma once

#include "platform/runtime/FieldRef.h"
#include "platform/runtime/Keys.h"

#include <cstdint>
#include <string>
#include <vector>

class BROWSECLASS;

class LOCATORCLASS {
public:
    virtual ~LOCATORCLASS() = default;

    // `control`: the entry that shows and takes the searched value (0: none); `free`: the key
    // component positioned on; `nocase`: letters typed on the list go in as upper case.
    virtual void Init(int control, kov::FieldRef free, bool nocase, BROWSECLASS* browse) {
        Control = control;
        FreeElement = free;
        NoCase = nocase;
        ViewManager = browse;
        Shadow.clear();
    }
    // Forgets what was typed.
    virtual void Set() { Shadow.clear(); }
    // A key typed on the list: 1 when the locator took it (and positioned the browse).
    virtual std::uint8_t TakeKey(kov::KeyCode key) = 0;
    // The entry control was accepted: position on its value. 1 when positioned.
    virtual std::uint8_t TakeAccepted() = 0;
    // True when the locator follows its entry as it is typed into, not only once accepted (the
    // browse then has the entry report every change).
    virtual bool FollowsTyping() const { return false; }
    // The entry's text changed while being typed into: position on it. 1 when positioned.
    virtual std::uint8_t TakeTyped() { return 0; }
    // The keys this locator wants alerted on the list.
    virtual std::vector<kov::KeyCode> Keys() const = 0;

    int Control = 0;
    kov::FieldRef FreeElement;
    bool NoCase = true;
    BROWSECLASS* ViewManager = nullptr;
    std::string Shadow;

protected:
    // The character a key types, 0 for none (letters as upper case unless `NoCase` is off and
    // Shift is up).
    char typed(kov::KeyCode key) const {
        int base = kov::key_base(key);
        if (key & (kov::CtrlPressed | kov::AltPressed)) return 0;
        if (base >= 'A' && base <= 'Z')
            return (NoCase || kov::has_shift(key)) ? static_cast<char>(base) : static_cast<char>(base + 32);
        if (base >= '0' && base <= '9' && !kov::has_shift(key)) return static_cast<char>(base);
        if (key == kov::SpaceKey) return ' ';
        return 0;
    }
    static std::vector<kov::KeyCode> typing_keys() {
        std::vector<kov::KeyCode> k;
        for (char c = 'A'; c <= 'Z'; ++c) {
            k.push_back(kov::letter_key(c));
            k.push_back(kov::letter_key(c) | kov::ShiftPressed);
        }
        for (char c = '0'; c <= '9'; ++c)
            k.push_back(kov::letter_key(c));
        return k;
    }
};
