// The window's toolbar: routes the toolbar's buttons to the window controls they double, and the
// toolbar keys to the current target (a form's record navigation, a browse).
//
// Toolbar buttons are declared as twins of window controls (ControlDecl::toolbar_twin_of) and
// numbered 1000 above them; a press on one is a press on its twin. Targets register with
// ADDTARGET; SETTARGET picks the one that gets the keys (-1: the window's own update target, a
// list's number: that browse's target). The suite frame's toolbar buttons arrive as Toolbar
// events naming the key they stand for, and go to the same target; on a window without one
// (a browse) they move its list as the list's keys do.
#pragma once

#include "platform/global/framework/WindowComponent.h"
#include "platform/runtime/Keys.h"

#include <vector>

namespace kov {
class Window;
}

// Something the toolbar's keys can drive.
class ToolbarTarget {
public:
    virtual ~ToolbarTarget() = default;
    // The control this target belongs to (-1: the window itself, as a form).
    virtual int target_control() const = 0;
    // Registers the target's keys on the window.
    virtual void target_alerts(kov::Window& window) = 0;
    // True when the key was the target's and has been handled.
    virtual bool take_toolbar_key(kov::KeyCode key) = 0;
};

class TOOLBARCLASS : public WindowComponent {
public:
    void ADDTARGET(ToolbarTarget& target);
    // Picks the target by its control (-1: the window's update target). A control without a
    // target leaves the keys unrouted.
    void SETTARGET(int control = -1);
    ToolbarTarget* target() const { return current_; }

    void attach(WINDOWMANAGER& manager) override { manager_ = &manager; }
    int take_event() override;
    void set_alerts() override;

private:
    // The list a frame toolbar button moves when no target takes it: the focused list, else
    // the window's first shown one; 0 none.
    static int toolbar_list(const kov::Window& w);
    // The list key a toolbar button stands for (prior and next: up and down a row).
    static kov::KeyCode list_key(kov::KeyCode stands_for);

    WINDOWMANAGER* manager_ = nullptr;
    std::vector<ToolbarTarget*> targets_;
    ToolbarTarget* current_ = nullptr;
};
