// How windows reach a person. The runtime talks to exactly one display: headless in tests,
// Qt in the host. Every call comes from a procedure thread; a display that draws elsewhere
// (Qt's GUI thread) hands the work over and waits itself.
#pragma once

#include "platform/runtime/WindowSnapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace kov {

class Window;

enum class MessageIcon { None, Information, Exclamation, Question, Stop };

struct MessageRequest {
    std::string text;    // Windows-1252; "|" starts a new line
    std::string caption; // "" = no caption (and then no icon)
    MessageIcon icon = MessageIcon::None;
    std::vector<std::string> buttons; // labels with "&" access keys, in order
    int default_button = 1;           // 1-based
};

struct FileRequest {
    std::string title;
    std::string folder; // where to start
    std::string filter; // "PDF files|*.pdf|All files|*.*"
    bool save = false;
    bool multiple = false;
};

enum class WaitResult {
    Input,  // input for the window was pushed
    Idle,   // the timer interval passed without input (only asked for when the window has a timer)
    Closed, // the display gave the window up (it will never get more input)
};

class Display {
public:
    virtual ~Display() = default;

    virtual void open_window(Window& window, const WindowSnapshot& state) = 0;
    virtual void update_window(Window& window, const WindowSnapshot& state) = 0;
    virtual void close_window(Window& window, const WindowSnapshot& last_state) = 0;
    // Called when the window has nothing to do: returns once input was pushed into the window
    // (Window::push_input), or, with a timer (hundredths > 0), when that long passed without
    // input. The procedure lock is released while it waits.
    virtual WaitResult wait_for_input(Window& window, int timer_hundredths) = 0;

    // A modal message box; the answer is the 1-based number of the button chosen.
    virtual int show_message(const MessageRequest& request) = 0;
    // File and folder selectors: the names chosen (Windows-1252), or nothing when cancelled.
    virtual std::optional<std::vector<std::string>> select_files(const FileRequest& request) = 0;
    virtual std::optional<std::string> select_folder(const std::string& title, const std::string& start) = 0;
    virtual std::string printer_name() = 0;
    virtual void set_busy(bool busy) = 0;
};

// The display windows use now. Without one installed, a headless display that answers every
// message with its default button and closes every window waiting for input.
Display& current_display();
// Installs a display for the whole process (nullptr: back to the built-in one). The caller
// keeps it alive while it is installed.
void set_display(Display* display);

// Installs a display for a scope.
class ScopedDisplay {
public:
    explicit ScopedDisplay(Display& d);
    ~ScopedDisplay();
    ScopedDisplay(const ScopedDisplay&) = delete;
    ScopedDisplay& operator=(const ScopedDisplay&) = delete;

private:
    Display* previous_;
};

// The runtime's services over the current display; the procedure lock is released while the
// person chooses.
std::string printer_name();
std::optional<std::vector<std::string>> ask_files(const FileRequest& request);
std::optional<std::string> ask_folder(const std::string& title, const std::string& start);
// Shows the busy cursor over the calling thread's windows while it lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace kov
