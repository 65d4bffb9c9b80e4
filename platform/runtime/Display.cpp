/*
 * Keeps the process-wide display in an atomic pointer and falls back to a built-in headless
 * display while none is installed. set_display and ScopedDisplay swap that pointer.
 * current_display reads it on every call, so each helper below reaches whatever display is
 * installed at that moment.
 */
#include "platform/runtime/Display.h"

#include "platform/runtime/Threads.h"

#include <atomic>

namespace kov {

namespace {

// Answers for a process that installed no display: nobody can see the windows, so each one is
// given up as soon as it waits, and each message takes its default button.
class NoDisplay : public Display {
public:
    void open_window(Window&, const WindowSnapshot&) override {}
    void update_window(Window&, const WindowSnapshot&) override {}
    void close_window(Window&, const WindowSnapshot&) override {}
    WaitResult wait_for_input(Window&, int) override { return WaitResult::Closed; }
    int show_message(const MessageRequest& request) override { return request.default_button; }
    std::optional<std::vector<std::string>> select_files(const FileRequest&) override { return std::nullopt; }
    std::optional<std::string> select_folder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::string printer_name() override { return {}; }
    void set_busy(bool) override {}
};

// Used whenever installed is null, including after set_display(nullptr).
NoDisplay no_display;
std::atomic<Display*> installed{nullptr};

} // namespace

Display& current_display() {
    Display* d = installed.load();
    return d ? *d : no_display;
}

void set_display(Display* display) {
    installed.store(display);
}

// exchange installs d and keeps the old pointer in one step. The destructor puts that pointer
// back, so nested scopes must end in reverse order or an earlier display comes back.
ScopedDisplay::ScopedDisplay(Display& d) : previous_(installed.exchange(&d)) {}
ScopedDisplay::~ScopedDisplay() {
    installed.store(previous_);
}

std::string printer_name() {
    return current_display().printer_name();
}

std::optional<std::vector<std::string>> ask_files(const FileRequest& request) {
    // Held across the selector call so that other threads can take the procedure lock while the
    // person chooses.
    ProcedureLock::Release waiting;
    return current_display().select_files(request);
}

std::optional<std::string> ask_folder(const std::string& title, const std::string& start) {
    ProcedureLock::Release waiting;
    return current_display().select_folder(title, start);
}

BusyCursor::BusyCursor() {
    current_display().set_busy(true);
}
BusyCursor::~BusyCursor() {
    current_display().set_busy(false);
}

} // namespace kov
