/*
 * These are the shared helpers of the Qt display tests. A global test environment makes the one
 * QApplication on the thread that runs the tests, which becomes the GUI thread. pump and
 * pump_until run that thread's events in short slices while procedure threads work, and press,
 * type and click send synthetic key and mouse events straight to a widget. start_procedure runs a
 * Window's accept loop on a new thread and records each event by name and control id in an
 * EventLog, a mutex-guarded list of lines the test thread reads.
 */
#include "tests/display/QtTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace kov::test {

namespace {
// Every test of this program runs with one QApplication, made before the first test on the
// thread that runs them: that thread is the GUI thread.
class QtApplication : public ::testing::Environment {
public:
    // The application is made only if none exists. argc and argv are static because QApplication
    // needs them to stay valid for its whole life.
    void SetUp() override {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_display";
            static char* argv[] = {name, nullptr};
            app_ = new QApplication(argc, argv);
        }
    }

private:
    // app_ is never deleted, so the application lasts until the process ends.
    QApplication* app_ = nullptr;
};
// Registering during static initialisation puts the environment in place before the tests run its
// SetUp; GoogleTest takes ownership of it.
[[maybe_unused]] auto* const qt_application = ::testing::AddGlobalTestEnvironment(new QtApplication);
} // namespace

// done is checked before each slice, so a condition already true returns at once without
// processing events. Each slice runs up to 5 ms of events, then sleeps 1 ms. false comes only
// after the deadline passes, for example about 5 s later with the default.
bool pump_until(const std::function<bool()>& done, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// This pumps for the whole ms whatever happens, unlike pump_until.
void pump(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// sendEvent delivers the press and release synchronously to the widget itself, not through its
// window. text is what an editor inserts.
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

// Letters and digits become key codes by offset; for example, 'c' gives Key_A + 2 = Key_C, and
// uppercase letters add Shift. Space is Key_Space, and anything else goes as Key_unknown carrying
// its text.
void type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        char16_t u = c.toUpper().unicode();
        Qt::Key key = u >= 'A' && u <= 'Z'   ? static_cast<Qt::Key>(Qt::Key_A + (u - 'A'))
                      : u >= '0' && u <= '9' ? static_cast<Qt::Key>(Qt::Key_0 + (u - '0'))
                      : u == ' '             ? Qt::Key_Space
                                             : Qt::Key_unknown;
        press(widget, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

// x and y are in the widget's own pixels. A double click adds a double-click event and a second
// release after the first press and release.
void click_at(QWidget* widget, int x, int y, bool double_click) {
    QPointF local(x, y);
    QPointF global = widget->mapToGlobal(local);
    QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
    if (double_click) {
        QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &twice);
        QMouseEvent up2(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(widget, &up2);
    }
}

// The centre is found by integer halving, so a 61 by 20 widget is clicked at (30, 10).
void click(QWidget* widget) {
    click_at(widget, widget->width() / 2, widget->height() / 2);
}

void EventLog::add(std::string line) {
    std::lock_guard<std::mutex> g(mutex_);
    lines_.push_back(std::move(line));
}

// A copy is returned under the lock, so the caller can read it while a procedure thread keeps
// adding lines.
std::vector<std::string> EventLog::lines() const {
    std::lock_guard<std::mutex> g(mutex_);
    return lines_;
}

bool EventLog::has(const std::string& line) const {
    std::lock_guard<std::mutex> g(mutex_);
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

// Each line ends in a newline, so an empty log gives an empty string.
std::string EventLog::text() const {
    std::lock_guard<std::mutex> g(mutex_);
    std::string out;
    for (const std::string& l : lines_)
        out += l + "\n";
    return out;
}

} // namespace kov::test

#include "platform/runtime/Threads.h"
#include "platform/runtime/Win1252.h"

namespace kov::test {

// An event not named here is written as its number.
std::string event_name(int e) {
    switch (e) {
    case event::Accepted:
        return "Accepted";
    case event::NewSelection:
        return "NewSelection";
    case event::Selected:
        return "Selected";
    case event::Rejected:
        return "Rejected";
    case event::AlertKey:
        return "AlertKey";
    case event::TabChanging:
        return "TabChanging";
    case event::CloseWindow:
        return "CloseWindow";
    case event::OpenWindow:
        return "OpenWindow";
    case event::Timer:
        return "Timer";
    case event::Moved:
        return "Moved";
    case event::Sized:
        return "Sized";
    default:
        return std::to_string(e);
    }
}

// Everything is moved into the thread's lambda, and only the run record is shared with the caller.
// The Window sits in an inner block, so it is destroyed before ended is set.
std::shared_ptr<ProcedureRun> start_procedure(WindowDecl declaration, std::string procedure,
                                              std::function<void(Window&)> setup,
                                              std::function<void(Window&, EventLog&)> handler) {
    auto run = std::make_shared<ProcedureRun>();
    START([run, declaration = std::move(declaration), procedure = std::move(procedure),
           setup = std::move(setup), handler = std::move(handler)] {
        {
            Window w(declaration);
            if (setup) setup(w);
            w.open(procedure);
            // Each event is logged before the handler sees it, so lines the handler adds come
            // after the event's own line.
            while (w.accept()) {
                std::string line = event_name(w.event());
                if (w.field()) {
                    line += " " + w.control(w.field()).id;
                    // "=value" is added only for Accepted on a control that takes typing and has a
                    // bound use variable. For example, "ab" in a 10-character string reads "ab"
                    // plus 8 blanks and is logged as "Accepted ?Name=ab".
                    if (w.event() == event::Accepted && takes_typing(w.type(w.field())) &&
                        w.use(w.field()).bound()) {
                        std::string value = to_utf8(w.use(w.field()).get().text());
                        // For an all-blank value, find_last_not_of gives npos, and npos + 1 wraps
                        // to 0, so the whole value is erased.
                        value.erase(value.find_last_not_of(' ') + 1); // fixed-width texts are blank-padded
                        line += "=" + value;
                    }
                }
                run->log.add(line);
                if (handler) handler(w, run->log);
            }
        }
        run->ended = true;
    });
    return run;
}

} // namespace kov::test
