// The window's life, its controls' numbering and properties, and the accept loop. Input
// handling is in WindowInputs.cpp and WindowKeys.cpp, screen values in WindowValues.cpp.
#include "platform/runtime/Window.h"

#include "platform/runtime/LabelText.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/WindowMetrics.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kov {

namespace {
// The thread's open windows, newest last. open() pushes, and finish_close() removes the window
// wherever it stands.
thread_local std::vector<Window*> thread_windows;
thread_local std::string failed_procedure; // see take_failed_procedure()

// Idle answers a display may give a window without a timer before the window gives up on it.
constexpr int idle_limit = 1000;
} // namespace

Window* current_window() {
    return thread_windows.empty() ? nullptr : thread_windows.back();
}

std::string take_failed_procedure() {
    return std::exchange(failed_procedure, std::string());
}

void close_thread_windows() {
    // Each finish_close() removes the window it closes from thread_windows, so the loop ends.
    while (!thread_windows.empty())
        thread_windows.back()->finish_close();
}

Window::Window(const WindowDecl& declaration)
    : decl_(declaration), caption_(declaration.caption), font_(declaration.font), timer_(declaration.timer) {
    placement_ = {decl_.at.x, decl_.at.y, decl_.at.width, decl_.at.height, false};
    // Own controls are numbered 1, 2, 3 in declaration order. A toolbar control gets its twin's
    // number plus 1000, and only a twin declared earlier is found. Otherwise it counts up from
    // 1501: a twin numbered 3 gives 1003, and the first loose toolbar control gets 1501.
    int next = 0;
    int loose_toolbar = 1500;
    for (const ControlDecl& d : decl_.controls) {
        Slot slot;
        ControlState& s = slot.state;
        if (!d.in_toolbar) {
            s.number = ++next;
        } else {
            auto twin = by_id_.find(d.twin);
            s.number = twin != by_id_.end() ? twin->second + 1000 : ++loose_toolbar;
        }
        // Checked before the control is added to any map, so an empty or repeated id throws with
        // the maps unchanged for that control.
        if (d.id.empty() || by_id_.count(d.id))
            throw std::invalid_argument("window " + decl_.name + ": control id \"" + d.id +
                                        "\" is missing or used twice");
        s.type = d.type;
        s.id = d.id;
        s.at = d.at;
        s.text = d.text;
        s.picture = d.picture;
        s.tip = d.tip;
        s.icon = d.icon;
        s.font = d.font;
        s.text_colour = d.text_colour;
        s.background = d.background;
        s.hidden = d.hidden;
        s.disabled = d.disabled;
        s.read_only = d.read_only;
        s.password = d.password;
        s.required = d.required;
        s.upper = d.upper;
        s.single_line = d.single_line;
        s.is_default = d.is_default;
        s.skip = d.skip;
        s.immediate = d.immediate;
        s.always_accept = d.always_accept;
        s.true_value = d.true_value;
        s.false_value = d.false_value;
        // A radio's value when the declaration gives none: its label as it reads.
        s.value = d.type == ControlType::Radio && d.value.empty() ? label_text(d.text) : d.value;
        s.choices = d.choices;
        s.range_low = d.range_low;
        s.range_high = d.range_high;
        s.step = d.step;
        s.format = d.format;
        // A sheet starts on its first tab.
        if (d.type == ControlType::Sheet) s.tab = 1;
        by_id_[d.id] = s.number;
        // by_number_ holds the index into slots_, which equals the index into decl_.controls; the
        // parent pass and fit_controls rely on that.
        by_number_[s.number] = slots_.size();
        slots_.push_back(std::move(slot));
    }
    // Parents, and each tab's place in its sheet.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const ControlDecl& d = decl_.controls[i];
        if (d.parent.empty()) continue;
        auto p = by_id_.find(d.parent);
        if (p == by_id_.end())
            throw std::invalid_argument("window " + decl_.name + ": control " + d.id + " is in unknown " +
                                        d.parent);
        slots_[i].state.parent = p->second;
        if (d.type == ControlType::Tab) {
            int position = 0;
            // A tab's position counts the tabs of the same sheet declared up to and including it,
            // so the third tab gets 3. visible() compares this position with the sheet's tab.
            for (std::size_t j = 0; j <= i; ++j)
                if (slots_[j].state.type == ControlType::Tab && slots_[j].state.parent == p->second)
                    ++position;
            slots_[i].state.tab = position;
        }
    }
}

