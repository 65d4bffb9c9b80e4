#include "platform/global/framework/WINDOWMANAGER.h"

#include "platform/global/Globals.h"
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/RELATIONMANAGER.h"
#include "platform/runtime/ControlType.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"

#include <algorithm>
#include <cstring>
#include <utility>

using kov::Window;
namespace event = kov::event;

namespace {

bool history_may_change(const kov::Window& window, int control) {
    // Only what the person could type into: never a read-only, disabled or hidden control, nor
    // one whose bytes take in a field the form has fixed (a group over a read-only key).
    if (!window.visible(control) || !window.enabled(control) || window.control(control).read_only)
        return false;
    // A text takes its characters' bytes; a number is known here by its first byte, which is
    // enough to find it inside a text group.
    auto bytes_of = [](const kov::FieldRef& f) {
        const auto* from = static_cast<const unsigned char*>(f.address());
        const std::size_t n = f.shape().kind == kov::Value::Kind::Text ? f.shape().size : 0;
        return std::pair{from, from + (n ? n : 1)};
    };
    const auto [from, to] = bytes_of(window.use(control));
    for (int other : window.numbers()) {
        if (other == control) continue;
        const kov::FieldRef o = window.use(other);
        if (!o.bound()) continue;
        const auto [o_from, o_to] = bytes_of(o);
        if (o_from >= to || o_to <= from) continue; // no byte in common
        if (window.control(other).read_only || !window.enabled(other)) return false;
    }
    return true;
}

} // namespace

WINDOWMANAGER::WINDOWMANAGER(Window& window, std::string procedure)
    : VCRREQUESTREF(&::VCRREQUEST), window_(window), procedure_(std::move(procedure)) {}

WINDOWMANAGER::~WINDOWMANAGER() = default;

// ---- Life

int WINDOWMANAGER::INIT() {
    killed_ = false;
    ORIGINALREQUEST = REQUEST;
    RESPONSE = 0;
    accepting_all_ = false;
    pending_vcr_ = kov::VcrNone;
    return 0;
}

void WINDOWMANAGER::OPEN() {
    if (window_.is_open()) return;
    window_.open(procedure_);
    OPENED = true;
}

std::int32_t WINDOWMANAGER::RUN() {
    if (INIT() == 0) ASK();
    KILL();
    if (RESPONSE == 0) RESPONSE = kov::RequestCancelled;
    return RESPONSE;
}

void WINDOWMANAGER::ASK() {
    if (!window_.is_open()) return;
    keep_as_read(); // what INIT primed or read is the record as the person found it
    while (window_.accept()) {
        if (TAKEEVENT() == Level.Fatal) window_.close(); // the next accept() closes it
    }
}

int WINDOWMANAGER::KILL() {
    if (killed_) return 0;
    killed_ = true;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        (*it)->kill();
    if (window_.is_open()) {
        window_.close();
        window_.accept(); // finishes the close: the display lets the window go
    }
    return 0;
}

std::int32_t WINDOWMANAGER::RUN(int /*number*/, std::int32_t /*request*/) {
    return kov::RequestCancelled;
}

// ---- Events

int WINDOWMANAGER::EVENT() const {
    return window_.event();
}
int WINDOWMANAGER::FIELD() const {
    return window_.field();
}
kov::KeyCode WINDOWMANAGER::KEYCODE() const {
    return window_.keycode();
}

int WINDOWMANAGER::TAKEEVENT() {
    for (WindowComponent* c : items_)
        c->prepare_event();
    const int e = EVENT();
    if (e == event::CloseWindow && RESPONSE == 0 && !may_discard()) {
        // The close box, Esc or the suite's Exit on a form with unsaved work: the person said No.
        window_.cancel_close();
        return Level.Notify;
    }
    const bool pass_step = accepting_all_ && e == event::Accepted && FIELD() == accept_current_;
    const int focus_before = window_.focus();

    int rc = Level.Benign;
    if (e == event::AlertKey && KEYCODE() == HISTORYKEY && RESTOREHISTORY(FIELD())) {
        rc = Level.Notify;
    } else {
        rc = event::is_field_event(e) ? dispatch_field_event() : TAKEWINDOWEVENT();
        if (rc == Level.Benign) rc = offer_to_components();
    }

    if (pass_step) {
        // A field's own check that stopped (or put the focus elsewhere) ends the OK pass: the
        // person has something to put right first.
        if (rc != Level.Benign || window_.focus() != focus_before)
            end_accept_all();
        else
            continue_accept_all();
    }

    bool reset = false;
    for (WindowComponent* c : items_)
        if (c->reset_required()) reset = true;
    if (reset && window_.is_open()) RESET();
    return rc;
}

