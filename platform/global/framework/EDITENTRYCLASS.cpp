/*
 * Shows and hides one column editor over the row being edited in the list. INIT binds the entry to
 * the column's variable and shows it; KILL hides it. REVALIDATE forces the entry to raise its
 * accepted handling again, and KILL puts back the always-accept setting that INIT saved from the
 * declaration.
 */
#include "platform/global/framework/EDITENTRYCLASS.h"

#include "platform/runtime/Window.h"

namespace SBRW {

void EDITENTRYCLASS::INIT() {
    kov::Window* w = window();
    if (!w || !w->exists(FEQ)) return;
    // The declared setting is saved only when the editor is not already active, so a value forced
    // by REVALIDATE is never mistaken for the declared one.
    if (!active_) declared_always_accept_ = w->control(FEQ).always_accept;
    w->bind(FEQ, USEVAR);
    w->unhide(FEQ);
    w->display(FEQ);
    active_ = true;
}

void EDITENTRYCLASS::KILL() {
    kov::Window* w = window();
    // Does nothing when the editor is not active, so calling KILL twice does not restore a stale
    // setting.
    if (!active_ || !w || !w->exists(FEQ)) return;
    // A value refused in this row is looked at again only within this row.
    w->control(FEQ).always_accept = declared_always_accept_;
    w->hide(FEQ);
    active_ = false;
}

void EDITENTRYCLASS::REVALIDATE() {
    kov::Window* w = window();
    if (w && w->exists(FEQ)) w->control(FEQ).always_accept = true;
}

void EDITENTRYCLASS::DISPLAY() {
    kov::Window* w = window();
    if (w && w->exists(FEQ)) w->display(FEQ);
}

} // namespace SBRW
