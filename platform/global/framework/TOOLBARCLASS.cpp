#include "platform/global/framework/TOOLBARCLASS.h"

#include "platform/global/ERRORCLASS.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/ControlType.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"

void TOOLBARCLASS::ADDTARGET(ToolbarTarget& target) {
    for (ToolbarTarget* t : targets_)
        if (t == &target) return;
    targets_.push_back(&target);
    if (!current_) current_ = &target;
}

void TOOLBARCLASS::SETTARGET(int control) {
    current_ = nullptr;
    for (ToolbarTarget* t : targets_)
        if (t->target_control() == control) current_ = t;
}

int TOOLBARCLASS::take_event() {
    if (!manager_) return Level.Benign;
    kov::Window& w = manager_->window();
    const int e = w.event();
    const int f = w.field();
    if (e == kov::event::Accepted && f > 1000 && w.exists(f) && w.exists(f - 1000)) {
        // A toolbar button stands for its twin on the window.
        w.post(kov::event::Accepted, f - 1000);
        return Level.Notify;
    }
    if (e == kov::event::AlertKey && current_ && current_->take_toolbar_key(w.keycode())) return Level.Notify;
    // The frame's toolbar goes to the current target whatever has the focus; without one (a
    // browse) it moves the window's list as the list's own key would.
    if (e == kov::event::Toolbar) {
        if (current_)
            current_->take_toolbar_key(w.keycode());
        else if (const int list = toolbar_list(w)) {
            kov::WindowInput key = kov::WindowInput::press(list_key(w.keycode()));
            key.control = list;
            w.press_input(key);
        }
        return Level.Notify;
    }
    return Level.Benign;
}

int TOOLBARCLASS::toolbar_list(const kov::Window& w) {
    if (w.exists(w.focus()) && w.type(w.focus()) == kov::ControlType::List) return w.focus();
    for (int c : w.numbers())
        if (w.type(c) == kov::ControlType::List && w.visible(c) && w.enabled(c)) return c;
    return 0;
}

kov::KeyCode TOOLBARCLASS::list_key(kov::KeyCode stands_for) {
    if (stands_for == kov::F6Key) return kov::UpKey;
    if (stands_for == kov::F7Key) return kov::DownKey;
    return stands_for; // Ctrl+Home, Ctrl+End, PgUp and PgDn are the list's own
}

void TOOLBARCLASS::set_alerts() {
    if (!manager_) return;
    for (ToolbarTarget* t : targets_)
        t->target_alerts(manager_->window());
}