int WINDOWMANAGER::dispatch_field_event() {
    int rc = Level.Benign;
    switch (EVENT()) {
    case event::Accepted:
        rc = TAKEACCEPTED();
        break;
    case event::Selected:
        rc = TAKESELECTED();
        break;
    case event::NewSelection:
        rc = TAKENEWSELECTION();
        break;
    case event::Rejected:
        rc = TAKEREJECTED();
        break;
    default:
        break;
    }
    if (rc == Level.Benign) rc = TAKEFIELDEVENT();
    return rc;
}

int WINDOWMANAGER::offer_to_components() {
    for (WindowComponent* c : items_) {
        int rc = c->take_event();
        if (rc != Level.Benign) return rc;
    }
    return Level.Benign;
}

int WINDOWMANAGER::TAKEWINDOWEVENT() {
    switch (EVENT()) {
    case event::OpenWindow:
        if (FIRSTFIELD && window_.exists(FIRSTFIELD)) window_.select(FIRSTFIELD);
        break;
    case event::CloseWindow:
        if (RESPONSE == 0) RESPONSE = kov::RequestCancelled;
        break;
    default:
        break;
    }
    return Level.Benign;
}

int WINDOWMANAGER::TAKEACCEPTED() {
    const int f = FIELD();
    if (f != 0 && f == OKCONTROL) {
        POSTCOMPLETED();
        return Level.Benign;
    }
    for (const CloseButton& b : close_buttons_) {
        if (b.control == f) {
            if (b.response == kov::RequestCancelled && !may_discard()) return Level.Notify;
            end_accept_all();
            SETRESPONSE(b.response);
            return Level.Benign;
        }
    }
    return Level.Benign;
}

int WINDOWMANAGER::TAKESELECTED() {
    return Level.Benign;
}
int WINDOWMANAGER::TAKENEWSELECTION() {
    return Level.Benign;
}
int WINDOWMANAGER::TAKEFIELDEVENT() {
    return Level.Benign;
}

int WINDOWMANAGER::TAKEREJECTED() {
    // The text stays on screen, selected, with the focus, and the person is told what the field
    // takes, so it can be put right.
    if (window_.exists(FIELD())) window_.refuse(FIELD(), window_.refusal(FIELD()));
    return Level.Benign;
}

bool WINDOWMANAGER::may_discard() {
    if (!has_unsaved_changes()) return true;
    return kov::MESSAGE("Discard the changes?", "Unsaved Changes", kov::MessageIcon::Question,
                        kov::BUTTON_YES | kov::BUTTON_NO, kov::BUTTON_NO) == kov::BUTTON_YES;
}

void WINDOWMANAGER::SETRESPONSE(std::int32_t response) {
    RESPONSE = response;
    if (window_.is_open()) window_.post(event::CloseWindow);
}

// ---- Completing the request

void WINDOWMANAGER::POSTCOMPLETED() {
    if (REQUEST == kov::DeleteRecord || REQUEST == kov::ViewRecord) {
        // Nothing typed counts: a delete writes only the removal, a view nothing at all.
        finish_completed();
        return;
    }
    accept_queue_.clear();
    for (int c : window_.numbers()) {
        if (c >= 1000) continue; // toolbar
        if (!kov::takes_typing(window_.type(c))) continue;
        if (!window_.visible(c) || !window_.enabled(c) || window_.control(c).read_only) continue;
        if (!window_.update(c)) {
            // Text the picture cannot take: it stays on screen, the focus goes to it.
            window_.refuse(c, window_.refusal(c));
            pending_vcr_ = kov::VcrNone;
            return;
        }
        accept_queue_.push_back(c);
    }
    accepting_all_ = true;
    continue_accept_all();
}

void WINDOWMANAGER::continue_accept_all() {
    if (!accepting_all_) return;
    if (accept_queue_.empty()) {
        accepting_all_ = false;
        accept_current_ = 0;
        if (!check_required()) {
            pending_vcr_ = kov::VcrNone;
            return;
        }
        finish_completed();
        return;
    }
    accept_current_ = accept_queue_.front();
    accept_queue_.erase(accept_queue_.begin());
    window_.post(event::Accepted, accept_current_);
}

