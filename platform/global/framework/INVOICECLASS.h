// The in-list line editor (SINV::INVOICECLASS): the child records of a document (the lines of
// a purchase order) edited in place in a list of the document's form, and written with the
// document in the form's transaction.
//
//     Lines.INIT(Window, window.number("?List"), RELATE.PO04PODetail, POD.PKLOCPOLINE);
//     Lines.ADDLINK(POD.Location, POH.LOCATION);       // child field = parent field
//     Lines.ADDLINK(POD.PONumber, POH.PONUMBER);
//     Lines.ADDFIELD(POD.QTYORDER); ...                // column 1, 2, ... then carried values
//     Lines.ADDEDITCONTROL(EditQuantity, 1, window.number("?EditQuantity"));
//     Lines.InsertControl = window.number("?Insert"); ...
//     Window.ADDITEM(Lines);
//     Lines.LOAD();
//
// Rows. Each row keeps the child record's bytes (so fields no column shows, and unnamed bytes,
// survive) and the values of the columns bound to variables outside the child record (a PO item
// field, a form's open quantity). GETROW puts a row into the child buffer and those variables;
// PUTROW takes them back: the row is bound both ways to the record.
//
// Row actions (Insert, Change, Delete: buttons, the Insert and Delete keys on the list, a
// double-click, the pop-up menu on the right mouse button):
//   1. the selected row goes into the buffer (change, delete);
//   2. GETEDITROW(action): the base adds a primed new row for an insert;
//   3. insert, change: the column editors are shown over the row (INIT) and the first gets the
//      focus. Tab walks them; the row ends when the focus goes anywhere else (completed), or on
//      Esc (cancelled: an inserted row goes, a changed row gets its old values back). An inserted
//      row that ISEMPTYROW calls empty ends as cancelled. The editors are KILLed first, then
//      RESETFROMASK(action, response) runs; its base takes the buffer into the row and CALCTOTALS.
//      delete: the person is asked (DELETEMESSAGE); RESETFROMASK(delete, response) follows.
// The editors sit over the edited row's cells as the list lays its rows out (ListLayout.h), the
// row brought into sight first; an editor whose date or time needs more room than its cell
// reaches left over cells no editor takes. A look-up's choice is handled as if typed: the focus
// goes back to the entry (that is no new selection: TAKESELECTED does not run) and its accepted
// handling runs on the chosen value.
// With CONTINUEINSERT answering true, a completed insert left forward from its last column (Tab,
// Enter: the focus went to the next tab stop) starts the next one; a new row left blank ends it.
//
// Saving, inside the form's transaction: SAVEINIT ends an open row edit and refuses a document
// without a non-empty row; SAVE writes every row (BEFOREADDINGCHILD first, with the row in the
// buffer), deletes the rows removed and checks that no other station changed a line since it
// was read. Both answer 0 or a code; the refusal's message is shown only after the form has
// rolled its transaction back (it is posted to the window), so no file stays locked while a
// message waits for the person. A rolled-back SAVE can be repeated: rows are matched with what
// the file holds, never counted as written until the file shows it. A new row written keeps the
// line number it was given, so saving the same rows again (a form that stays open after a save)
// updates its lines in place.
#pragma once

#include "platform/global/data/FileDeclaration.h"
#include "platform/global/framework/WindowComponent.h"
#include "platform/runtime/FieldRef.h"
#include "platform/runtime/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FILEMANAGER;
class RELATIONMANAGER;
class WINDOWMANAGER;

namespace kov {
class Window;
}
namespace SBRW {
class EDITENTRYCLASS;
}

namespace SINV {

// The row actions, numbered as the requests.
enum Action : int { NoAction = 0, InsertAction = 1, ChangeAction = 2, DeleteAction = 3 };

class INVOICECLASS : public WindowComponent {
public:
    INVOICECLASS();
    ~INVOICECLASS() override;
    INVOICECLASS(const INVOICECLASS&) = delete;
    INVOICECLASS& operator=(const INVOICECLASS&) = delete;

    // ---- Set-up
    // `order`: the child key whose leading components are the links (added next) and whose
    // following component numbers the lines.
    void INIT(WINDOWMANAGER& manager, int list, RELATIONMANAGER& child, const kov::Key& order);
    void KILL();
    void ADDLINK(const kov::FieldRef& child, const kov::FieldRef& parent);
    // Column i of the list (i-th call); calls after the list's last column carry values unseen.
    void ADDFIELD(const kov::FieldRef& source);
    template <class T>
    void ADDFIELD(T& source) {
        ADDFIELD(kov::FieldRef(source));
    }
    // A column editor for `column` over entry `control` (with its lookup button, if any).
    void ADDEDITCONTROL(SBRW::EDITENTRYCLASS& editor, int column, int control, int lookup = 0);
    int InsertControl = 0;
    int ChangeControl = 0;
    int DeleteControl = 0;
    // The list's actions on a pop-up menu (right mouse button), and editing started from it.
    bool POPUP = false;
    bool EDITFROMPOPUP = true;
    // Switches for the actions (a receipt form changes lines but never adds or removes them).
    bool INSERTALLOWED = true;
    bool CHANGEALLOWED = true;
    bool DELETEALLOWED = true;
    // Texts: the refusal of a document without lines, the row delete question.
    std::string EMPTYMESSAGE = "You must have one or more items!";
    std::string EMPTYCAPTION = "Attention!";
    std::string DELETEMESSAGE = "Are you sure that you want to delete this row?";
    std::string DELETECAPTION = "Are you sure?";

