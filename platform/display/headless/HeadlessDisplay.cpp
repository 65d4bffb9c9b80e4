/*
 * Plays a scripted user against windows that have no screen. A test queues steps (window inputs,
 * idle periods, inspections, message answers, file and folder choices), and the display hands each
 * one out when the running code asks for it. open_window, update_window and close_window keep a
 * record with a snapshot for each window. wait_for_input matches pending steps to a window by
 * procedure, caption or name and pushes their input. show_message and the selectors take the first
 * unused step of their own kind. Anything unexpected, and every step left unused, is collected as
 * a failure string for the test to read back. All of this state is guarded by one mutex.
 */
#include "platform/display/headless/HeadlessDisplay.h"

#include "platform/runtime/Window.h"

#include <deque>

namespace kov {

namespace {
// Timer events a window may have in a row without a step before the run is taken as stuck.
constexpr int timer_limit = 1000000;

// Labels match as given or with every '&' removed, so a script's "Yes" matches a button "&Yes".
bool same_label(const std::string& a, const std::string& b) {
    auto strip = [](const std::string& s) {
        std::string r;
        for (char c : s)
            if (c != '&') r += c;
        return r;
    };
    return a == b || strip(a) == strip(b);
}
} // namespace

// One scripted action. Its kind decides which fields count, and used marks it as handed out so
// that no step is given twice.
struct HeadlessDisplay::Step {
    enum class Kind { Input, Idle, Inspect, Message, Files, Folder, CancelSelector };
    Kind kind = Kind::Input;
    std::string target;
    std::string control;
    WindowInput input;
    int idle = 0;
    // Called on the window with the mutex released.
    std::function<void(Window&)> inspect;
    std::optional<std::string> expect_text;
    std::optional<std::string> answer_label;
    int answer_index = 0;
    // A Folder step keeps its one folder name here, and select_folder returns the front of the
    // list.
    std::vector<std::string> files;
    bool used = false;

    std::string describe() const {
        switch (kind) {
        case Kind::Input:
            return "input for " + target + (control.empty() ? "" : " on " + control);
        case Kind::Idle:
            return "idle for " + target;
        case Kind::Inspect:
            return "inspection of " + target;
        case Kind::Message:
            return "message answer" + (expect_text ? " for \"" + *expect_text + "\"" : std::string());
        case Kind::Files:
            return "file choice";
        case Kind::Folder:
            return "folder choice";
        case Kind::CancelSelector:
            return "selector cancel";
        }
        return "step";
    }
};

struct HeadlessDisplay::State {
    // One record per open_window call. It is kept after the window closes so the snapshot can
    // still be read back.
    struct Shown {
        const Window* window = nullptr; // null once closed
        WindowSnapshot snapshot;
        // Idle results still owed to the window by an Idle step.
        int idle_left = 0;
        // Timer waits in a row with no step, counted against timer_limit.
        int timers = 0;
        // Set once a close has been pushed for a window the script had run out of input for.
        bool close_sent = false;
    };
    mutable std::mutex mutex;
    std::vector<Step> steps;
    // push_back on a deque leaves pointers to existing records valid, which live() and window()
    // hand out.
    std::deque<Shown> shown;
    std::vector<ShownMessage> messages;
    std::vector<std::string> failures;
    std::string printer = "Headless Printer";
    // The nesting depth of set_busy: raised by true, lowered by false.
    int busy = 0;
    int busy_raised = 0; // times the busy cursor was put up

    // Searches from the newest record, so a Window object opened again at the same address finds
    // its latest record. Closed records have a null window and never match.
    Shown* live(const Window& w) {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->window == &w) return &*it;
        return nullptr;
    }
    static bool matches(const WindowSnapshot& s, const std::string& target) {
        return target == s.procedure || target == s.caption || target == s.name;
    }
};

// ---- Script

HeadlessDisplay::HeadlessDisplay() : state_(std::make_unique<State>()) {}
HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::add_step(Step step) {
    std::lock_guard<std::mutex> g(state_->mutex);
    state_->steps.push_back(std::move(step));
}

HeadlessSteps HeadlessDisplay::on(std::string window) {
    return HeadlessSteps(*this, std::move(window));
}

HeadlessDisplay& HeadlessDisplay::expect_message(std::string text) {
    Step s;
    s.kind = Step::Kind::Message;
    s.expect_text = std::move(text);
    add_step(std::move(s));
    return *this;
}

HeadlessDisplay& HeadlessDisplay::answer(std::string button) {
    return answer_next_message(std::move(button), 0);
}