Window::~Window() {
    if (!open_) return;
    // Closed by an error on its way out: the innermost such window names the procedure it ended.
    if (std::uncaught_exceptions() > 0 && failed_procedure.empty())
        failed_procedure = procedure_.empty() ? decl_.name : procedure_;
    finish_close();
}

// ---- Binding

void Window::bind(std::string_view id, const FieldRef& use) {
    bind(number(id), use);
}
void Window::bind(int control, const FieldRef& use) {
    control_ref(control).use = use;
    // Before open(), nothing is shown here, because open() shows every slot's value.
    if (open_) show_value(control_ref(control));
}
bool Window::bind_named(std::string_view id, const FieldRef& use) {
    const int control = number(id);
    // The name is checked first because bind(int) would throw on 0, since no control has that
    // number.
    if (control != 0) bind(control, use);
    return control != 0;
}
void Window::bind_rows(std::string_view id, const ListSource* rows) {
    bind_rows(number(id), rows);
}
void Window::bind_rows(int control, const ListSource* rows) {
    control_ref(control).source = rows;
}
FieldRef Window::use(int control) const {
    return control_ref(control).use;
}
const ListSource* Window::rows(int control) const {
    return control_ref(control).source;
}

// ---- Life

void Window::open(std::string_view procedure) {
    if (open_) return;
    // The lock is taken before anything else and released last in finish_close().
    hold_ = std::make_unique<ProcedureLock::Hold>();
    procedure_ = std::string(procedure);
    thread_ = THREAD();
    open_ = true;
    closing_ = false;
    close_cancelled_ = false;
    // Clearing the stale event keeps accept() from acting on a CloseWindow left from the last time
    // the window was open.
    current_ = EventRecord{}; // a window opened again starts afresh
    focus_ = 0;
    {
        std::lock_guard<std::mutex> g(input_mutex_);
        inputs_.clear();
    }
    thread_windows.push_back(this);
    for (Slot& s : slots_)
        show_value(s);
    // Initial focus waits until accept() has handed out this OpenWindow event, so the procedure's
    // handler can select a control first.
    enqueue(event::OpenWindow, 0);
    initial_focus_pending_ = true;
    last_snapshot_ = snapshot();
    current_display().open_window(*this, last_snapshot_);
}

void Window::close() {
    // This only flags the window; the next accept() does the closing.
    if (open_) closing_ = true;
}

void Window::cancel_close() {
    close_cancelled_ = true;
    ++close_refusals_;
}

void Window::finish_close() {
    // The destructor, accept() and close_thread_windows() may all reach this; a second call does
    // nothing.
    if (!open_) return;
    open_ = false;
    closing_ = false;
    auto it = std::find(thread_windows.begin(), thread_windows.end(), this);
    // The window is erased rather than popped, since a thread's windows need not close newest
    // first.
    if (it != thread_windows.end()) thread_windows.erase(it);
    // The snapshot is taken before the queues are cleared, so last_snapshot() shows the window as
    // it closed.
    last_snapshot_ = snapshot();
    events_.clear();
    deferred_.clear();
    pressed_.clear();
    current_display().close_window(*this, last_snapshot_);
    hold_.reset();
}

