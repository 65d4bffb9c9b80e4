// What a person's input does to the window: focus moves, typed texts, clicks, row and tab
// choices. Each input may queue events; an input that must wait for the procedure's answer to
// one of them (the old control's Accepted) is deferred, and dropped if the procedure moves the
// focus itself meanwhile.
#include "platform/runtime/Window.h"

#include "platform/runtime/Str.h"
#include "platform/runtime/Win1252.h"
#include "platform/runtime/WindowPicture.h"

#include <algorithm>

namespace kov {

namespace {
// The most characters a typed text may have: a text picture's width, a text field's size.
std::size_t max_length(const ControlState& s, const FieldRef& use) {
    // An optional leading '@' is skipped; then an 's' or 'S' followed by digits gives the width.
    // So "@s20" yields 20, while "@S" or "@s0" give 0 and fall through to the field's size.
    std::string_view p = s.picture;
    if (!p.empty() && p.front() == '@') p.remove_prefix(1);
    if (!p.empty() && (p.front() == 's' || p.front() == 'S')) {
        std::size_t n = 0;
        for (char c : p.substr(1)) {
            if (c < '0' || c > '9') break;
            n = n * 10 + static_cast<std::size_t>(c - '0');
        }
        if (n > 0) return n;
    }
    // Next comes the size of a bound text field. With neither limit, npos is returned, and since
    // apply cuts only texts longer than this, nothing is cut.
    if (use.bound() && use.shape().kind == Value::Kind::Text && use.shape().size > 0) return use.shape().size;
    return std::string::npos;
}
} // namespace

// ---- Focus

int Window::tab_stop(int from, int direction) const {
    // Stops are gathered in slot order. Controls numbered 1000 or above, skipped controls and
    // controls that cannot take the focus are left out.
    std::vector<int> order;
    for (const Slot& s : slots_) {
        const ControlState& c = s.state;
        if (c.number >= 1000 || c.skip || !can_focus(c.number)) continue;
        if (c.type == ControlType::Radio) {
            // An option group is one stop: its chosen radio, or its first when none is chosen.
            bool any_checked = false;
            int first = 0;
            // Each radio rescans every slot for siblings under the same parent, so building the
            // order grows with the square of the radio count.
            for (const Slot& r : slots_)
                if (r.state.type == ControlType::Radio && r.state.parent == c.parent &&
                    can_focus(r.state.number)) {
                    if (!first) first = r.state.number;
                    any_checked = any_checked || r.state.checked;
                }
            // A radio that is not its group's stop is still kept when it is `from` itself. That
            // way a focus sitting on an unchecked radio finds its place in the order and can step
            // off it.
            if (any_checked ? !c.checked : c.number != first) {
                if (c.number != from) continue;
            }
        }
        order.push_back(c.number);
    }
    // With no stop at all the result is 0, and set_focus then queues nothing.
    if (order.empty()) return 0;
    auto pos = std::find(order.begin(), order.end(), from);
    // The fallback compares control numbers. With stops {3, 5, 9}, from 6 gives 9 forward and 5
    // backward; from 10 forward wraps to 3.
    if (pos == order.end()) {
        // Not a stop itself (hidden, or 0): the nearest stop after (before) it in declaration order.
        if (direction > 0) {
            for (int n : order)
                if (n > from) return n;
            return order.front();
        }
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            if (*it < from) return *it;
        return order.back();
    }
    std::ptrdiff_t i = pos - order.begin();
    std::ptrdiff_t n = static_cast<std::ptrdiff_t>(order.size());
    // The double modulo keeps a negative step in range. With 4 stops at i = 0 and direction -1,
    // ((-1 % 4) + 4) % 4 = 3, the last stop.
    return order[static_cast<std::size_t>(((i + direction) % n + n) % n)];
}

int Window::next_tab_stop(int from) const {
    return tab_stop(from, +1);
}
int Window::previous_tab_stop(int from) const {
    return tab_stop(from, -1);
}

// This moves the focus without checking the old control. Callers that must take its text first go
// through move_focus.
void Window::set_focus(int to) {
    focus_ = to;
    if (to) enqueue(event::Selected, to);
}

// A zero or unfocusable target is replaced by the next stop after it. The counters record that a
// handler moved the focus, and any pending initial focus is cancelled.
void Window::select(int control) {
    int to = control;
    if (to == 0 || !can_focus(to)) to = next_tab_stop(to);
    set_focus(to);
    ++selects_;
    selected_in_handler_ = true;
    initial_focus_pending_ = false;
}

// This runs only while the window is open. A focus that can still be held is kept; Selected is
// queued only when the next stop actually differs.
void Window::normalise_focus() {
    if (!open_) return;
    if (focus_ != 0 && can_focus(focus_)) return;
    int to = next_tab_stop(focus_);
    if (to != focus_) set_focus(to);
}

// False is returned only when a changed text fails take_value; Rejected is then queued and the
// focus must stay. Otherwise the result is true, and accepted is set for a stored change or an
// always_accept control, with Accepted queued for it.
bool Window::leave_focus(bool& accepted) {
    accepted = false;
    if (focus_ == 0 || !exists(focus_)) return true;
    Slot& s = control_ref(focus_);
    if (!takes_typing(s.state.type)) return true;
    if (s.state.changed) {
        if (!take_value(s)) {
            enqueue(event::Rejected, focus_);
            return false;
        }
        accepted = true;
    } else if (s.state.always_accept) {
        accepted = true;
    }
    if (accepted) enqueue(event::Accepted, focus_);
    return true;
}

// The items are inserted at the front, so they run before inputs the display queued later, in
// their own order.
void Window::defer_front(std::vector<Pending> items) {
    deferred_.insert(deferred_.begin(), items.begin(), items.end());
}

void Window::move_focus(int to, std::vector<Pending> then, bool settled) {
    bool accepted = false;
    // A settled move skips leave_focus, because its old control was already checked before the
    // move was deferred.
    if (!settled && !leave_focus(accepted)) {
        deferred_.clear(); // the text stays on screen with the focus; the rest of the input is moot
        return;
    }
    // Marking the follow-ups settled stops their replay from checking the same control again.
    for (Pending& p : then)
        p.settled = true;
    if (accepted) {
        // The old control's Accepted runs first; the focus follows unless its handler moves it.
        std::vector<Pending> rest;
        // For example, Tab from a changed entry 3 to stop 5 queues Accepted for 3. It then defers
        // a settled Focus 5 ahead of the rest of the input.
        if (to) rest.push_back(Pending{WindowInput::focus(to), true});
        rest.insert(rest.end(), then.begin(), then.end());
        defer_front(std::move(rest));
        return;
    }
    // With no Accepted to wait for, the focus moves at once and the rest goes straight to the
    // front of the queue.
    if (to && to != focus_) set_focus(to);
    defer_front(std::move(then));
}

// ---- Inputs

void Window::apply(const Pending& p) {
    const WindowInput& in = p.input;
    int target = in.control ? in.control : focus_;
    // Window-wide kinds apply even without a target; every other input aimed at a missing control
    // is dropped.
    if (in.kind != WindowInput::Kind::Key && in.kind != WindowInput::Kind::Close &&
        in.kind != WindowInput::Kind::Maximize && in.kind != WindowInput::Kind::Restore &&
        in.kind != WindowInput::Kind::Move && in.kind != WindowInput::Kind::Toolbar && !exists(target))
        return;
    switch (in.kind) {
    case WindowInput::Kind::Key:
        // A key aimed at another focusable control first moves the focus there. It then replays
        // itself with control 0, so it lands on the new focus.
        if (in.control && in.control != focus_ && can_focus(in.control)) {
            WindowInput rest = in;
            rest.control = 0;
            move_focus(in.control, {Pending{rest}}, p.settled);
            return;
        }
        if (is_mouse_key(in.key)) {
            last_mouse_x_ = in.x;
            last_mouse_y_ = in.y;
        }
        apply_key(in.key, target, in.x, in.y);
        return;
    case WindowInput::Kind::Text: {
        if (!takes_typing(type(target)) || !can_focus(target)) return;
        // Typing into another control first moves the focus, then comes back as the same input
        // once the focus is there.
        if (target != focus_) {
            move_focus(target, {Pending{in}}, p.settled);
            return;
        }
        Slot& s = control_ref(target);
        if (s.state.read_only) return;
        bool fits = true;
        std::string text = from_utf8(in.text, &fits);
        if (!fits) return; // a character outside Windows-1252 never enters a record
        // Upper-casing happens before the cut. With picture "@s5", typed "abcdefg" is stored as
        // "abcde".
        if (s.state.upper) text = upper(text);
        std::size_t most = max_length(s.state, s.use);
        if (text.size() > most) text.resize(most);
        const bool differs = text != s.state.text;
        s.state.text = std::move(text);
        // changed is set even for an unchanged text, so leaving still runs take_value; only
        // NewSelection needs a real difference.
        s.state.changed = true;
        // An immediate entry (a browse's locator) reports each change as it is typed.
        if (differs && s.state.immediate) enqueue(event::NewSelection, target);
        return;
    }
    case WindowInput::Kind::Focus:
        if (target == focus_ || !can_focus(target)) return;
        // A settled Focus had its old control checked already, so it moves directly.
        if (p.settled)
            set_focus(target);
        else
            move_focus(target, {}, false);
        return;
    case WindowInput::Kind::Click: {
        if (!visible(target) || !enabled(target)) return;
        last_mouse_x_ = in.x;
        last_mouse_y_ = in.y;
        KeyCode mouse = in.key ? in.key : MouseLeft;
        bool focusable = takes_focus(type(target));
        // Controls marked skips_field_check, and Enter's default-button press (press_only), act
        // without first leaving the focused entry.
        bool unchecked = control_ref(target).state.skips_field_check;
        if (focusable && target != focus_ && !p.press_only && !unchecked) {
            move_focus(target, {Pending{in}}, p.settled);
            return;
        }
        ControlState& s = control(target);
        // An alerted mouse key goes to the procedure as an AlertKey event built here, so it can
        // carry the position, row, column and zone.
        if (s.alerted(mouse) || window_alerted(mouse)) {
            EventRecord e;
            e.number = event::AlertKey;
            e.control = target;
            e.key = mouse;
            e.mouse_x = in.x;
            e.mouse_y = in.y;
            e.row = in.row;
            e.column = in.column;
            if (s.type == ControlType::List && in.column == 0) {
                // Which column the press fell in, and whether on its right border (resize zone).
                int x = in.x - s.at.x, left = 0, c = 0;
                // For example, with columns 40 and 30 wide, a press 41 units into the list matches
                // column 1 inside its right border. It stays there if column 1 is resizable (zone
                // 1); otherwise the loop goes on and column 2 claims it with zone 0.
                for (const ListColumn& col : s.format.columns) {
                    ++c;
                    int right = left + col.width;
                    if (col.width > 0 && x >= left && x < right + 2) {
                        e.column = c;
                        e.zone = (col.resizable && x >= right - 2) ? 1 : 0;
                        if (x < right - 2 || e.zone) break;
                    }
                    left = right;
                }
            }
            events_.push_back(e);
            return;
        }
        switch (s.type) {
        case ControlType::Button:
            press_button(target);
            break;
        case ControlType::Check:
            toggle_check(target);
            break;
        case ControlType::Radio:
            choose_radio(target);
            break;
        case ControlType::List:
        case ControlType::DropList:
        case ControlType::Combo:
        case ControlType::DropCombo:
            // Only a press on a row (row > 0) picks it.
            if (in.row > 0) pick_row(target, in.row, mouse);
            break;
        default:
            break;
        }
        return;
    }
    case WindowInput::Kind::PickRow:
        if (!visible(target) || !enabled(target)) return;
        if (target != focus_ && can_focus(target)) {
            move_focus(target, {Pending{in}}, p.settled);
            return;
        }
        pick_row(target, in.row, in.key);
        return;
    case WindowInput::Kind::SelectTab:
        // choose_tab itself ignores tabs out of range and the tab already shown.
        if (type(target) == ControlType::Sheet && enabled(target)) choose_tab(target, in.row);
        return;
    case WindowInput::Kind::Scroll: {
        int e = 0;
        switch (in.key) {
        case PgUpKey:
            e = event::PageUp;
            break;
        case PgDnKey:
            e = event::PageDown;
            break;
        case UpKey:
            e = event::ScrollUp;
            break;
        case DownKey:
            e = event::ScrollDown;
            break;
        case CtrlHome:
            e = event::ScrollTop;
            break;
        case CtrlEnd:
            e = event::ScrollBottom;
            break;
        case 0: // the thumb was dragged to y (0..100)
            last_mouse_y_ = std::clamp(in.y, 0, 100);
            e = event::ScrollDrag;
            break;
        default:
            break;
        }
        // Keys other than those listed queue nothing.
        if (e) enqueue(e, target);
        return;
    }
    case WindowInput::Kind::ColumnWidth:
        set_column_width(target, in.column, in.x);
        return;
    case WindowInput::Kind::Drop:
        // The dropped text is stored before the Drop event is queued.
        drop_text_ = in.text;
        enqueue(event::Drop, target);
        return;
    case WindowInput::Kind::Close:
        enqueue(event::CloseWindow, 0);
        return;
    case WindowInput::Kind::Toolbar:
        enqueue(event::Toolbar, 0, in.key);
        return;
    case WindowInput::Kind::Maximize: {
        // A second Maximize only reports Sized. A width or height of 0 keeps the previous
        // maximised size.
        const bool was = placement_.maximized;
        placement_.maximized = true;
        if (in.width > 0 && in.height > 0) maximized_size_ = {in.width, in.height};
        fit_controls();
        enqueue(was ? event::Sized : event::Maximized, 0);
        return;
    }
    case WindowInput::Kind::Restore:
        if (!placement_.maximized) return;
        placement_.maximized = false;
        fit_controls();
        enqueue(event::Restored, 0);
        return;
    case WindowInput::Kind::Move: {
        // Only a change of width or height refits the controls and counts as Sized; a move alone
        // counts as Moved.
        bool sized = in.width != placement_.width || in.height != placement_.height;
        placement_.x = in.x;
        placement_.y = in.y;
        placement_.width = in.width;
        placement_.height = in.height;
        if (sized) fit_controls();
        enqueue(sized ? event::Sized : event::Moved, 0);
        return;
    }
    }
}

// A press is only its Accepted event, left for the procedure to handle.
void Window::press_button(int button) {
    enqueue(event::Accepted, button);
}

void Window::toggle_check(int check) {
    Slot& s = control_ref(check);
    if (s.state.read_only) return;
    s.state.checked = !s.state.checked;
    // A bound check writes its true_value or false_value to its field.
    if (s.use.bound()) s.use.set(Value(s.state.checked ? s.state.true_value : s.state.false_value));
    enqueue(event::Accepted, check);
}

void Window::choose_radio(int radio) {
    Slot& r = control_ref(radio);
    int option = r.state.parent;
    // A radio outside an Option group just checks itself and reports Accepted on itself.
    if (option == 0 || type(option) != ControlType::Option) {
        r.state.checked = true;
        enqueue(event::Accepted, radio);
        return;
    }
    Slot& o = control_ref(option);
    if (o.state.read_only) return;
    // changed is read before the loop rewrites the checked flags.
    bool changed = !r.state.checked;
    // Every radio of the group is set, so only the chosen one ends up checked.
    for (Slot& s : slots_)
        if (s.state.type == ControlType::Radio && s.state.parent == option)
            s.state.checked = s.state.number == radio;
    if (o.use.bound()) o.use.set(Value(r.state.value));
    if (changed) enqueue(event::NewSelection, option);
    enqueue(event::Accepted, option);
}

void Window::pick_row(int control, int row, KeyCode key) {
    Slot& s = control_ref(control);
    int rows = row_count(control);
    // Rows outside 1..row_count are ignored, so picking in an empty list does nothing.
    if (row < 1 || row > rows) return;
    if (s.state.type == ControlType::List) {
        bool changed = s.state.selection != row;
        s.state.selection = row;
        if (changed) enqueue(event::NewSelection, control);
        // A plain list only moves its selection. A double press is alerted as AlertKey with the
        // row attached, or else it accepts the list.
        if (key & DoublePress) {
            if (s.state.alerted(key) || window_alerted(key)) {
                enqueue(event::AlertKey, control, key);
                events_.back().row = row;
            } else {
                enqueue(event::Accepted, control);
            }
        }
        return;
    }
    if (s.state.read_only) return;
    // A drop list or combo takes the row's first column, deformatted by the picture when bound. A
    // failed deformat or store drops the pick with no event.
    std::string choice = list_field(control, row, 1).text();
    if (s.use.bound()) {
        ScreenValue v = screen_deformat(choice, s.state.picture);
        if (!v.ok || !store_typed(s.use, v.value)) return;
        show_value(s);
    } else {
        s.state.text = choice;
    }
    // changed is cleared because the value is already stored, so leaving the control will not take
    // it again.
    s.state.changed = false;
    s.state.selection = row;
    enqueue(event::NewSelection, control);
    enqueue(event::Accepted, control);
}

void Window::choose_tab(int sheet, int tab) {
    int tabs = 0;
    for (const Slot& s : slots_)
        if (s.state.type == ControlType::Tab && s.state.parent == sheet) ++tabs;
    ControlState& s = control(sheet);
    // Tabs are numbered from 1 up to the count of the sheet's Tab children.
    if (tab < 1 || tab > tabs || tab == s.tab) return;
    // TabChanging is queued before the tab actually changes; NewSelection follows the change.
    enqueue(event::TabChanging, sheet);
    set_tab(sheet, tab);
    enqueue(event::NewSelection, sheet);
}

std::vector<int> Window::access_key_targets(char c) const {
    std::vector<int> out;
    for (const Slot& s : slots_) {
        const ControlState& st = s.state;
        // Claimants are the visible, enabled controls below 1000 whose text marks c, in slot
        // order.
        if (st.number >= 1000 || !visible(st.number) || !enabled(st.number)) continue;
        if (access_character(st.text.data(), st.text.size()) == c) out.push_back(st.number);
    }
    return out;
}

bool Window::holds_focus(int control) const {
    switch (type(control)) {
    case ControlType::Prompt:
        // A prompt holds the focus when the focus is on the stop that follows it.
        return focus_ != 0 && focus_ == next_tab_stop(control);
    case ControlType::Tab: {
        // A tab holds the focus while its sheet shows it and the focus is on its page.
        const ControlState& tab = control_ref(control).state;
        // A tab holds the focus only while its sheet shows it.
        if (!tab.parent || control_ref(tab.parent).state.tab != tab.tab) return false;
        return focus_ != 0 && exists(focus_) && (focus_ == control || lies_on(focus_, control));
    }
    default:
        return focus_ == control;
    }
}

bool Window::lies_on(int control, int ancestor) const {
    // The walk up the parents stops at 0 or at a parent that does not exist.
    for (int p = control_ref(control).state.parent; p != 0 && exists(p); p = control_ref(p).state.parent)
        if (p == ancestor) return true;
    return false;
}

int Window::next_access_target(const std::vector<int>& claimants) const {
    // The claimants cycle. With {4, 7, 9}, holding 7 gives 9, holding 9 wraps to 4, and holding
    // none gives 4.
    for (std::size_t i = 0; i < claimants.size(); ++i)
        if (holds_focus(claimants[i])) return claimants[(i + 1) % claimants.size()];
    return claimants.front();
}

void Window::reach_access_target(int to) {
    switch (type(to)) {
    case ControlType::Prompt:
        // A prompt passes the focus to the stop after it, checking the old control first.
        if (int next = next_tab_stop(to)) move_focus(next, {}, false);
        return;
    case ControlType::Tab: {
        // The tab is shown and the focus goes to the first control of its page that takes it.
        const ControlState& tab = control(to);
        choose_tab(tab.parent, tab.tab);
        // The first control in slot order on the page that can take the focus gets it. A page with
        // none leaves the focus where it was.
        for (const Slot& s : slots_) {
            if (lies_on(s.state.number, to) && can_focus(s.state.number)) {
                move_focus(s.state.number, {}, false);
                return;
            }
        }
        return;
    }
    default:
        if (can_focus(to)) move_focus(to, {}, false);
        return;
    }
}

} // namespace kov
