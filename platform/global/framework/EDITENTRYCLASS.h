// A column editor of the in-list line editor (SINV::INVOICECLASS): the entry that edits one
// column of the row being inserted or changed.
//
// The window declares the entry (hidden, in the tab order right after the list, one per
// editable column, in column order); the line editor binds it to the column's variable, places
// it over the row's cell and shows it when a row edit starts (INIT), and hides it again when the
// edit ends (KILL). So Tab walks the row's columns, and leaving the last one ends the row.
//
// A procedure derives one class per column whose entry does more than take a value:
//   TAKESELECTED  the person selected the entry (answer 0; 5 keeps the line editor out of it);
//                 the focus coming back from the entry's own look-up is no new selection
//   TAKEACCEPTED  the entry's value was taken into the variable: 0 lets the line editor copy
//                 the row into the list; 5 keeps the focus on the entry (the value is not
//                 right yet)
//   INIT / KILL   "created" / "destroyed" at the start and end of every row edit; call the base
#pragma once

#include "platform/runtime/FieldRef.h"

namespace kov {
class Window;
}
namespace SINV {
class INVOICECLASS;
}

namespace SBRW {

class EDITENTRYCLASS {
public:
    EDITENTRYCLASS() = default;
    virtual ~EDITENTRYCLASS() = default;
    EDITENTRYCLASS(const EDITENTRYCLASS&) = delete;
    EDITENTRYCLASS& operator=(const EDITENTRYCLASS&) = delete;

    // ---- Filled by INVOICECLASS::ADDEDITCONTROL
    SINV::INVOICECLASS* OWNER = nullptr;
    int COLUMN = 0;       // list column (1-based)
    int FEQ = 0;          // the entry control
    kov::FieldRef USEVAR; // the column's variable
    // The column must not be left blank; a procedure's TAKEACCEPTED reads it.
    bool REQUIRED = false;

    // ---- Life of one row edit
    virtual void INIT();
    virtual void KILL();
    bool active() const { return active_; }

    // ---- Events of the entry
    virtual int TAKESELECTED() { return 0; }
    virtual int TAKEACCEPTED() { return 0; }

    // Leaving the entry raises its accepted handling again, changed or not (a value that was
    // refused must be looked at again before the row ends).
    void REVALIDATE();
    // Puts the variable's value on the entry.
    void DISPLAY();
    // The entry's lookup button (0: none); EDITENTRYLUCLASS has one.
    virtual int lookup_button() const { return 0; }
    // The lookup: 0 when a value was chosen (it is in the variable), 5 to stay on the entry.
    virtual int TAKELOOKUP() { return 5; }

    // The window the owner works in, handed on by the owner when it joins a window or leaves
    // it and when it adds this editor (null while it has none).
    void set_window(kov::Window* window) { window_ = window; }

protected:
    kov::Window* window() const { return window_; }

private:
    kov::Window* window_ = nullptr;
    bool active_ = false;
    bool declared_always_accept_ = false;
};

} // namespace SBRW