bool Window::accept() {
    if (!open_) return false;
    // A window reaching accept() means the earlier error was caught, so its procedure name no
    // longer applies.
    failed_procedure.clear(); // an error that closed a window before this was handled
    // The window closes when close() was called, or when the last event answered was CloseWindow
    // and no cancel_close() came while it was handled.
    if (closing_ || (current_.number == event::CloseWindow && !close_cancelled_)) {
        finish_close();
        return false;
    }
    // A cancel covers only the CloseWindow just handled.
    close_cancelled_ = false;
    if (selected_in_handler_) {
        // The handler put the focus somewhere on purpose: what the person did next on the old
        // control (the click or the key that led here) no longer applies.
        deferred_.clear();
        selected_in_handler_ = false;
    }
    if (initial_focus_pending_ && current_.number == event::OpenWindow) {
        initial_focus_pending_ = false;
        if (focus_ == 0) {
            int first = next_tab_stop(0);
            if (first) set_focus(first);
        }
    }
    // Priority order: queued events, then deferred steps, then pressed keys and inputs, then what
    // the display pushed. Each apply() may queue events, and the loop returns to pick them up
    // first.
    for (;;) {
        if (!events_.empty()) {
            current_ = events_.front();
            events_.pop_front();
            return true;
        }
        if (!deferred_.empty()) {
            Pending p = deferred_.front();
            deferred_.pop_front();
            apply(p);
            continue;
        }
        if (!pressed_.empty()) {
            WindowInput in = std::move(pressed_.front());
            pressed_.pop_front();
            if (in.kind == WindowInput::Kind::Key) {
                // A pressed key has no position of its own, so it takes the last known mouse
                // position.
                in.x = last_mouse_x_;
                in.y = last_mouse_y_;
            }
            apply(Pending{std::move(in)});
            continue;
        }
        std::optional<WindowInput> input;
        {
            // The mutex is held only to pop. apply() runs unlocked so the display thread can keep
            // pushing.
            std::lock_guard<std::mutex> g(input_mutex_);
            if (!inputs_.empty()) {
                input = std::move(inputs_.front());
                inputs_.pop_front();
            }
        }
        if (input) {
            apply(Pending{std::move(*input)});
            continue;
        }
        normalise_focus();
        // normalise_focus() may queue events, which are handed out before waiting.
        if (!events_.empty()) continue;

        // Before waiting, the screen takes in variables changed since, and the display gets a
        // fresh snapshot.
        refresh_from_variables();
        last_snapshot_ = snapshot();
        Display& d = current_display();
        d.update_window(*this, last_snapshot_);
        WaitResult r;
        {
            // The procedure lock is released only for the wait, so other procedure threads can run
            // meanwhile.
            ProcedureLock::Release waiting;
            r = d.wait_for_input(*this, timer_);
        }
        if (r == WaitResult::Closed) {
            finish_close();
            return false;
        }
        // With a timer, an idle answer becomes a Timer event and resets the count. Without one,
        // the count grows with each idle answer, and past idle_limit the window closes.
        if (r == WaitResult::Idle) {
            if (timer_ > 0) {
                idle_without_timer_ = 0;
                enqueue(event::Timer, 0);
            } else if (++idle_without_timer_ > idle_limit) {
                finish_close();
                return false;
            }
        }
    }
}

// ---- Numbers and properties

int Window::number(std::string_view id) const {
    // The map is keyed by std::string, so the view is copied for the lookup.
    auto it = by_id_.find(std::string(id));
    return it == by_id_.end() ? 0 : it->second;
}

bool Window::exists(int control) const {
    return by_number_.count(control) != 0;
}

int Window::first_control() const {
    for (const Slot& s : slots_)
        if (s.state.number < 1000) return s.state.number;
    return 0;
}

int Window::last_control() const {
    int last = 0;
    for (const Slot& s : slots_)
        if (s.state.number < 1000) last = std::max(last, s.state.number);
    return last;
}

std::vector<int> Window::numbers() const {
    std::vector<int> n;
    for (const Slot& s : slots_)
        n.push_back(s.state.number);
    return n;
}

// No control has number 0, so 0 always throws here.
Window::Slot& Window::control_ref(int number) {
    auto it = by_number_.find(number);
    if (it == by_number_.end())
        throw std::out_of_range("window " + decl_.name + " has no control " + std::to_string(number));
    return slots_[it->second];
}

const Window::Slot& Window::control_ref(int number) const {
    return const_cast<Window*>(this)->control_ref(number);
}

ControlState& Window::control(int number) {
    return control_ref(number).state;
}
const ControlState& Window::control(int number) const {
    return control_ref(number).state;
}

ControlState& Window::control(std::string_view id) {
    int n = number(id);
    if (!n) throw std::out_of_range("window " + decl_.name + " has no control " + std::string(id));
    return control(n);
}

const ControlState& Window::control(std::string_view id) const {
    return const_cast<Window*>(this)->control(id);
}

