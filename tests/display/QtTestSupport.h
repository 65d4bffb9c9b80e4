// Helpers of the Qt display's tests: the offscreen application, pumping its event loop while a
// procedure thread works, and key presses as a person makes them.
#pragma once

#include <QString>
#include <Qt>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class QWidget;

namespace kov::test {

// Runs the GUI thread's events until `done` holds or `ms` pass; false on time-out.
bool pump_until(const std::function<bool()>& done, int ms = 5000);
// Runs the GUI thread's events for a short while (lets queued calls land).
void pump(int ms = 20);

// A key press and release on a widget, as the window system would deliver them.
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {});
// Typed characters, one press each.
void type(QWidget* widget, const QString& text);
// A left click in the middle of a widget (or at a point of it).
void click(QWidget* widget);
void click_at(QWidget* widget, int x, int y, bool double_click = false);

// What a procedure thread saw, readable from the test's thread.
class EventLog {
public:
    void add(std::string line);
    std::vector<std::string> lines() const;
    bool has(const std::string& line) const;
    std::string text() const; // every line, one per line, for failure messages

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace kov::test

#include "platform/runtime/Window.h"

#include <atomic>
#include <memory>

namespace kov::test {

// A window procedure on a thread of its own: opens the declaration under `procedure`, lets
// `setup` bind variables (which live on that thread), logs every event as "<event> <control id>"
// (Accepted of a typed control with "=<use variable>") and gives each event to `handler`.
struct ProcedureRun {
    EventLog log;
    std::atomic<bool> ended{false};
};
std::shared_ptr<ProcedureRun> start_procedure(WindowDecl declaration, std::string procedure,
                                              std::function<void(Window&)> setup,
                                              std::function<void(Window&, EventLog&)> handler = {});
// The event's name as the log writes it ("Accepted", "Selected", "NewSelection", ...).
std::string event_name(int event);

} // namespace kov::test
