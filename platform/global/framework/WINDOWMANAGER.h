// The window manager: the object every window procedure derives its `Window` from.
//
// RUN drives one window from start to end: INIT (the procedure's set-up; it opens the window),
// ASK (the accept loop, one TAKEEVENT per event) and KILL. TAKEEVENT dispatches by kind:
//   window events            -> TAKEWINDOWEVENT
//   field events             -> TAKEACCEPTED / TAKESELECTED / TAKENEWSELECTION / TAKEREJECTED,
//                               then TAKEFIELDEVENT
// and then offers the event to the components added with ADDITEM (browses, line editors, the
// toolbar). Every TAKE... method answers Level.Benign (0) to go on, Level.Notify (5) when the
// event is consumed (nothing after it sees the event) or Level.Fatal (3) to end the window. A
// procedure overrides the handlers it needs and calls the base where its steps say "the
// framework's handling".
//
// Update forms: ADDUPDATEFILE names the primary file, PRIMEUPDATE (called by the procedure's
// INIT before the window opens) primes a new record, and OKCONTROL's press runs the "accepting
// all fields" pass: each entry of the window is accepted in turn, as if the person had left it,
// so every field's own checks run (ACCEPTINGALL() is true meanwhile). A handler that answers
// non-zero or moves the focus ends the pass and the window stays open. Then the required fields
// are checked, and TAKECOMPLETED writes the record (insert, change, or delete after a question).
// The view request writes nothing, ever: TAKECOMPLETED refuses it.
//
// Field history: ADDHISTORYFILE registers the record buffer and a copy (kept by the caller per
// thread) of the last record this form saved on the thread; ADDHISTORYFIELD names the controls
// whose value HISTORYKEY (Ctrl+H) puts back from that copy.
//
// Requests and responses are the thread's GLOBALREQUEST / GLOBALRESPONSE values (Globals.h).
#pragma once

#include "platform/global/ERRORCLASS.h"
#include "platform/global/framework/WindowComponent.h"
#include "platform/runtime/Keys.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FILEMANAGER;
class RELATIONMANAGER;

namespace kov {
class Window;

// What a form asks its caller to do next, through VCRREQUEST, when it closes after a previous or
// next record key (the caller, a browse, moves and calls the form again).
enum Vcr : std::int32_t {
    VcrNone = 0,
    VcrForward = 1,  // next record (F7)
    VcrBackward = 2, // previous record (F6)
    VcrPageForward = 3,
    VcrPageBackward = 4,
    VcrFirst = 5,
    VcrLast = 6,
    VcrInsert = 7,
};
} // namespace kov

class WINDOWMANAGER {
public:
    // `window` is the procedure's window structure (not yet open); `procedure` names it to the
    // display and the INI file.
    explicit WINDOWMANAGER(kov::Window& window, std::string procedure = {});
    virtual ~WINDOWMANAGER();
    WINDOWMANAGER(const WINDOWMANAGER&) = delete;
    WINDOWMANAGER& operator=(const WINDOWMANAGER&) = delete;

    kov::Window& window() const { return window_; }
    const std::string& procedure() const { return procedure_; }

    // ---- Settings the procedure fills in INIT
    std::int32_t REQUEST = 0;         // the request the window works for (insert, change, ...)
    std::int32_t ORIGINALREQUEST = 0; // REQUEST as INIT found it
    std::int32_t RESPONSE = 0;        // 0 while running; then RequestCompleted or RequestCancelled
    int OKCONTROL = 0;                // the button that completes the request (0: none)
    int CANCELCONTROL = 0;            // the button that cancels it
    int FIRSTFIELD = 0;               // selected when the window opens (0: the first tab stop)
    std::int32_t* VCRREQUESTREF;      // where previous/next wishes go; the thread's VCRREQUEST
    ERRORCLASS* ERRORS = nullptr;     // reports file errors of the writes
    kov::KeyCode HISTORYKEY = kov::CtrlH;
    bool OPENED = false;      // the window was opened (OPEN)
    bool FILESOPENED = false; // the procedure opened its files (it sets this; KILL reads it)

    // ---- Life
    virtual int INIT();         // 0 = go on; anything else: the window does not run
    virtual int KILL();         // 0 = done; runs once, even after a failed INIT
    virtual std::int32_t RUN(); // INIT, ASK, KILL; answers RESPONSE (cancelled when unset)
    virtual void ASK();         // the accept loop
    void OPEN();                // opens the window under procedure()
    // A numbered run (look-ups and called procedures). The framework runs nothing and answers
    // RequestCancelled; windows with a run table override it (common/WindowFrame.h).
    virtual std::int32_t RUN(int number, std::int32_t request);

    // ---- Events
    virtual int TAKEEVENT();
    virtual int TAKEWINDOWEVENT();
    virtual int TAKEACCEPTED();
    virtual int TAKESELECTED();
    virtual int TAKENEWSELECTION();
    virtual int TAKEREJECTED();
    virtual int TAKEFIELDEVENT();
    // Close with this response (RESPONSE := response, then the close-window event).
    void SETRESPONSE(std::int32_t response);
    // The current event of the window (what the handlers above are looking at).
    int EVENT() const;
    int FIELD() const;
    kov::KeyCode KEYCODE() const;
    // True while the OK pass accepts every field in turn.
    bool ACCEPTINGALL() const { return accepting_all_; }