ControlType Window::type(int control) const {
    // Gives None for an unknown number instead of throwing like control().
    return exists(control) ? control_ref(control).state.type : ControlType::None;
}

bool Window::visible(int control) const {
    if (!exists(control)) return false;
    const ControlState& s = control_ref(control).state;
    if (s.hidden) return false;
    if (s.parent == 0) return true;
    const ControlState& p = control_ref(s.parent).state;
    // A control on a tab's page is hidden when its sheet shows another tab. For example, the page
    // of tab 2 is hidden while the sheet's tab is 1.
    if (p.type == ControlType::Tab && p.parent != 0 && control_ref(p.parent).state.tab != p.tab) return false;
    return visible(s.parent);
}

bool Window::enabled(int control) const {
    if (!exists(control)) return false;
    const ControlState& s = control_ref(control).state;
    if (s.disabled) return false;
    return s.parent == 0 || enabled(s.parent);
}

void Window::fit_controls() {
    if (!decl_.resizable || slots_.empty()) return;
    // maximized_size_ is used only once it has a width; until then the placement's size stands.
    const bool maximized = placement_.maximized && maximized_size_.width > 0;
    const int width = maximized ? maximized_size_.width : placement_.width;
    const int height = maximized ? maximized_size_.height : placement_.height;
    // The room is never negative, so a window smaller than declared does not shrink its controls.
    const int dw = std::max(0, width - decl_.at.width);
    const int dh = std::max(0, height - decl_.at.height);
    // The list that takes the room: the largest of the window's own (as declared).
    std::size_t list = slots_.size();
    long long largest = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const ControlDecl& d = decl_.controls[i];
        const long long area = static_cast<long long>(d.at.width) * d.at.height;
        if (d.type == ControlType::List && !d.in_toolbar && area > largest) {
            largest = area;
            list = i;
        }
    }
    if (list == slots_.size()) return;
    // Only the change since the last fit is applied, so a control the procedure moved stays moved.
    const int grow_w = dw - fitted_.width, grow_h = dh - fitted_.height;
    if (grow_w == 0 && grow_h == 0) return;
    fitted_ = {dw, dh};
    const DluRect& l = decl_.controls[list].at;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const ControlDecl& d = decl_.controls[i];
        if (d.in_toolbar) continue;
        const DluRect& b = d.at;
        DluRect& at = slots_[i].state.at;
        // A sheet, group, option or box grows with the list when its declared rectangle encloses
        // the list's declared rectangle.
        const bool frames_list =
            i == list ||
            ((d.type == ControlType::Sheet || d.type == ControlType::Group || d.type == ControlType::Option ||
              d.type == ControlType::Box) &&
             b.x <= l.x && b.y <= l.y && b.x + b.width >= l.x + l.width && b.y + b.height >= l.y + l.height);
        if (frames_list) {
            at.width += grow_w;
            at.height += grow_h;
            continue;
        }
        // The test uses declared rectangles, so a control moved at run time is judged by where it
        // was declared. Controls beside the list, neither right of nor below it, stay put.
        if (b.x >= l.x + l.width) at.x += grow_w;
        if (b.y >= l.y + l.height) at.y += grow_h;
    }
}

bool Window::can_focus(int control) const {
    return exists(control) && takes_focus(type(control)) && visible(control) && enabled(control);
}

void Window::hide(int control, bool hidden) {
    this->control(control).hidden = hidden;
}
void Window::disable(int control, bool disabled) {
    this->control(control).disabled = disabled;
}
void Window::set_read_only(int control, bool read_only) {
    this->control(control).read_only = read_only;
}

void Window::set_selection(int list, int row) {
    ControlState& s = control(list);
    int rows = row_count(list);
    // With no rows the selection is 0. Otherwise it is held within 1..rows, so row 9 on 5 rows
    // gives 5 and row 0 gives 1.
    s.selection = std::clamp(row, rows > 0 ? 1 : 0, rows);
}

void Window::set_column_width(int list, int column, int width) {
    ControlState& s = control(list);
    // Columns are numbered from 1; a column outside the format is ignored here and reads as 0 in
    // column_width().
    if (column < 1 || column > static_cast<int>(s.format.columns.size())) return;
    s.format.columns[static_cast<std::size_t>(column - 1)].width = std::max(0, width);
}

