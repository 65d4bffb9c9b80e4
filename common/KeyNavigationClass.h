// Moving through a window with Enter and the arrow keys as with Tab and Shift+Tab.
//
// Every window procedure owns one: its INIT excludes the window's command buttons and then calls
// SetAlerts; its TAKEEVENT offers each event to TakeEvent before anything else and treats an
// answer of 1 as "consumed". The keys are registered in each control's top alert slots
// (249-255), so the slots below stay free for the window's own alerts.
#pragma once

#include "platform/runtime/Keys.h"
#include "platform/runtime/Queue.h"

#include <cstdint>

namespace kov {
class Window;
}

namespace module {

struct KeyNavExcludedRow {
    std::int16_t CT = 0; // control number
};
struct KeyNavNextTabStopRow {
    std::int32_t CT = 0;     // Tab on this control ...
    std::int32_t NEXTCT = 0; // ... goes here; Shift+Tab here goes back to CT
};

class KeyNavigationClass {
public:
    KeyNavigationClass() = default;
    virtual ~KeyNavigationClass() = default;
    KeyNavigationClass(const KeyNavigationClass&) = delete;
    KeyNavigationClass& operator=(const KeyNavigationClass&) = delete;

    // Kept sorted by CT, without duplicates.
    kov::Queue<KeyNavExcludedRow> EXCLUDEDCONTROL;
    kov::Queue<KeyNavNextTabStopRow> NEXTTABSTOPCONTROLQ;
    std::uint8_t INITED = 0;

    void AddExcludedControl(int control);
    // Registers the navigation keys on the window's controls; `flag` 0 also gives lists Right
    // and Left (every window passes 0).
    virtual void SetAlerts(std::uint8_t flag = 0);
    // 1 when the current event was a navigation key and has been handled.
    virtual std::uint8_t TakeEvent();
    // The key is handled next, as if typed.
    void PressKey(kov::KeyCode key);

    // The window worked on; without one, the calling thread's current window.
    void use_window(kov::Window* window) { window_ = window; }

private:
    kov::Window* target() const;
    bool excluded(int control) const;
    kov::Window* window_ = nullptr;
};

} // namespace module
