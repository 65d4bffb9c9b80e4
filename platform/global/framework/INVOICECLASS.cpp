/*
 * Keeps the child lines of one parent record as rows in memory and shows them in a list through
 * RowSource. LOAD reads the lines into rows_; ASK starts an insert, change or delete. The column
 * editors are placed over the edited row, and COMPLETEROW or CANCELROW ends the edit through
 * end_edit. SAVE removes the deleted lines and writes the rest, numbering new ones from the file's
 * highest line number. It checks every update against the versions of the line seen so far
 * (on_file) to detect changes made from another station.
 */
#include "platform/global/framework/INVOICECLASS.h"

#include "platform/global/ERRORCLASS.h"
#include "platform/global/Globals.h"
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/RELATIONMANAGER.h"
#include "platform/global/framework/EDITENTRYLUCLASS.h"
#include "platform/global/framework/PopupMenu.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/ListLayout.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Picture.h"
#include "platform/runtime/Window.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace event = kov::event;

namespace SINV {

namespace {

// In dialog units: a column editor's look-up button, and what an entry's frame and margins
// take beside its text.
constexpr int LookupButtonWidth = 10;
constexpr int EntryMargins = 6;

// Text is compared without trailing blanks, so "AB  " and "AB" are equal; all other values use
// Value's own equality. same_parent uses this to compare each link field with the parent's field.
bool same_value(const kov::Value& a, const kov::Value& b) {
    if (a.is_text() && b.is_text()) {
        std::string x = a.text(), y = b.text();
        while (!x.empty() && x.back() == ' ')
            x.pop_back();
        while (!y.empty() && y.back() == ' ')
            y.pop_back();
        return x == y;
    }
    return a == b;
}

// ADDFIELD matches a file field to a column variable only when kind, size, digits and places all
// agree.
bool same_shape(const kov::FieldShape& a, const kov::FieldShape& b) {
    return a.kind == b.kind && a.size == b.size && a.digits == b.digits && a.places == b.places;
}

} // namespace

// The list reads its rows straight from the line editor's rows: the columns' values, default
// colours, no icons, styles or tips.
class INVOICECLASS::RowSource : public kov::ListSource {
public:
    explicit RowSource(const INVOICECLASS& owner) : owner_(owner) {}
    int row_count() const override { return owner_.RECORDS(); }
    // Each column takes field_count() list fields: its value first, then colours, icon, style and
    // anything after them. Fields beyond the shown ones map to carried columns. For example, with
    // 3 columns and shown_fields() equal to 7, f = 8 gives carried = 3 + 1 = 4, which is
    // VALUE(row, 4).
    kov::Value field(int row, int f) const override {
        const kov::ListFormat& format = owner_.window_->control(owner_.list_).format;
        int at = 1;
        int column = 0;
        for (const kov::ListColumn& c : format.columns) {
            ++column;
            if (f == at) return owner_.VALUE(row, column);
            int extra = f - at; // 1.. within this column's further fields
            if (extra > 0 && extra < c.field_count()) {
                // Each of the four colour fields answers ColourNone, so the list uses its
                // defaults.
                if (c.colours && extra <= 4) return kov::Value(static_cast<long long>(kov::ColourNone));
                int after_colours = extra - (c.colours ? 4 : 0);
                if (c.icon && after_colours == 1) return kov::Value(0);
                if (c.style && after_colours == (c.icon ? 2 : 1)) return kov::Value(0);
                return kov::Value("");
            }
            at += c.field_count();
        }
        // Carried values follow the shown ones.
        int carried = static_cast<int>(format.columns.size()) + (f - format.shown_fields());
        if (carried >= 1 && carried <= static_cast<int>(owner_.columns_.size()))
            return owner_.VALUE(row, carried);
        return kov::Value();
    }

private:
    const INVOICECLASS& owner_;
};

INVOICECLASS::INVOICECLASS() = default;
// KILL unbinds the list from source_ before source_ is destroyed along with this object.
INVOICECLASS::~INVOICECLASS() {
    KILL();
}

// ---- Set-up

void INVOICECLASS::INIT(WINDOWMANAGER& manager, int list, RELATIONMANAGER& child, const kov::Key& order) {
    // Editors added before INIT had no window, so they receive it here; their names are set after
    // the list is bound.
    manager_ = &manager;
    window_ = &manager.window();
    for (SBRW::EDITENTRYCLASS* e : editors_)
        e->set_window(window_);
    relation_ = &child;
    child_ = &child.file();
    order_ = order;
    list_ = list;
    source_ = std::make_unique<RowSource>(*this);
    // The window holds only a raw pointer to source_; KILL clears it again.
    if (window_->exists(list_)) window_->bind_rows(list_, source_.get());
    for (SBRW::EDITENTRYCLASS* e : editors_)
        name_editor(*e);
}

// A column's entry is named by the column's heading in messages ("Quantity takes ...").
void INVOICECLASS::name_editor(const SBRW::EDITENTRYCLASS& editor) {
    // Leaves the entry's name as declared when the list, the entry or the column heading is
    // missing.
    if (!window_ || !window_->exists(list_) || !window_->exists(editor.FEQ)) return;
    const auto& columns = window_->control(list_).format.columns;
    if (editor.COLUMN < 1 || editor.COLUMN > static_cast<int>(columns.size())) return;
    const std::string& heading = columns[static_cast<std::size_t>(editor.COLUMN - 1)].heading;
    if (!heading.empty()) window_->control(editor.FEQ).name = heading;
}

void INVOICECLASS::KILL() {
    // A null window_ makes a second KILL, such as the one run by the destructor, do nothing.
    if (!window_) return;
    if (action_ != NoAction) {
        // The window is closing: an edit still open is dropped with it (OK ended it before).
        for (SBRW::EDITENTRYCLASS* e : editors_)
            e->KILL();
        action_ = NoAction;
        edit_row_ = 0;
    }
    if (window_->exists(list_)) window_->bind_rows(list_, nullptr);
    for (SBRW::EDITENTRYCLASS* e : editors_)
        e->set_window(nullptr);
    window_ = nullptr;
}

// Needs INIT first, because it reads child_. Each call recomputes line_ as the key component right
// after the links: with key parts (invoice, line) and one link, line_ is parts[1]. line_ stays
// unbound when the key has no such component.
void INVOICECLASS::ADDLINK(const kov::FieldRef& child, const kov::FieldRef& parent) {
    links_.push_back({child, parent});
    // The key component after the links numbers the lines.
    line_ = kov::FieldRef();
    const kov::FileDecl& d = child_->declaration();
    int k = d.key_index(order_.name);
    if (k < 0) return;
    const kov::KeyDecl& key = d.keys[static_cast<std::size_t>(k)];
    if (key.parts.size() <= links_.size()) return;
    const kov::FieldDecl* f = d.field(key.parts[links_.size()].field);
    if (f && f->bind) line_ = f->bind(child_->buffer());
}

// A variable inside the child's record buffer is an inside column. It gets a FieldDecl only when
// both offset and shape match; otherwise it stays a slice and is read through the buffer.
void INVOICECLASS::ADDFIELD(const kov::FieldRef& source) {
    Column c;
    c.source = source;
    const auto* base = static_cast<const unsigned char*>(child_->buffer());
    const auto* at = static_cast<const unsigned char*>(source.address());
    const kov::FileDecl& d = child_->declaration();
    if (at >= base && at < base + d.record_size) {
        for (const kov::FieldDecl& f : d.fields) {
            if (f.offset != static_cast<std::size_t>(at - base) || !f.bind) continue;
            if (!same_shape(f.bind(child_->buffer()).shape(), source.shape())) continue;
            c.field = &f;
            break;
        }
        c.inside = true;
    }
    columns_.push_back(c);
}

// ADDFIELD must come first so that the column's variable exists. With a column number out of
// range, USEVAR is left as it was. lookup is kept only by an EDITENTRYLUCLASS editor.
void INVOICECLASS::ADDEDITCONTROL(SBRW::EDITENTRYCLASS& editor, int column, int control, int lookup) {
    editor.OWNER = this;
    editor.set_window(window_);
    editor.COLUMN = column;
    editor.FEQ = control;
    if (column >= 1 && column <= static_cast<int>(columns_.size()))
        editor.USEVAR = columns_[static_cast<std::size_t>(column - 1)].source;
    if (lookup) {
        if (auto* lu = dynamic_cast<SBRW::EDITENTRYLUCLASS*>(&editor)) lu->LOOKUPFEQ = lookup;
    }
    editors_.push_back(&editor);
    if (window_ && window_->exists(control)) window_->hide(control);
    name_editor(editor);
    if (window_ && lookup && window_->exists(lookup)) window_->hide(lookup);
}

// ---- Rows

std::vector<unsigned char> INVOICECLASS::buffer_bytes() const {
    const auto* b = static_cast<const unsigned char*>(child_->buffer());
    return {b, b + child_->declaration().record_size};
}

// Inside columns travel in the record bytes, so only outside columns get a value in r.outside; the
// other slots stay empty.
INVOICECLASS::Row INVOICECLASS::take_row() const {
    Row r;
    r.record = buffer_bytes();
    r.outside.resize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (!columns_[i].inside) r.outside[i] = columns_[i].source.get();
    return r;
}

void INVOICECLASS::put_row_into_buffer(const Row& row) {
    std::memcpy(child_->buffer(), row.record.data(), row.record.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (!columns_[i].inside && i < row.outside.size()) columns_[i].source.set(row.outside[i]);
}

// Out-of-range rows are ignored, and the buffer keeps what it held.
void INVOICECLASS::GETROW(int row) {
    if (row < 1 || row > RECORDS()) return;
    put_row_into_buffer(rows_[static_cast<std::size_t>(row - 1)]);
}

void INVOICECLASS::PUTROW(int row) {
    if (row < 1 || row > RECORDS()) return;
    Row& r = rows_[static_cast<std::size_t>(row - 1)];
    // Compares the buffer and variables with the stored row, so a change made without a row action
    // still counts as one to save.
    Row now = take_row();
    // A row changed outside a row action (a form's detail window) is a change to save like one
    // made by a row action; inside an action, its end counts it.
    if (action_ == NoAction && (now.record != r.record || now.outside != r.outside)) ++actions_done_;
    r.record = std::move(now.record);
    r.outside = std::move(now.outside);
}

// Answers an empty Value when out of range. Otherwise it reads in one of three ways: from the
// stored outside value, through the field binding on the row's own bytes, or by swapping the row
// into the buffer.
kov::Value INVOICECLASS::VALUE(int row, int column) const {
    if (row < 1 || row > RECORDS() || column < 1 || column > static_cast<int>(columns_.size())) return {};
    const Row& r = rows_[static_cast<std::size_t>(row - 1)];
    const Column& c = columns_[static_cast<std::size_t>(column - 1)];
    if (!c.inside) return r.outside[static_cast<std::size_t>(column - 1)];
    // bind takes a non-const pointer, but the binding here is only read.
    if (c.field) return c.field->bind(const_cast<unsigned char*>(r.record.data())).get();
    // A part of the record no field declares (a slice): read it through the buffer.
    std::vector<unsigned char> keep = buffer_bytes();
    // The buffer is swapped in only for this read and put back on the next lines, so the current
    // record is unchanged afterwards.
    std::memcpy(child_->buffer(), r.record.data(), r.record.size());
    kov::Value v = c.source.get();
    std::memcpy(child_->buffer(), keep.data(), keep.size());
    return v;
}

void INVOICECLASS::SETVALUE(int row, int column, const kov::Value& value) {
    if (row < 1 || row > RECORDS() || column < 1 || column > static_cast<int>(columns_.size())) return;
    Row& r = rows_[static_cast<std::size_t>(row - 1)];
    const Column& c = columns_[static_cast<std::size_t>(column - 1)];
    if (!c.inside) {
        r.outside[static_cast<std::size_t>(column - 1)] = value;
    } else if (c.field) {
        c.field->bind(r.record.data()).set(value);
    } else {
        // Same swap as in VALUE, except that the changed bytes are taken back into the row before
        // the buffer is restored.
        std::vector<unsigned char> keep = buffer_bytes();
        std::memcpy(child_->buffer(), r.record.data(), r.record.size());
        c.source.set(value);
        r.record = buffer_bytes();
        std::memcpy(child_->buffer(), keep.data(), keep.size());
    }
}

int INVOICECLASS::CURRENTROW() const {
    if (!window_ || !window_->exists(list_)) return 0;
    int s = window_->selection(list_);
    // Answers 0 when nothing is selected or the selection is beyond the rows.
    return s >= 1 && s <= RECORDS() ? s : 0;
}

void INVOICECLASS::SELECTROW(int row) {
    if (window_ && window_->exists(list_)) window_->set_selection(list_, row);
}

void INVOICECLASS::link_buffer() {
    for (const Link& l : links_)
        l.child.set(l.parent.get());
}

bool INVOICECLASS::same_parent() const {
    for (const Link& l : links_)
        if (!same_value(l.child.get(), l.parent.get())) return false;
    return true;
}

// Drops any open edit and all rows, deletions and counted changes, then reads the lines under the
// parent in order_. busy_ is raised for the duration.
int INVOICECLASS::LOAD() {
    ++busy_;
    if (action_ != NoAction) CANCELROW();
    rows_.clear();
    removed_.clear();
    actions_done_ = 0;
    int rc = child_->ensure_open();
    if (rc == 0) {
        child_->CLEAR();
        link_buffer();
        // Positions on order_ using its first links_.size() components, which link_buffer has just
        // copied from the parent.
        child_->SET(order_, order_, links_.size());
        // Stops at the end of the file or at the first line that belongs to another parent.
        while ((rc = child_->TRYNEXT()) == 0 && same_parent()) {
            SETQUEUERECORD();
            Row r = take_row();
            // The version as read is the first entry of on_file; later saves compare the file
            // against these versions.
            r.on_file.push_back(r.record);
            r.loaded = true;
            rows_.push_back(std::move(r));
        }
        // Running off the end of the file is the normal end of the lines, not an error.
        if (rc == 0 || rc == kov::ErrRecordNotAvailable) rc = 0;
    }
    // Errors are reported through fail and still answered; the rows read so far are kept.
    if (rc) fail(rc);
    SELECTROW(rows_.empty() ? 0 : 1);
    if (window_ && window_->exists(list_)) window_->control(list_).top_row = 1;
    CALCTOTALS();
    --busy_;
    return rc;
}

// ---- Actions

bool INVOICECLASS::read_only() const {
    // Viewing or deleting the parent record leaves the lines unchangeable.
    return manager_ && (manager_->REQUEST == kov::ViewRecord || manager_->REQUEST == kov::DeleteRecord);
}

bool INVOICECLASS::INSERTENABLED() {
    return INSERTALLOWED && !read_only();
}
bool INVOICECLASS::CHANGEENABLED() {
    return CHANGEALLOWED && !read_only() && CURRENTROW() > 0;
}
bool INVOICECLASS::DELETEENABLED() {
    return DELETEALLOWED && !read_only() && CURRENTROW() > 0;
}

// Reads the live variables, not rows_, so callers load the row with GETROW first.
bool INVOICECLASS::ISEMPTYROW() {
    for (const Column& c : columns_)
        if (c.source.get().truthy()) return false;
    return true;
}

bool INVOICECLASS::ASK(int action) {
    // An open edit must complete first; if its values are refused, no new action starts.
    if (action_ != NoAction && !COMPLETEROW()) return false;
    bool enabled = action == InsertAction   ? INSERTENABLED()
                   : action == ChangeAction ? CHANGEENABLED()
                   : action == DeleteAction ? DELETEENABLED()
                                            : false;
    if (!enabled) return false;
    if (action != InsertAction) {
        // CHANGEENABLED and DELETEENABLED have already checked that a row is selected, so
        // edit_row_ is at least 1.
        edit_row_ = CURRENTROW();
        GETROW(edit_row_);
        // Kept so that cancelling a change can put the row back exactly as it was.
        before_edit_ = rows_[static_cast<std::size_t>(edit_row_ - 1)];
    }
    action_ = action;
    GETEDITROW(action);
    if (action == DeleteAction) {
        // No is the default button, so pressing Enter keeps the line.
        unsigned answer = kov::MESSAGE(DELETEMESSAGE, DELETECAPTION, kov::MessageIcon::Question,
                                       kov::BUTTON_YES | kov::BUTTON_NO, kov::BUTTON_NO);
        const int response = answer == kov::BUTTON_YES ? kov::RequestCompleted : kov::RequestCancelled;
        const int row = edit_row_;
        if (response == kov::RequestCompleted) {
            Row gone = rows_[static_cast<std::size_t>(row - 1)];
            // Only lines that exist on file are kept for SAVE to delete; a line never saved just
            // disappears.
            if (!gone.on_file.empty()) removed_.push_back(std::move(gone));
            rows_.erase(rows_.begin() + (row - 1));
            edit_row_ = 0;
            ++actions_done_;
        }
        action_ = NoAction;
        RESETFROMASK(DeleteAction, response);
        edit_row_ = 0;
        // The row that moved up into the deleted row's place is selected, or the new last row when
        // the last one was deleted.
        SELECTROW(std::min(row, RECORDS()));
        update_window(); // the row now highlighted can be changed and deleted in its turn
        return true;
    }
    start_editors();
    return true;
}

// Only an insert needs a row prepared here; change and delete work on the row that ASK has already
// loaded.
void INVOICECLASS::GETEDITROW(int action) {
    if (action != InsertAction) return;
    // A new line: blank, under the parent, at the end (lines keep the order of their numbers).
    child_->CLEAR();
    link_buffer();
    // Outside columns are cleared too, since CLEAR only blanks the record buffer.
    for (const Column& c : columns_)
        if (!c.inside) c.source.set(kov::Value());
    Row r = take_row();
    before_edit_ = r;
    rows_.push_back(std::move(r));
    // The new row is always last, and it becomes the edited, selected row.
    edit_row_ = RECORDS();
    SELECTROW(edit_row_);
}

int INVOICECLASS::editor_reach(const SBRW::EDITENTRYCLASS& editor) const {
    // The leftmost place an entry may reach on its line: past the cells before it that no
    // editor of the row takes.
    const kov::ListFormat& format = window_->control(list_).format;
    const kov::ListCellPlace own = kov::list_cell_place(format, editor.COLUMN);
    int reach = 0;
    // Example: if another editor's cell on the same line spans x 40 to 70 and lies left of this
    // one, reach is 70.
    for (const SBRW::EDITENTRYCLASS* e : editors_) {
        const kov::ListCellPlace other = kov::list_cell_place(format, e->COLUMN);
        if (e == &editor || other.line != own.line || other.x >= own.x) continue;
        reach = std::max(reach, other.x + other.width);
    }
    return reach;
}

int INVOICECLASS::editor_value_width(const SBRW::EDITENTRYCLASS& editor) const {
    // A date or a time is read whole or not at all: its entry needs room for its widest text.
    const std::string& picture = window_->control(editor.FEQ).picture;
    // The kind is the picture's first character after any '@' signs, in lower case.
    const std::size_t p = picture.find_first_not_of('@');
    const int kind = p == std::string::npos ? 0 : std::tolower(static_cast<unsigned char>(picture[p]));
    // Other kinds answer 0, so the cell width alone limits the entry.
    if (kind != 'd' && kind != 't') return 0;
    const kov::Value widest(
        static_cast<long long>(kind == 'd' ? kov::date_of(12, 28, 2088) : kov::time_of(20, 58, 58)));
    return window_->text_width(kov::format(widest, picture), editor.FEQ) + EntryMargins;
}

void INVOICECLASS::place_editor(SBRW::EDITENTRYCLASS& editor) {
    if (!window_->exists(editor.FEQ) || !window_->exists(list_)) return;
    const kov::ControlState& list = window_->control(list_);
    const kov::ListCellPlace cell = kov::list_cell_place(list.format, editor.COLUMN);
    const int lines = kov::list_row_lines(list.format);
    // shown_row counts from the top shown row; with top_row 1 and edit_row_ 3 it is 2.
    const int shown_row = std::max(0, edit_row_ - list.top_row);
    const int line = kov::ListLineHeight;
    const int y = list.at.y + line * (kov::list_heading_lines(list.format) + shown_row * lines + cell.line);
    const int lookup = editor.lookup_button();
    // The entry takes the cell less its look-up button; one whose value needs more reaches
    // left over the cells no editor takes.
    const int right = cell.x + cell.width - (lookup ? LookupButtonWidth : 0);
    // Example: a cell at x 100, 40 wide, with a lookup button gives right = 130. A value width of
    // 50 gives left = min(100, 80) = 80, and a reach of 90 raises it to 90, so the entry is 40
    // wide.
    int left = std::min(cell.x, right - editor_value_width(editor));
    left = std::max(left, std::min(cell.x, editor_reach(editor)));
    kov::ControlState& entry = window_->control(editor.FEQ);
    // Never narrower than 12 units; the lookup button goes directly right of the entry.
    entry.at = {list.at.x + left, y, std::max(12, right - left), line};
    if (lookup && window_->exists(lookup))
        window_->control(lookup).at = {entry.at.x + entry.at.width, y, LookupButtonWidth, line};
}

void INVOICECLASS::show_edit_row() {
    // The row being edited is in sight: the list's first shown row moves as little as it must.
    kov::ControlState& list = window_->control(list_);
    const int row_height = kov::ListLineHeight * kov::list_row_lines(list.format);
    const int heading = kov::ListLineHeight * kov::list_heading_lines(list.format);
    // Example: with a height of 100, a heading of 10 and a row height of 10, page is 9. Editing
    // row 12 from top row 1 moves top_row to 4, which shows rows 4 to 12.
    const int page = std::max(1, (list.at.height - heading) / row_height);
    if (edit_row_ < list.top_row)
        list.top_row = std::max(1, edit_row_);
    else if (edit_row_ >= list.top_row + page)
        list.top_row = edit_row_ - page + 1;
}

void INVOICECLASS::start_editors() {
    SELECTROW(edit_row_);
    if (window_->exists(list_)) show_edit_row();
    for (SBRW::EDITENTRYCLASS* e : editors_) {
        // Each editor is placed before INIT shows it, so it first appears over the right cell.
        place_editor(*e);
        e->INIT();
    }
    // Focus goes to the first editor in the order added that can take it.
    for (SBRW::EDITENTRYCLASS* e : editors_) {
        if (window_->can_focus(e->FEQ)) {
            window_->select(e->FEQ);
            break;
        }
    }
}

bool INVOICECLASS::COMPLETEROW() {
    if (action_ == NoAction) return true;
    for (SBRW::EDITENTRYCLASS* e : editors_) {
        if (!e->active() || !window_->exists(e->FEQ)) continue;
        // update moves each active entry's screen text into its variable. The first one refused
        // keeps the edit open.
        if (!window_->update(e->FEQ)) {
            // The text does not fit the column: it stays on screen for the person to put right.
            window_->select(e->FEQ);
            return false;
        }
    }
    end_edit(kov::RequestCompleted);
    return true;
}

void INVOICECLASS::CANCELROW() {
    if (action_ == NoAction) return;
    end_edit(kov::RequestCancelled);
    // Focus is moved back to the list only while the window is open; after an edit is cancelled,
    // no editor is left to hold it.
    if (window_ && window_->exists(list_) && window_->is_open()) window_->select(list_);
}

void INVOICECLASS::end_edit(int response) {
    // action and row are copied because action_ and edit_row_ are reset further down.
    const int action = action_;
    const int row = edit_row_;
    // An insert that completes with every column empty is treated as a cancel.
    if (response == kov::RequestCompleted && action == InsertAction && ISEMPTYROW())
        response = kov::RequestCancelled; // nothing was typed: no line
    if (response == kov::RequestCancelled) {
        if (action == InsertAction) {
            // A cancelled insert removes its row entirely, and edit_row_ is cleared so that
            // selection falls to the last row.
            rows_.erase(rows_.begin() + (row - 1));
            edit_row_ = 0;
        } else {
            // A cancelled change restores the snapshot taken by ASK and loads it back into the
            // buffer and variables.
            rows_[static_cast<std::size_t>(row - 1)] = before_edit_;
            GETROW(row);
        }
    } else {
        PUTROW(row);
        ++actions_done_;
    }
    // All editors are hidden before action_ is reset; KILL skips those that are not active.
    for (SBRW::EDITENTRYCLASS* e : editors_)
        e->KILL();
    action_ = NoAction;
    // Read by take_event to decide whether moving forward from the last column starts another
    // insert.
    last_response_ = response;
    RESETFROMASK(action, response);
    SELECTROW(edit_row_ ? edit_row_ : RECORDS());
    edit_row_ = 0;
    update_window();
}

// A completed insert or change with a row still set copies the buffer into that row; totals are
// recalculated in every case.
void INVOICECLASS::RESETFROMASK(int action, int response) {
    if (response == kov::RequestCompleted && action != DeleteAction && edit_row_) PUTROW(edit_row_);
    CALCTOTALS();
}

bool INVOICECLASS::has_unsaved_changes() const {
    // Any counted action means there are changes. Otherwise only an open edit can have them,
    // either in an entry marked changed or in a buffer that differs from the row's snapshot.
    if (actions_done_ > 0) return true;
    if (action_ == NoAction) return false;
    for (const SBRW::EDITENTRYCLASS* e : editors_)
        if (window_ && window_->exists(e->FEQ) && window_->control(e->FEQ).changed) return true;
    const Row now = take_row();
    return now.record != before_edit_.record || now.outside != before_edit_.outside;
}

void INVOICECLASS::show_menu() {
    std::vector<std::string> items;
    // EDITFROMPOPUP gates Insert and Change only; Delete depends only on DELETEENABLED.
    const bool edit = EDITFROMPOPUP;
    // A "~" prefix is put on an item when its action is not enabled.
    items.push_back(std::string(edit && INSERTENABLED() ? "" : "~") + "&Insert");
    items.push_back(std::string(edit && CHANGEENABLED() ? "" : "~") + "Ch&ange");
    items.push_back(std::string(DELETEENABLED() ? "" : "~") + "&Delete");
    switch (kov::popup_menu(items)) {
    case 1:
        ASK(InsertAction);
        break;
    case 2:
        ASK(ChangeAction);
        break;
    case 3:
        ASK(DeleteAction);
        break;
    default:
        break;
    }
}

// ---- Events

int INVOICECLASS::last_editor() const {
    // The highest control number among the focusable editors and lookup buttons. take_event
    // compares the next tab stop after it with the focused field to detect leaving the row
    // forward.
    int last = 0;
    for (SBRW::EDITENTRYCLASS* e : editors_)
        if (window_->exists(e->FEQ) && window_->can_focus(e->FEQ)) last = std::max(last, e->FEQ);
    for (SBRW::EDITENTRYCLASS* e : editors_)
        if (e->lookup_button() && window_->exists(e->lookup_button()) &&
            window_->can_focus(e->lookup_button()))
            last = std::max(last, e->lookup_button());
    return last;
}

bool INVOICECLASS::editor_control(int control) const {
    return editor_of(control) != nullptr;
}

SBRW::EDITENTRYCLASS* INVOICECLASS::editor_of(int control) const {
    // Control 0 never matches, even for editors that have no lookup button.
    if (control == 0) return nullptr;
    for (SBRW::EDITENTRYCLASS* e : editors_)
        if (e->FEQ == control || e->lookup_button() == control) return e;
    return nullptr;
}

int INVOICECLASS::take_event() {
    // With no window, every event is left to the caller as benign.
    if (!window_) return Level.Benign;
    const int e = window_->event();
    const int f = window_->field();
    // This event was posted by post_refusal; the pending message is shown now, from the event
    // loop.
    if (e == RefusalEvent) {
        show_refusal();
        return Level.Notify;
    }
    // Selecting any other control forgets a pending return from a lookup.
    if (e == event::Selected && f != back_from_lookup_) back_from_lookup_ = 0;
    if (action_ != NoAction) {
        if (SBRW::EDITENTRYCLASS* ed = editor_of(f)) {
            if (e == event::Selected && f == ed->FEQ) {
                // The focus coming back from the editor's own look-up is no new selection: what
                // the editor kept when the person selected it stays (the chosen value is judged
                // against it).
                const bool back_from_lookup = f == back_from_lookup_;
                back_from_lookup_ = 0;
                if (!back_from_lookup) ed->TAKESELECTED();
                return Level.Benign;
            }
            if (e == event::Accepted && f == ed->FEQ) {
                // A non-benign answer from TAKEACCEPTED refuses the value: focus returns to the
                // entry and the row stays open.
                if (ed->TAKEACCEPTED() != Level.Benign) {
                    window_->select(ed->FEQ);
                    return Level.Notify;
                }
                // The accepted value goes into the row straight away, so the list shows it.
                if (action_ != NoAction) PUTROW(edit_row_);
                return Level.Benign;
            }
            if (e == event::Accepted && f == ed->lookup_button()) {
                const int rc = ed->TAKELOOKUP();
                // Marks the entry so that the Selected event caused by the select below does not
                // reach TAKESELECTED.
                back_from_lookup_ = ed->FEQ;
                window_->select(ed->FEQ);
                if (rc == Level.Benign) {
                    // The chosen value is handled as if typed: the entry's own checks run on it.
                    ed->DISPLAY();
                    window_->post(event::Accepted, ed->FEQ);
                }
                return Level.Notify;
            }
            // Esc is alerted on every editor by set_alerts; it cancels the whole row.
            if (e == event::AlertKey && window_->keycode() == kov::EscKey) {
                CANCELROW();
                return Level.Notify;
            }
            return Level.Benign;
        }
        if (e == event::Selected && f != 0) {
            // The focus left the row's editors: the row is done. Leaving it forward from its last
            // column (Tab, Enter) goes on to the next new row when CONTINUEINSERT says so.
            const bool forward = f == window_->next_tab_stop(last_editor());
            // Copied because COMPLETEROW clears action_.
            const int action = action_;
            if (!COMPLETEROW()) return Level.Notify;
            // Requires that the completed insert was really kept; an empty insert turned into a
            // cancel does not start another.
            if (forward && action == InsertAction && last_response_ == kov::RequestCompleted &&
                CONTINUEINSERT())
                ASK(InsertAction);
            return Level.Benign;
        }
        return Level.Benign;
    }
    if (e == event::NewSelection && f == list_) update_window();
    if (e == event::Accepted && f != 0) {
        // The comma operator answers Notify whatever ASK returns.
        if (f == InsertControl) return ASK(InsertAction), Level.Notify;
        if (f == ChangeControl) return ASK(ChangeAction), Level.Notify;
        if (f == DeleteControl) return ASK(DeleteAction), Level.Notify;
        if (f == list_) return ASK(ChangeAction), Level.Notify; // a double-click on a row
    }
    if (e == event::AlertKey && f == list_) {
        const kov::KeyCode k = window_->keycode();
        if (k == kov::InsertKey) return ASK(InsertAction), Level.Notify;
        if (k == kov::DeleteKey) return ASK(DeleteAction), Level.Notify;
        // Ctrl+Enter changes the row; a plain Enter is not alerted here.
        if (k == (kov::EnterKey | kov::CtrlPressed)) return ASK(ChangeAction), Level.Notify;
        if (kov::key_base(k) == kov::MouseRight && POPUP) {
            show_menu();
            return Level.Notify;
        }
    }
    return Level.Benign;
}

// Alerts the list keys and the mouse-right popup key, and gives every editor Esc, so that
// take_event receives them as AlertKey events.
void INVOICECLASS::set_alerts() {
    if (!window_) return;
    if (window_->exists(list_)) {
        window_->alert(list_, kov::InsertKey);
        window_->alert(list_, kov::DeleteKey);
        window_->alert(list_, kov::EnterKey | kov::CtrlPressed);
        if (POPUP) window_->alert(list_, kov::MouseRight);
    }
    for (SBRW::EDITENTRYCLASS* e : editors_)
        if (window_->exists(e->FEQ)) window_->alert(e->FEQ, kov::EscKey);
}

void INVOICECLASS::update() {
    // Only during an open edit: the values on screen are copied into the row being edited.
    if (action_ != NoAction && edit_row_) PUTROW(edit_row_);
}

void INVOICECLASS::update_window() {
    if (!window_) return;
    // Each button that exists is disabled while its action is not enabled.
    if (InsertControl && window_->exists(InsertControl)) window_->disable(InsertControl, !INSERTENABLED());
    if (ChangeControl && window_->exists(ChangeControl)) window_->disable(ChangeControl, !CHANGEENABLED());
    if (DeleteControl && window_->exists(DeleteControl)) window_->disable(DeleteControl, !DELETEENABLED());
}

// ---- Saving

int INVOICECLASS::BEFOREPRIMEUPDATE() {
    // The lines are written in the transaction the form opens when it saves; a transaction begun
    // now would hold the files locked for as long as the form stays open.
    return 0;
}

void INVOICECLASS::post_refusal() {
    // While the window is open, the message is put off to a posted event; otherwise it is shown at
    // once.
    if (window_ && window_->is_open())
        window_->post(RefusalEvent);
    else
        show_refusal();
}

void INVOICECLASS::show_refusal() {
    // Each flag and error is cleared before its message is shown, so a second call shows nothing
    // twice.
    if (empty_refused_) {
        empty_refused_ = false;
        kov::MESSAGE(EMPTYMESSAGE, EMPTYCAPTION, kov::MessageIcon::Exclamation);
    }
    if (pending_error_.code) {
        PendingError e = std::move(pending_error_);
        pending_error_ = {};
        // The error is thrown only when the file has an error handler.
        if (child_->errors()) child_->errors()->THROWFILE(e.code, e.file, e.detail);
    }
}

int INVOICECLASS::fail(int code) {
    // The file's error text is attached only when its last error code is the code being reported.
    pending_error_ = {code, child_->name(), child_->ERRORCODE() == code ? child_->ERROR() : std::string()};
    post_refusal();
    return code;
}

// Refuses the save while an open edit fails to complete or while no row has a value. It leaves the
// buffer on the first row that has one.
int INVOICECLASS::SAVEINIT() {
    if (action_ != NoAction && !COMPLETEROW()) return Level.Notify;
    for (int i = 1; i <= RECORDS(); ++i) {
        GETROW(i);
        if (!ISEMPTYROW()) return Level.Benign;
    }
    empty_refused_ = true;
    post_refusal();
    return Level.Notify;
}

int INVOICECLASS::fetch_line(const std::vector<unsigned char>& key_record) {
    // The saved record bytes supply the key values for fetching by order_.
    std::memcpy(child_->buffer(), key_record.data(), key_record.size());
    return child_->TRYFETCH(order_);
}

int INVOICECLASS::highest_line() {
    // What the file holds now: the transaction keeps it so until the save ends, and a number a
    // rolled-back save gave out is free again.
    int highest = 0;
    // Scans every line under the parent and leaves the buffer on whatever record was read last.
    child_->CLEAR();
    link_buffer();
    child_->SET(order_, order_, links_.size());
    while (child_->TRYNEXT() == 0 && same_parent())
        highest = std::max<int>(highest, static_cast<int>(line_.get().number().to_integer()));
    return highest;
}

int INVOICECLASS::remove_row(const Row& row) {
    // A row never written to the file has nothing to delete.
    if (row.on_file.empty()) return 0;
    // on_file.back() is the latest version seen of the line, and its key finds the line on file.
    int e = fetch_line(row.on_file.back());
    if (e == kov::ErrRecordNotFound || e == kov::ErrRecordNotAvailable) return 0; // gone already
    if (e) return fail(e);
    // The line may be deleted only if it still matches one of the versions this editor read or
    // wrote.
    if (std::find(row.on_file.begin(), row.on_file.end(), buffer_bytes()) == row.on_file.end())
        return fail(kov::ErrRecordChanged); // another station changed the line since it was read
    if ((e = child_->TRYDELETE())) return fail(e);
    return 0;
}

int INVOICECLASS::write_row(Row& row, int& next_line) {
    bool update = false;
    // An existing row is updated when the file still holds one of its versions. A loaded row that
    // has vanished is an error; a vanished row that was only ever written here is inserted again.
    if (!row.on_file.empty()) {
        int e = fetch_line(row.on_file.back());
        if (e == 0) {
            if (std::find(row.on_file.begin(), row.on_file.end(), buffer_bytes()) == row.on_file.end())
                return fail(kov::ErrRecordChanged);
            update = true;
        } else if (e != kov::ErrRecordNotFound && e != kov::ErrRecordNotAvailable) {
            return fail(e);
        } else if (row.loaded) {
            return fail(kov::ErrRecordChanged); // another station removed the line
        }
        // Otherwise a save of ours that was rolled back: the line is new again.
    }
    put_row_into_buffer(row);
    link_buffer();
    // Only new lines take a number. Example: with a highest line of 5, the new lines become 6, 7
    // and so on.
    if (!update && line_.bound()) line_.set(kov::Value(static_cast<long long>(next_line++)));
    // A non-zero answer from BEFOREADDINGCHILD stops the save with that code, without calling
    // fail.
    if (int e = BEFOREADDINGCHILD()) return e;
    if (int e = update ? child_->TRYUPDATE() : child_->TRYINSERT()) return fail(e);
    std::vector<unsigned char> written = buffer_bytes();
    if (!update && line_.bound()) {
        // The row keeps the number its line was given (what the row holds is otherwise as
        // typed), so a later save of the same rows (a form kept open after it) updates this line
        // instead of writing it again under another number.
        const kov::Value number = line_.get();
        // The number is copied into the row's own bytes, and the buffer is then set back to the
        // record as written.
        std::memcpy(child_->buffer(), row.record.data(), row.record.size());
        line_.set(number);
        row.record = buffer_bytes();
        std::memcpy(child_->buffer(), written.data(), written.size());
    }
    // The written version is added to the known versions only once.
    if (std::find(row.on_file.begin(), row.on_file.end(), written) == row.on_file.end())
        row.on_file.push_back(std::move(written));
    return 0;
}

int INVOICECLASS::SAVE() {
    ++busy_;
    int rc = 0;
    // Numbered before the removals, so a removed line's number is not given to a new one.
    int next_line = highest_line() + 1;
    for (const Row& r : removed_)
        if ((rc = remove_row(r))) break;
    // The loop stops at the first error, and rows after it are not written.
    for (int i = 1; rc == 0 && i <= RECORDS(); ++i) {
        Row& r = rows_[static_cast<std::size_t>(i - 1)];
        if (r.on_file.empty()) {
            put_row_into_buffer(r);
            // A blank row that was never saved is skipped instead of being written.
            if (ISEMPTYROW()) continue; // a blank new line is not a line
        }
        rc = write_row(r, next_line);
    }
    --busy_;
    return rc;
}

} // namespace SINV