    // ---- Rows
    // Reads the parent's children into the rows. 0, or the file's error code.
    int LOAD();
    int RECORDS() const { return static_cast<int>(rows_.size()); }
    void GETROW(int row); // row -> child buffer and variables
    void PUTROW(int row); // child buffer and variables -> row
    kov::Value VALUE(int row, int column) const;
    void SETVALUE(int row, int column, const kov::Value& value);
    int CURRENTROW() const; // the list's selection, 0 when none
    void SELECTROW(int row);
    int EDITACTION() const { return action_; } // the row action under way, NoAction when none
    int EDITROW() const { return edit_row_; }
    // Loading and saving count here; CALCTOTALS leaves the window alone while it is set.
    int busy() const { return busy_; }

    // ---- Actions
    // Starts a row action (as the buttons do). False when it is not enabled now.
    bool ASK(int action);
    // Ends the row edit with the typed values; false when a typed text was refused (the focus
    // is on it).
    bool COMPLETEROW();
    void CANCELROW();

    // ---- Saving (inside the form's transaction)
    // 5 begins the transaction before the record is primed, 3 stops the form; this editor never
    // asks for a transaction that would stay open while the form waits for the person.
    virtual int BEFOREPRIMEUPDATE();
    virtual int SAVEINIT();
    virtual int SAVE();

    // ---- Hooks
    // Runs for each row about to be written, with the row in the buffer. Non-zero stops SAVE
    // like a failed line write: the hook has made its own writes and reports its own failure
    // (after the form rolled back), so SAVE only answers the code.
    virtual int BEFOREADDINGCHILD() { return 0; }
    virtual void CALCTOTALS() {}
    virtual bool CHANGEENABLED();
    virtual bool DELETEENABLED();
    virtual bool INSERTENABLED();
    virtual void GETEDITROW(int action);
    virtual bool CONTINUEINSERT() { return false; }
    virtual bool ISEMPTYROW();
    virtual void RESETFROMASK(int action, int response);
    // A row is being built from the buffer (LOAD): set the variables its columns show.
    virtual void SETQUEUERECORD() {}

    // ---- WindowComponent
    int take_event() override;
    void set_alerts() override;
    void update() override;
    void update_window() override;
    void kill() override { KILL(); }
    // A row action completed since the lines were loaded or saved, or the row under edit differs
    // from what it was (typed text its editor has not taken counts).
    bool has_unsaved_changes() const override;
    void mark_saved() override { actions_done_ = 0; }

    kov::Window* window() const { return window_; }
    int list() const { return list_; }
    FILEMANAGER* child() const { return child_; }
    WINDOWMANAGER* manager() const { return manager_; }

    // The refusal SAVEINIT posts to the window, shown when the event arrives.
    static constexpr int RefusalEvent = 1024 + 0x5156;

private:
    struct Column {
        kov::FieldRef source;
        const kov::FieldDecl* field = nullptr; // the child record's field, when it is one
        bool inside = false;                   // the column shows bytes of the child record
    };
    struct Row {
        std::vector<unsigned char> record;
        std::vector<kov::Value> outside; // columns outside the child record
        // The versions of this line the file may hold because of us: as loaded, and as each save
        // wrote it (a save that was rolled back leaves the file as it was).
        std::vector<std::vector<unsigned char>> on_file;
        bool loaded = false; // read by LOAD (so its absence from the file is someone else's doing)
    };
    struct PendingError {
        int code = 0;
        std::string file;
        std::string detail;
    };
    struct Link {
        kov::FieldRef child;
        kov::FieldRef parent;
    };
    class RowSource;

    Row take_row() const;
    void put_row_into_buffer(const Row& row);
    bool editor_control(int control) const;
    int last_editor() const; // the last control of the row's editors in the tab order
    SBRW::EDITENTRYCLASS* editor_of(int control) const;
    void start_editors();
    void end_edit(int response);
    void show_menu();
    void refresh();
    int write_row(Row& row, int& next_line);
    int remove_row(const Row& row);
    int fetch_line(const std::vector<unsigned char>& key_record);
    int fail(int code);
    void link_buffer();
    int highest_line();
    bool read_only() const;
    bool same_parent() const;
    void post_refusal();
    void show_refusal();
    std::vector<unsigned char> buffer_bytes() const;
    void show_edit_row();
    void place_editor(SBRW::EDITENTRYCLASS& editor);
    int editor_reach(const SBRW::EDITENTRYCLASS& editor) const;
    int editor_value_width(const SBRW::EDITENTRYCLASS& editor) const;
    void name_editor(const SBRW::EDITENTRYCLASS& editor);

    kov::Window* window_ = nullptr;
    WINDOWMANAGER* manager_ = nullptr;
    RELATIONMANAGER* relation_ = nullptr;
    FILEMANAGER* child_ = nullptr;
    kov::Key order_{};
    int list_ = 0;
    std::vector<Link> links_;
    kov::FieldRef line_;
    std::vector<Column> columns_;
    std::vector<SBRW::EDITENTRYCLASS*> editors_;
    std::vector<Row> rows_;
    std::vector<Row> removed_;
    int action_ = NoAction;
    int last_response_ = 0; // how the last row action ended
    int actions_done_ = 0;  // row changes completed since LOAD or the last save
    int edit_row_ = 0;
    Row before_edit_;
    bool empty_refused_ = false;
    int back_from_lookup_ = 0; // the editor a look-up has just put the focus back on
    PendingError pending_error_;
    int busy_ = 0;
    std::unique_ptr<RowSource> source_;
};

} // namespace SINV