    // ---- Records
    // Primes the record for the request before the window opens: on insert the primary buffer is
    // cleared and PRIMEFIELDS fills it. 0 = go on.
    virtual int PRIMEUPDATE();
    virtual void PRIMEFIELDS() {}
    // Writes the primary record for the request: insert or update, delete after the question
    // (CONFIRMDELETE). 0 = written; otherwise the file's error code (already reported) or
    // Level.Cancel when the person said no. View and select requests write nothing and answer
    // Level.Notify.
    virtual int TAKECOMPLETED();
    // "Are you sure?" before a delete; true = go on.
    virtual bool CONFIRMDELETE();
    // True when closing now would lose what the person did in this window: the primary record's
    // buffer differs from the record as read, a typed text of one of its fields is not yet taken,
    // or a component has changes of its own (a row action of a line editor completed here). On a
    // change request OK and the record keys write nothing when it is false; closing by the close
    // box, Esc or Cancel asks before discarding when it is true. A window without an update file,
    // and a view or delete request, has nothing to lose.
    virtual bool has_unsaved_changes() const;
    // The record in the buffer now counts as the record as read, and the components forget their
    // changes (WindowComponent::mark_saved). The manager calls it as the window starts waiting for
    // the person, after each write of the OK pass and after a component moved the form; a form
    // that writes by other paths calls it once its save is done.
    void keep_as_read();
    // The update file's record (or the watched one) differs from the record as read, or a typed
    // text of one of its fields is not yet taken.
    bool record_changed() const;
    // Before closing without saving (close box, Esc, Cancel, the suite's Exit): true when there is
    // nothing unsaved or the person answered Yes to "Discard the changes?".
    bool may_discard();
    // Starts the OK pass, then closes with RequestCompleted when TAKECOMPLETED answers 0.
    void POSTCOMPLETED();
    // The toolbar's previous/next record keys: the OK pass runs and the record is written first
    // (nothing typed is lost; a view or delete writes nothing); then a component may move the
    // form itself (WindowComponent::take_vcr), else the wish goes to VCRREQUESTREF and the window
    // closes (RequestCompleted after a write, RequestCancelled when nothing was written).
    void TAKEVCR(int vcr);

    // ---- Screen and buffers
    virtual void RESET(bool force = false); // components reset, then the screen shows the buffers
    virtual void UPDATE();                  // the screen into the variables, components too
    virtual void SETALERTS();               // history keys and the components' keys

    // ---- Registration
    void ADDITEM(WindowComponent& component);
    // A button that closes the window with this response (Cancel with RequestCancelled).
    void ADDITEM(int control, std::int32_t response);
    // The primary file: written by TAKECOMPLETED. With a relation manager, deletes take the
    // dependants along.
    void ADDUPDATEFILE(FILEMANAGER& file);
    void ADDUPDATEFILE(RELATIONMANAGER& relation);
    FILEMANAGER* primary_file() const { return update_file_; }
    // The primary record of a form that writes it itself (no update file): record_changed
    // compares it with the record as read, as it does an update file's.
    void WATCHFILE(FILEMANAGER& file);
    template <class Record>
    void ADDHISTORYFILE(Record& record, Record& history) {
        add_history_file(&record, &history, sizeof(Record));
    }
    // `control`'s use variable must lie inside the record given to ADDHISTORYFILE. `number` (the
    // field's number in its file) is kept and read by nothing.
    void ADDHISTORYFIELD(int control, int number);
    // The copy of the last saved record is taken after each successful write.
    void SAVEHISTORY();
    // Puts the history value back into `control`; false when it has no history, or when the
    // control cannot be typed into now (read-only, disabled, hidden) or its bytes take in a
    // read-only or disabled control's field.
    bool RESTOREHISTORY(int control);

    const std::vector<WindowComponent*>& items() const { return items_; }

protected:
    int dispatch_field_event();
    int offer_to_components();
    bool check_required();
    void continue_accept_all();
    void end_accept_all();
    void finish_completed();
    void move_or_close(int vcr, std::int32_t response);

private:
    void add_history_file(void* record, void* history, std::size_t size);
    struct CloseButton {
        int control;
        std::int32_t response;
    };
    struct HistoryField {
        int control;
        int number;
    };

    kov::Window& window_;
    std::string procedure_;
    std::vector<WindowComponent*> items_;
    std::vector<CloseButton> close_buttons_;
    FILEMANAGER* update_file_ = nullptr;
    FILEMANAGER* watched_file_ = nullptr;
    RELATIONMANAGER* update_relation_ = nullptr;
    unsigned char* history_record_ = nullptr;
    unsigned char* history_copy_ = nullptr;
    std::size_t history_size_ = 0;
    std::vector<HistoryField> history_fields_;
    std::vector<unsigned char> as_read_; // the primary record as read or last written
    bool killed_ = false;
    bool accepting_all_ = false;
    std::vector<int> accept_queue_;
    int accept_current_ = 0;
    int pending_vcr_ = kov::VcrNone;
};
