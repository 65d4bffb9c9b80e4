/*
 * Gives a window's controls Enter and arrow-key navigation and turns those keys into focus moves.
 * SetAlerts walks every existing control and registers keys by control type in slots 249 to 255
 * through put. It also registers Tab and Shift+Tab for each pair in NEXTTABSTOPCONTROLQ, then sets
 * INITED. TakeEvent does nothing until INITED is set. It answers an alert key on the focused
 * control by synthesising Tab, Shift+Tab or Shift+Enter through PressKey, or by moving focus along
 * the pair queue or the window's tab order. Both act on the window given to use_window, or else
 * the calling thread's current window.
 */
#include "common/KeyNavigationClass.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"

#include <algorithm>

namespace module {

using kov::ControlType;
using kov::Window;

namespace {

// The lowest slot the navigation writes (Tab goes here). A displaced key is moved into a slot
// below it.
constexpr int first_slot = 249;

// Registers `key` in `slot` of the control. Whatever the window had put there already (a list's
// double-click for column sizing takes slot 255 too) moves to the highest free slot below the
// navigation's, so both keep working.
void put(Window& w, int control, int slot, kov::KeyCode key) {
    // The slot's previous key is read before it is overwritten. A 0 means the slot was empty, and
    // the same key needs no copy.
    kov::KeyCode old = w.alert_key(control, slot);
    w.alert(control, slot, key);
    if (old == 0 || old == key) return;
    // The displaced key is kept only if no other slot of the control still holds it, so it is
    // never registered twice.
    for (int s = 1; s <= kov::AlertSlots; ++s)
        if (s != slot && w.alert_key(control, s) == old) return; // still registered elsewhere
    // The search runs from slot 248 downwards and takes the first empty slot. For example, if slot
    // 255 held K and 248 is empty, K lands in 248. With no empty slot, K is not re-registered.
    for (int s = first_slot - 1; s >= 1; --s)
        if (w.alert_key(control, s) == 0) {
            w.alert(control, s, old);
            return;
        }
}

} // namespace

Window* KeyNavigationClass::target() const {
    return window_ ? window_ : kov::current_window();
}

// Linear scan over the queue's rows, which are numbered from 1.
bool KeyNavigationClass::excluded(int control) const {
    for (std::size_t i = 1; i <= EXCLUDEDCONTROL.records(); ++i)
        if (EXCLUDEDCONTROL.row(i).CT == control) return true;
    return false;
}

void KeyNavigationClass::AddExcludedControl(int control) {
    // A control already listed is not added again, which keeps the queue free of duplicates.
    if (excluded(control)) return;
    EXCLUDEDCONTROL.CT = static_cast<std::int16_t>(control);
    EXCLUDEDCONTROL.add_sorted(
        [](const KeyNavExcludedRow& a, const KeyNavExcludedRow& b) { return a.CT < b.CT; });
}

void KeyNavigationClass::SetAlerts(std::uint8_t flag) {
    Window* w = target();
    if (!w) return;
    // When first_control is 0, the loop does not run at all. Numbers with no control behind them
    // are skipped one by one.
    for (int c = w->first_control(); c != 0 && c <= w->last_control(); ++c) {
        if (!w->exists(c)) continue;
        if (!excluded(c)) {
            const kov::ControlState& s = w->control(c);
            switch (s.type) {
            case ControlType::Text:
            case ControlType::RichText:
                // Down and Up go only to single-line text controls, while every text control gets
                // Enter.
                if (s.single_line) put(*w, c, 253, kov::DownKey);
                put(*w, c, 254, kov::EnterKey);
                if (s.single_line) put(*w, c, 255, kov::UpKey);
                break;
            case ControlType::Spin:
                put(*w, c, 254, kov::EnterKey);
                break;
            case ControlType::Entry:
                put(*w, c, 253, kov::DownKey);
                put(*w, c, 254, kov::EnterKey);
                put(*w, c, 255, kov::UpKey);
                break;
            case ControlType::Combo:
            case ControlType::DropCombo:
                put(*w, c, 255, kov::EnterKey);
                break;
            case ControlType::List:
            case ControlType::DropList:
                put(*w, c, 253, kov::EnterKey);
                // Lists get Right and Left only when flag is 0. Enter is registered for every
                // list.
                if (flag == 0) {
                    put(*w, c, 254, kov::RightKey);
                    put(*w, c, 255, kov::LeftKey);
                }
                break;
            case ControlType::Button:
                put(*w, c, 252, kov::UpKey);
                put(*w, c, 253, kov::DownKey);
                put(*w, c, 254, kov::RightKey);
                put(*w, c, 255, kov::LeftKey);
                break;
            case ControlType::Radio:
                put(*w, c, 251, kov::EnterKey);
                break;
            case ControlType::Check:
                put(*w, c, 251, kov::EnterKey);
                put(*w, c, 252, kov::UpKey);
                put(*w, c, 253, kov::DownKey);
                put(*w, c, 254, kov::RightKey);
                put(*w, c, 255, kov::LeftKey);
                break;
            default:
                break;
            }
        }
        // This runs outside the exclusion check, so an excluded control still gets Tab when it
        // starts a pair. The partner gets Shift+Tab only if it exists in the window.
        for (std::size_t i = 1; i <= NEXTTABSTOPCONTROLQ.records(); ++i) {
            const KeyNavNextTabStopRow& r = NEXTTABSTOPCONTROLQ.row(i);
            if (r.CT != c) continue;
            put(*w, c, 249, kov::TabKey);
            if (w->exists(r.NEXTCT)) put(*w, r.NEXTCT, 250, kov::ShiftTab);
        }
    }
    // Set only after the whole walk. From here on, TakeEvent acts on alert keys.
    INITED = 1;
}

std::uint8_t KeyNavigationClass::TakeEvent() {
    Window* w = target();
    if (!INITED || !w) return 0;
    int current = w->focus();
    // Returns 0 when nothing has focus, when the event is not an alert key, or when the focused
    // control is excluded. The caller then handles the event itself.
    if (current == 0 || w->event() != kov::event::AlertKey || excluded(current)) return 0;
    kov::KeyCode key = w->keycode();
    ControlType type = w->type(current);
    switch (key) {
    case kov::EnterKey:
        // A single-line Text control only moves on with Tab. Other Text and RichText controls get
        // a line break instead.
        if (type == ControlType::Text && w->control(current).single_line) {
            // Only Tab: a line break pressed after it would land in the control moved to.
            PressKey(kov::TabKey);
        } else if (type == ControlType::Text || type == ControlType::RichText) {
            // A line break in the text itself.
            PressKey(kov::ShiftEnter);
            PressKey(kov::ShiftKey);
        } else {
            PressKey(kov::TabKey);
        }
        // 1 tells the caller that the key was consumed.
        return 1;
    case kov::UpKey:
    case kov::LeftKey:
        PressKey(kov::ShiftTab);
        return 1;
    case kov::DownKey:
    case kov::RightKey:
        PressKey(kov::TabKey);
        return 1;
    case kov::TabKey:
    case kov::ShiftTab: {
        // The first matching pair wins. For example, with the row {CT 5, NEXTCT 9}, Tab on 5 goes
        // to 9 and Shift+Tab on 9 goes back to 5.
        int to = 0;
        for (std::size_t i = 1; i <= NEXTTABSTOPCONTROLQ.records(); ++i) {
            const KeyNavNextTabStopRow& r = NEXTTABSTOPCONTROLQ.row(i);
            if (key == kov::TabKey && r.CT == current) to = r.NEXTCT;
            if (key == kov::ShiftTab && r.NEXTCT == current) to = r.CT;
            if (to) break;
        }
        // With no pair in the queue, the window's own tab order decides.
        if (!to) to = key == kov::TabKey ? w->next_tab_stop(current) : w->previous_tab_stop(current);
        // Moved as the person's own Tab would: the text typed so far is taken first.
        w->press_input(kov::WindowInput::focus(to));
        return 1;
    }
    default:
        return 0;
    }
}

// With no target window, the key is dropped.
void KeyNavigationClass::PressKey(kov::KeyCode key) {
    // Shift+Tab was four real keystrokes on the original platform; here every synthesised key,
    // Shift+Tab included, is a runtime key event handled before anything typed ahead.
    if (Window* w = target()) w->press_key(key);
}

} // namespace module