void WINDOWMANAGER::end_accept_all() {
    accepting_all_ = false;
    accept_current_ = 0;
    accept_queue_.clear();
    pending_vcr_ = kov::VcrNone;
}

bool WINDOWMANAGER::check_required() {
    for (int c : window_.numbers()) {
        if (c >= 1000) continue;
        const kov::ControlState& s = window_.control(c);
        if (!s.required || s.read_only || !window_.visible(c) || !window_.enabled(c)) continue;
        if (!kov::takes_typing(s.type) && s.type != kov::ControlType::DropList) continue;
        kov::FieldRef use = window_.use(c);
        if (!use.bound() || use.get().truthy()) continue;
        window_.select(c);
        kov::MESSAGE("A value is required in this field.", "Required", kov::MessageIcon::Exclamation);
        return false;
    }
    return true;
}

void WINDOWMANAGER::finish_completed() {
    const int vcr = pending_vcr_;
    pending_vcr_ = kov::VcrNone;
    // A record the person only looked at is not written again: its stored values stay as they
    // are. A new record is always written (or refused by the form's own checks), and so is the
    // completion of a window without an update file (its TAKECOMPLETED is the window's own act).
    if (!update_file_ || REQUEST != kov::ChangeRecord || has_unsaved_changes()) {
        const int rc = TAKECOMPLETED();
        if (rc != Level.Benign) return; // the window stays open; the error was reported
        keep_as_read();
    }
    if (vcr != kov::VcrNone) {
        move_or_close(vcr, kov::RequestCompleted);
        return;
    }
    SETRESPONSE(kov::RequestCompleted);
}

void WINDOWMANAGER::move_or_close(int vcr, std::int32_t response) {
    for (WindowComponent* c : items_) {
        if (c->take_vcr(vcr)) {
            // On the neighbouring record now, as a change of it.
            if (REQUEST == kov::InsertRecord) REQUEST = kov::ChangeRecord;
            RESET(true);
            keep_as_read();
            return;
        }
    }
    if (VCRREQUESTREF) *VCRREQUESTREF = vcr;
    SETRESPONSE(response);
}

int WINDOWMANAGER::TAKECOMPLETED() {
    if (!update_file_) return REQUEST == kov::ViewRecord ? Level.Notify : Level.Benign;
    int rc = Level.Notify;
    switch (REQUEST) {
    case kov::InsertRecord:
        rc = update_file_->INSERT();
        break;
    case kov::ChangeRecord:
        rc = update_file_->UPDATE();
        break;
    case kov::DeleteRecord:
        if (!CONFIRMDELETE()) return Level.Cancel;
        rc = update_relation_ ? update_relation_->DELETE() : update_file_->DELETE();
        break;
    default:
        return Level.Notify; // view and select write nothing
    }
    if (rc == 0 && REQUEST != kov::DeleteRecord) SAVEHISTORY();
    return rc;
}

bool WINDOWMANAGER::CONFIRMDELETE() {
    return kov::MESSAGE("Are you sure you want to delete this record?", "Confirm Delete",
                        kov::MessageIcon::Question, kov::BUTTON_YES | kov::BUTTON_NO,
                        kov::BUTTON_NO) == kov::BUTTON_YES;
}

void WINDOWMANAGER::TAKEVCR(int vcr) {
    if (REQUEST == kov::ViewRecord || REQUEST == kov::DeleteRecord || !update_file_) {
        // Nothing to save first.
        move_or_close(vcr, update_file_ ? kov::RequestCancelled : kov::RequestCompleted);
        return;
    }
    pending_vcr_ = vcr;
    POSTCOMPLETED();
}

int WINDOWMANAGER::PRIMEUPDATE() {
    if (REQUEST == kov::InsertRecord) {
        if (update_file_) update_file_->CLEAR();
        PRIMEFIELDS();
    }
    return Level.Benign;
}

bool WINDOWMANAGER::has_unsaved_changes() const {
    if (!update_file_ || REQUEST == kov::ViewRecord || REQUEST == kov::DeleteRecord) return false;
    for (const WindowComponent* c : items_)
        if (c->has_unsaved_changes()) return true;
    return record_changed();
}

