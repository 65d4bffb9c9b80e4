#include "platform/global/TOOLBARCLASS.h"

#include "platform/global/ERRORCLASS.h"
#include "platform/global/WINDOWMANAGER.h"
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
    // The frame's toolbar goes to the current target whatever has the focus; without one the
    // button does nothing here.
    if (e == kov::event::Toolbar) {
        if (current_) current_->take_toolbar_key(w.keycode());
        return Level.Notify;
    }
    return Level.Benign;
}

void TOOLBARCLASS::set_alerts() {
    if (!manager_) return;
    for (ToolbarTarget* t : targets_)
        t->target_alerts(manager_->window());
}
