/*
 * Adds a lookup button to the column editor. The button is shown after the base INIT shows the
 * entry and hidden before the base KILL hides it, and TAKELOOKUP hands over to the procedure's
 * LOOKUP.
 */
#include "platform/global/framework/EDITENTRYLUCLASS.h"

#include "platform/runtime/Window.h"

namespace SBRW {

void EDITENTRYLUCLASS::INIT() {
    EDITENTRYCLASS::INIT();
    kov::Window* w = window();
    // A LOOKUPFEQ of 0 means the editor has no button, so it is skipped.
    if (w && LOOKUPFEQ && w->exists(LOOKUPFEQ)) w->unhide(LOOKUPFEQ);
}

void EDITENTRYLUCLASS::KILL() {
    kov::Window* w = window();
    if (w && LOOKUPFEQ && w->exists(LOOKUPFEQ)) w->hide(LOOKUPFEQ);
    EDITENTRYCLASS::KILL();
}

int EDITENTRYLUCLASS::TAKELOOKUP() {
    return LOOKUP();
}

} // namespace SBRW