bool WINDOWMANAGER::record_changed() const {
    const FILEMANAGER* file = update_file_ ? update_file_ : watched_file_;
    if (!file) return false;
    const auto* record = static_cast<const unsigned char*>(file->buffer());
    const std::size_t size = file->declaration().record_size;
    if (!record) return false;
    if (window_.is_open()) {
        // Text typed into a field of the record that the field has not taken yet.
        for (int c : window_.numbers()) {
            const kov::ControlState& s = window_.control(c);
            if (!s.changed || !kov::takes_typing(s.type)) continue;
            const auto* at = static_cast<const unsigned char*>(window_.use(c).address());
            if (at && at >= record && at < record + size) return true;
        }
    }
    return as_read_.size() == size && std::memcmp(as_read_.data(), record, size) != 0;
}

void WINDOWMANAGER::keep_as_read() {
    const FILEMANAGER* file = update_file_ ? update_file_ : watched_file_;
    if (file && file->buffer()) {
        const auto* record = static_cast<const unsigned char*>(file->buffer());
        as_read_.assign(record, record + file->declaration().record_size);
    }
    for (WindowComponent* c : items_)
        c->mark_saved();
}

// ---- Screen and buffers

void WINDOWMANAGER::RESET(bool force) {
    for (WindowComponent* c : items_)
        c->reset(force);
    if (window_.is_open()) window_.display();
    for (WindowComponent* c : items_)
        c->update_window();
}

void WINDOWMANAGER::UPDATE() {
    if (window_.is_open()) window_.update();
    for (WindowComponent* c : items_)
        c->update();
}

void WINDOWMANAGER::SETALERTS() {
    for (const HistoryField& h : history_fields_)
        if (window_.exists(h.control)) window_.alert(h.control, HISTORYKEY);
    for (WindowComponent* c : items_)
        c->set_alerts();
}

// ---- Registration

void WINDOWMANAGER::ADDITEM(WindowComponent& component) {
    if (std::find(items_.begin(), items_.end(), &component) != items_.end()) return;
    items_.push_back(&component);
    component.attach(*this);
}

void WINDOWMANAGER::ADDITEM(int control, std::int32_t response) {
    close_buttons_.push_back({control, response});
    // Closing never waits for the focused field's check (a refused value cannot keep the
    // person in the window); changed work is asked about instead (may_discard).
    if (window_.exists(control)) window_.control(control).skips_field_check = true;
    if (response == kov::RequestCancelled && CANCELCONTROL == 0) CANCELCONTROL = control;
}

void WINDOWMANAGER::WATCHFILE(FILEMANAGER& file) {
    watched_file_ = &file;
}

void WINDOWMANAGER::ADDUPDATEFILE(FILEMANAGER& file) {
    update_file_ = &file;
    update_relation_ = nullptr;
}

void WINDOWMANAGER::ADDUPDATEFILE(RELATIONMANAGER& relation) {
    update_file_ = &relation.file();
    update_relation_ = &relation;
}

void WINDOWMANAGER::add_history_file(void* record, void* history, std::size_t size) {
    history_record_ = static_cast<unsigned char*>(record);
    history_copy_ = static_cast<unsigned char*>(history);
    history_size_ = size;
}

void WINDOWMANAGER::ADDHISTORYFIELD(int control, int number) {
    history_fields_.push_back({control, number});
}

void WINDOWMANAGER::SAVEHISTORY() {
    if (history_record_ && history_copy_) std::memcpy(history_copy_, history_record_, history_size_);
}

bool WINDOWMANAGER::RESTOREHISTORY(int control) {
    if (!history_record_ || !window_.exists(control)) return false;
    auto h = std::find_if(history_fields_.begin(), history_fields_.end(),
                          [control](const HistoryField& f) { return f.control == control; });
    if (h == history_fields_.end()) return false;
    kov::FieldRef use = window_.use(control);
    const auto* at = static_cast<const unsigned char*>(use.address());
    if (!at || at < history_record_ || at >= history_record_ + history_size_) return false;
    if (!history_may_change(window_, control)) return false;
    // Read the field through its own type from the saved copy: lay the copy over the buffer for
    // one read, then put the buffer back and store the value into the one field.
    std::vector<unsigned char> now(history_record_, history_record_ + history_size_);
    std::memcpy(history_record_, history_copy_, history_size_);
    kov::Value old = use.get();
    std::memcpy(history_record_, now.data(), history_size_);
    use.set(old);
    window_.display(control);
    return true;
}
