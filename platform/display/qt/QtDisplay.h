// The Qt display: windows, message boxes and file selectors on a real (or offscreen) screen.
//
//   QApplication app(argc, argv);        // on the main thread, which becomes the GUI thread
//   kov::QtDisplay screen;               // made on the GUI thread
//   kov::ScopedDisplay use(screen);
//   kov::START(SomeProcedure);           // procedures run on threads of their own
//   app.exec();
//   screen.shutdown();                   // windows still open are given up
//
// Procedure threads call the Display methods; each hands its work to the GUI thread as a queued
// call and, where it needs an answer (a message box, a file selector, closing a window), waits on
// a condition variable for it. The GUI thread never waits for a procedure thread and never runs
// a nested event loop: dialogs are window-modal and opened with open(). A window of one thread
// blocks only the windows of that thread.
#pragma once

#include "platform/runtime/Display.h"
#include "platform/runtime/Keys.h"

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace kov {

class QtDisplay : public Display {
public:
    // Needs a QApplication; call on its thread.
    QtDisplay();
    ~QtDisplay() override;
    QtDisplay(const QtDisplay&) = delete;
    QtDisplay& operator=(const QtDisplay&) = delete;

    // Display (called from procedure threads).
    void open_window(Window& window, const WindowSnapshot& state) override;
    void update_window(Window& window, const WindowSnapshot& state) override;
    void close_window(Window& window, const WindowSnapshot& last_state) override;
    WaitResult wait_for_input(Window& window, int timer_hundredths) override;
    int show_message(const MessageRequest& request) override;
    std::optional<std::vector<std::string>> select_files(const FileRequest& request) override;
    std::optional<std::string> select_folder(const std::string& title, const std::string& start) override;
    std::string printer_name() override;
    void set_busy(bool busy) override;

    // GUI thread only.
    // Asks every open window to close, as its close box would: each thread's newest first, the
    // next when it has closed. A window that stays (its procedure turned the close down, e.g.
    // the person kept unsaved work) stops it for its thread and calls on_close_refused's call.
    void close_all();
    void on_close_refused(std::function<void()> call);
    // Gives every window up: waiting procedures see their windows closed, questions get their
    // default answers, and nothing more is shown. For the end of the process.
    void shutdown();
    int open_windows() const;
    // A button of the suite frame's toolbar (the key it stands for: CtrlHome first, F6 prior,
    // ...) for the procedure window the person used last, or for the window standing over it on
    // its thread (the one taking that thread's input); the newest window when the last used one
    // has closed. False when no procedure window is open.
    bool send_toolbar(KeyCode stands_for);
    // The newest open window with this procedure name or caption, and a control of it (by id);
    // null when there is none. For tests and screenshots.
    QWidget* window_widget(std::string_view procedure_or_caption) const;
    QWidget* control_widget(std::string_view procedure_or_caption, std::string_view control_id) const;
    // The newest open message box or selector, or null.
    QWidget* open_dialog() const;
    // The window a new window or dialog of procedure thread `thread` stands over (its newest
    // open window), or null.
    QWidget* window_over(int thread) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kov