int Window::column_width(int list, int column) const {
    const ControlState& s = control(list);
    if (column < 1 || column > static_cast<int>(s.format.columns.size())) return 0;
    return s.format.columns[static_cast<std::size_t>(column - 1)].width;
}

void Window::set_tab(int sheet, int tab) {
    ControlState& s = control(sheet);
    s.tab = tab;
    Slot& slot = control_ref(sheet);
    // A bound sheet variable follows the tab.
    if (slot.use.bound()) slot.use.set(Value(tab));
}

void Window::set_progress(int control, int value) {
    Slot& slot = control_ref(control);
    // The value is clamped into range_low..range_high before it reaches the variable.
    slot.state.progress = std::clamp(value, slot.state.range_low, slot.state.range_high);
    if (slot.use.bound()) slot.use.set(Value(slot.state.progress));
}

// ---- Alerts

void Window::alert(int control, KeyCode key) {
    if (control == 0) {
        alert_window(key);
        return;
    }
    ControlState& s = this->control(control);
    // A key already alerted is not added twice. When no slot is free the key is not added.
    if (s.alerted(key)) return;
    for (KeyCode& slot : s.alerts)
        if (slot == 0) {
            slot = key;
            return;
        }
}

void Window::alert(int control, int slot, KeyCode key) {
    // A bad slot throws here but reads as 0 in alert_key().
    if (slot < 1 || slot > AlertSlots) throw std::out_of_range("alert slot " + std::to_string(slot));
    this->control(control).alerts[static_cast<std::size_t>(slot - 1)] = key;
}

KeyCode Window::alert_key(int control, int slot) const {
    if (slot < 1 || slot > AlertSlots) return 0;
    return this->control(control).alerts[static_cast<std::size_t>(slot - 1)];
}

void Window::alert_window(KeyCode key) {
    if (!window_alerted(key)) window_alerts_.push_back(key);
}

void Window::unalert_window(KeyCode key) {
    std::erase(window_alerts_, key);
}

bool Window::window_alerted(KeyCode key) const {
    return std::find(window_alerts_.begin(), window_alerts_.end(), key) != window_alerts_.end();
}

// ---- Events

void Window::enqueue(int number, int control, KeyCode key) {
    // Every event carries the last known mouse position, including posted ones.
    EventRecord e;
    e.number = number;
    e.control = control;
    e.key = key;
    e.mouse_x = last_mouse_x_;
    e.mouse_y = last_mouse_y_;
    events_.push_back(e);
}

void Window::post(int event, int control) {
    enqueue(event, control);
}

void Window::press_key(KeyCode key) {
    // accept() applies pressed_ after deferred steps and before display input, so a pressed key
    // runs ahead of typed-ahead input.
    pressed_.push_back(WindowInput::press(key));
}

void Window::press_input(WindowInput input) {
    pressed_.push_back(std::move(input));
}

// ---- Display side

void Window::push_input(WindowInput input) {
    {
        // The lock is released before notifying, so a woken waiter does not block on it.
        std::lock_guard<std::mutex> g(input_mutex_);
        inputs_.push_back(std::move(input));
    }
    input_ready_.notify_all();
}

bool Window::has_input() const {
    std::lock_guard<std::mutex> g(input_mutex_);
    return !inputs_.empty();
}

bool Window::wait_input(int timeout_ms) {
    std::unique_lock<std::mutex> g(input_mutex_);
    if (timeout_ms < 0) {
        // A negative timeout waits with no limit and therefore always returns true.
        input_ready_.wait(g, [this] { return !inputs_.empty(); });
        return true;
    }
    return input_ready_.wait_for(g, std::chrono::milliseconds(timeout_ms),
                                 [this] { return !inputs_.empty(); });
}

int Window::text_width(std::string_view cp1252, int control) const {
    FontSpec font = font_;
    // A control's own font, when set, replaces the window's font.
    if (control && exists(control) && control_ref(control).state.font)
        font = *control_ref(control).state.font;
    return text_width_dlu(font_, font, cp1252);
}

} // namespace kov
