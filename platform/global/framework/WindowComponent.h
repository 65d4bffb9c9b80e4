// A part of a window that the window manager drives: a browse, a line editor, a toolbar, a form's
// record navigation. The window registers it with WINDOWMANAGER::ADDITEM and the manager calls the
// hooks below, each in the order the components were added (kill in the reverse order).
//
// The manager hands every event to its own handlers first (TAKEACCEPTED, TAKESELECTED, ... which
// the window's procedure overrides), then to the components' take_event. So a window that wants
// to act before a browse's Insert button, or to stop it, does so in its TAKEACCEPTED; the browse
// acts only if the window's handler answered Level.Benign. prepare_event runs before any of that,
// for components whose state the window's handlers read (a browse copies a newly selected row
// into its record buffer there).
#pragma once

class WINDOWMANAGER;

class WindowComponent {
public:
    virtual ~WindowComponent() = default;

    // ADDITEM: the manager now owns the call order of this component.
    virtual void attach(WINDOWMANAGER& /*manager*/) {}
    // Before the window's own handlers see the current event. Cannot consume it.
    virtual void prepare_event() {}
    // After the window's own handlers: Level.Benign (0) to let later components see the event,
    // Level.Notify (5) when this component consumed it, Level.Fatal (3) to end the window.
    virtual int take_event() { return 0; }
    // SETALERTS: register the keys the component wants as alert events.
    virtual void set_alerts() {}
    // RESET: refresh from the files (force: even when nothing seems to have changed).
    virtual void reset(bool /*force*/) {}
    // Asked after every event: true makes the manager RESET before the next one.
    virtual bool reset_required() { return false; }
    // UPDATE: copy the screen into the record buffers (a browse: the selected row's values).
    virtual void update() {}
    // After RESET and before every wait: put the buffers on the screen.
    virtual void update_window() {}
    // The toolbar's previous/next record keys (F6/F7) on a form, asked once the form's record is
    // written (or at once when nothing is to be written): answer true when this component moved
    // the form to the neighbouring record itself and loaded it into the buffer (a form's record
    // navigation over a browse's order); the form then stays open on it as a change. When no
    // component takes it, the manager leaves the wish in VCRREQUEST and closes.
    virtual bool take_vcr(int /*vcr*/) { return false; }
    // True when the component holds what the person did that is not yet written (a line editor:
    // a row action completed since the lines were loaded or saved). The manager's
    // has_unsaved_changes asks every component.
    virtual bool has_unsaved_changes() const { return false; }
    // The window's record was written (or reloaded): what the component held is saved now.
    virtual void mark_saved() {}
    // KILL, in the reverse order of ADDITEM.
    virtual void kill() {}
};