HeadlessDisplay& HeadlessDisplay::answer(int button) {
    return answer_next_message(std::nullopt, button);
}

HeadlessDisplay& HeadlessDisplay::answer_next_message(std::optional<std::string> label, int index) {
    std::lock_guard<std::mutex> g(state_->mutex);
    auto& steps = state_->steps;
    // expect_message() left a step without an answer: this answer completes it.
    const bool open = !steps.empty() && steps.back().kind == Step::Kind::Message && !steps.back().used &&
                      !steps.back().answer_label && steps.back().answer_index == 0;
    if (!open) {
        Step s;
        s.kind = Step::Kind::Message;
        steps.push_back(std::move(s));
    }
    steps.back().answer_label = std::move(label);
    steps.back().answer_index = index;
    return *this;
}

HeadlessDisplay& HeadlessDisplay::choose_files(std::vector<std::string> names) {
    Step s;
    s.kind = Step::Kind::Files;
    s.files = std::move(names);
    add_step(std::move(s));
    return *this;
}

HeadlessDisplay& HeadlessDisplay::choose_folder(std::string folder) {
    Step s;
    s.kind = Step::Kind::Folder;
    s.files.push_back(std::move(folder));
    add_step(std::move(s));
    return *this;
}

HeadlessDisplay& HeadlessDisplay::cancel_selector() {
    Step s;
    s.kind = Step::Kind::CancelSelector;
    add_step(std::move(s));
    return *this;
}

void HeadlessDisplay::set_printer_name(std::string name) {
    std::lock_guard<std::mutex> g(state_->mutex);
    state_->printer = std::move(name);
}

// ---- Steps

namespace {
WindowInput input_of(WindowInput::Kind kind) {
    WindowInput i;
    i.kind = kind;
    return i;
}
} // namespace

// Builds a Step aimed at this window, sets the control and input kind, runs fill, queues the step
// and returns *this for chaining. fill is a comma expression when it sets several fields and empty
// when it sets none.
#define KOV_STEP(kind_, control_, fill)                                                                      \
    HeadlessDisplay::Step s;                                                                                 \
    s.target = target_;                                                                                      \
    s.control = control_;                                                                                    \
    s.input = input_of(kind_);                                                                               \
    fill;                                                                                                    \
    display_.add_step(std::move(s));                                                                         \
    return *this

HeadlessSteps& HeadlessSteps::type(std::string control, std::string text) {
    KOV_STEP(WindowInput::Kind::Text, std::move(control), s.input.text = std::move(text));
}
HeadlessSteps& HeadlessSteps::press(KeyCode key) {
    KOV_STEP(WindowInput::Kind::Key, "", s.input.key = key);
}
HeadlessSteps& HeadlessSteps::press(std::string control, KeyCode key) {
    KOV_STEP(WindowInput::Kind::Key, std::move(control), s.input.key = key);
}
HeadlessSteps& HeadlessSteps::click(std::string control) {
    KOV_STEP(WindowInput::Kind::Click, std::move(control), s.input.key = MouseLeft);
}
HeadlessSteps& HeadlessSteps::click_at(std::string control, int x, int y, KeyCode mouse) {
    KOV_STEP(WindowInput::Kind::Click, std::move(control),
             (s.input.key = mouse, s.input.x = x, s.input.y = y));
}
HeadlessSteps& HeadlessSteps::pick_row(std::string list, int row) {
    KOV_STEP(WindowInput::Kind::PickRow, std::move(list), (s.input.row = row, s.input.key = MouseLeft));
}
HeadlessSteps& HeadlessSteps::double_click_row(std::string list, int row) {
    KOV_STEP(WindowInput::Kind::PickRow, std::move(list), (s.input.row = row, s.input.key = MouseLeft2));
}
HeadlessSteps& HeadlessSteps::select_tab(std::string sheet, int tab) {
    KOV_STEP(WindowInput::Kind::SelectTab, std::move(sheet), s.input.row = tab);
}
HeadlessSteps& HeadlessSteps::focus(std::string control) {
    KOV_STEP(WindowInput::Kind::Focus, std::move(control), );
}
HeadlessSteps& HeadlessSteps::close() {
    KOV_STEP(WindowInput::Kind::Close, "", );
}
HeadlessSteps& HeadlessSteps::toolbar(KeyCode stands_for) {
    KOV_STEP(WindowInput::Kind::Toolbar, "", s.input.key = stands_for);
}
HeadlessSteps& HeadlessSteps::idle(int timer_events) {
    // Idle and Inspect steps reuse the input step shape, and fill replaces their kind.
    KOV_STEP(WindowInput::Kind::Key, "", (s.kind = HeadlessDisplay::Step::Kind::Idle, s.idle = timer_events));
}
HeadlessSteps& HeadlessSteps::inspect(std::function<void(Window&)> check) {
    KOV_STEP(WindowInput::Kind::Key, "",
             (s.kind = HeadlessDisplay::Step::Kind::Inspect, s.inspect = std::move(check)));
}

#undef KOV_STEP

// ---- Display

void HeadlessDisplay::open_window(Window& window, const WindowSnapshot& state) {
    std::lock_guard<std::mutex> g(state_->mutex);
    State::Shown shown;
    shown.window = &window;
    shown.snapshot = state;
    // Each opening appends a new record, and earlier records of the same window stay.
    state_->shown.push_back(std::move(shown));
}

void HeadlessDisplay::update_window(Window& window, const WindowSnapshot& state) {
    std::lock_guard<std::mutex> g(state_->mutex);
    // An update for a window with no live record is dropped.
    if (State::Shown* s = state_->live(window)) s->snapshot = state;
}

void HeadlessDisplay::close_window(Window& window, const WindowSnapshot& last_state) {
    std::lock_guard<std::mutex> g(state_->mutex);
    if (State::Shown* s = state_->live(window)) {
        s->snapshot = last_state;
        // The final snapshot stays readable after the close, and nulling the window makes live()
        // skip this record.
        s->window = nullptr;
    }
}

WaitResult HeadlessDisplay::wait_for_input(Window& window, int timer_hundredths) {
    std::unique_lock<std::mutex> g(state_->mutex);
    State::Shown* shown = state_->live(window);
    if (!shown) return WaitResult::Closed;
    const std::string name =
        shown->snapshot.procedure.empty() ? shown->snapshot.caption : shown->snapshot.procedure;
    for (;;) {
        // Looked up again on every pass, because the mutex is released while an inspection runs.
        shown = state_->live(window);
        // Owed idle turns are spent before any further step.
        if (shown->idle_left > 0) {
            --shown->idle_left;
            return WaitResult::Idle;
        }
        Step* step = nullptr;
        for (Step& s : state_->steps) {
            // These kinds belong to show_message and the selectors, never to a window.
            if (s.used || s.kind == Step::Kind::Message || s.kind == Step::Kind::Files ||
                s.kind == Step::Kind::Folder || s.kind == Step::Kind::CancelSelector)
                continue;
            // The first unused step for this window is taken. Steps aimed at other windows stay
            // queued and do not block it.
            if (State::matches(shown->snapshot, s.target)) {
                step = &s;
                break;
            }
        }
        if (!step) break;
        step->used = true;
        shown->timers = 0;
        if (step->kind == Step::Kind::Idle) {
            // Example: idle(3) makes the next three waits return Idle before the following step is
            // read.
            shown->idle_left = step->idle;
            continue;
        }
        if (step->kind == Step::Kind::Inspect) {
            auto check = step->inspect;
            // Unlocked so that the check can call back into the display, such as window(), without
            // locking the non-recursive mutex twice.
            g.unlock();
            check(window);
            g.lock();
            continue;
        }
        WindowInput input = step->input;
        if (!step->control.empty()) {
            input.control = window.number(step->control);
            // A control number of 0 means the window has no such name, so the failure is recorded
            // and the loop goes on to the next step.
            if (input.control == 0) {
                state_->failures.push_back("window " + name + " has no control " + step->control);
                continue;
            }
        }
        window.push_input(std::move(input));
        return WaitResult::Input;
    }
    // The script has nothing more for this window.
    if (timer_hundredths > 0) {
        if (++shown->timers <= timer_limit) return WaitResult::Idle;
        state_->failures.push_back("window " + name + " kept running on its timer without end");
        return WaitResult::Closed;
    }
    // Without a timer the window gets one close input. If it waits again after that, it is
    // reported as closed.
    if (shown->close_sent) return WaitResult::Closed;
    state_->failures.push_back("window " + name + " waited for input the script does not give");
    shown->close_sent = true;
    window.push_input(WindowInput::close());
    return WaitResult::Input;
}

int HeadlessDisplay::show_message(const MessageRequest& request) {
    std::lock_guard<std::mutex> g(state_->mutex);
    // The request's default button answers when no step applies or the scripted button is not
    // found.
    int answer = request.default_button;
    Step* step = nullptr;
    for (Step& s : state_->steps)
        if (!s.used && s.kind == Step::Kind::Message) {
            step = &s;
            break;
        }
    if (!step) {
        state_->failures.push_back("message the script did not expect: \"" + request.text + "\"");
    } else {
        step->used = true;
        if (step->expect_text && *step->expect_text != request.text)
            state_->failures.push_back("message \"" + request.text + "\" shown where \"" +
                                       *step->expect_text + "\" was expected");
        if (step->answer_label) {
            int found = 0;
            for (std::size_t i = 0; i < request.buttons.size(); ++i)
                if (same_label(request.buttons[i], *step->answer_label)) {
                    // Buttons are numbered from 1: the first label answers 1.
                    found = static_cast<int>(i) + 1;
                    break;
                }
            if (found)
                answer = found;
            else
                state_->failures.push_back("message \"" + request.text + "\" has no button " +
                                           *step->answer_label);
        } else if (step->answer_index != 0) {
            // A scripted index must lie between 1 and the number of buttons.
            if (step->answer_index >= 1 && step->answer_index <= static_cast<int>(request.buttons.size()))
                answer = step->answer_index;
            else
                state_->failures.push_back("message \"" + request.text + "\" has no button " +
                                           std::to_string(step->answer_index));
        }
    }
    // Every message is recorded with the answer actually given, expected or not.
    state_->messages.push_back({request, answer});
    return answer;
}

std::optional<std::vector<std::string>> HeadlessDisplay::select_files(const FileRequest& request) {
    std::lock_guard<std::mutex> g(state_->mutex);
    for (Step& s : state_->steps) {
        // Files and CancelSelector steps are taken in script order, and the first unused one
        // decides.
        if (s.used || (s.kind != Step::Kind::Files && s.kind != Step::Kind::CancelSelector)) continue;
        s.used = true;
        if (s.kind == Step::Kind::CancelSelector) return std::nullopt;
        return s.files;
    }
    state_->failures.push_back("file selector \"" + request.title + "\" the script did not expect");
    return std::nullopt;
}

std::optional<std::string> HeadlessDisplay::select_folder(const std::string& title, const std::string&) {
    std::lock_guard<std::mutex> g(state_->mutex);
    for (Step& s : state_->steps) {
        if (s.used || (s.kind != Step::Kind::Folder && s.kind != Step::Kind::CancelSelector)) continue;
        s.used = true;
        if (s.kind == Step::Kind::CancelSelector) return std::nullopt;
        return s.files.front();
    }
    state_->failures.push_back("folder selector \"" + title + "\" the script did not expect");
    return std::nullopt;
}

std::string HeadlessDisplay::printer_name() {
    std::lock_guard<std::mutex> g(state_->mutex);
    return state_->printer;
}

void HeadlessDisplay::set_busy(bool busy) {
    std::lock_guard<std::mutex> g(state_->mutex);
    state_->busy += busy ? 1 : -1;
    // busy_raised only grows, so a test can see the cursor was raised even after busy returns to
    // 0.
    if (busy) ++state_->busy_raised;
}

// ---- Reading back

const WindowSnapshot* HeadlessDisplay::window(std::string_view target) const {
    std::lock_guard<std::mutex> g(state_->mutex);
    for (auto it = state_->shown.rbegin(); it != state_->shown.rend(); ++it)
        if (State::matches(it->snapshot, std::string(target))) return &it->snapshot;
    return nullptr;
}

std::vector<std::string> HeadlessDisplay::windows_shown() const {
    std::lock_guard<std::mutex> g(state_->mutex);
    std::vector<std::string> names;
    for (const State::Shown& s : state_->shown)
        names.push_back(s.snapshot.procedure.empty() ? s.snapshot.caption : s.snapshot.procedure);
    return names;
}

std::vector<ShownMessage> HeadlessDisplay::messages() const {
    std::lock_guard<std::mutex> g(state_->mutex);
    return state_->messages;
}

std::vector<std::string> HeadlessDisplay::failures() const {
    std::lock_guard<std::mutex> g(state_->mutex);
    std::vector<std::string> all = state_->failures;
    // Unused steps are added at read time, so reading before the run ends also lists steps still
    // to come.
    for (const Step& s : state_->steps)
        if (!s.used) all.push_back("never used: " + s.describe());
    return all;
}

int HeadlessDisplay::busy_depth() const {
    std::lock_guard<std::mutex> g(state_->mutex);
    return state_->busy;
}

int HeadlessDisplay::busy_raised() const {
    std::lock_guard<std::mutex> g(state_->mutex);
    return state_->busy_raised;
}

} // namespace kov
