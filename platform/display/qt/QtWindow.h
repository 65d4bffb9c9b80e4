// One runtime window on screen: a top-level Qt widget with a widget per control, drawn from the
// snapshots the procedure sends. Lives on the GUI thread only. What the person does goes back
// to the model through the window's input gate (QtInputGate.h).
#pragma once

#include "platform/display/qt/QtControl.h"
#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtInputGate.h"
#include "platform/runtime/WindowSnapshot.h"

#include <QPoint>
#include <QSize>

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QEvent;
class QKeyEvent;
class QObject;
class QTimer;
class QWidget;

namespace kov {

class Window;
class DrawingLayer;

class QtWindow : public QtControlHost {
public:
    // `owner`: the window of the same thread this one stands over (and blocks), or null.
    QtWindow(Window& model, int thread, std::shared_ptr<QtInputGate> gate, QWidget* owner);
    ~QtWindow() override;
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;

    const Window* model() const { return &model_; }
    int thread() const { return thread_; }
    QWidget* frame() const { return frame_; }
    const WindowSnapshot& shown() const { return shown_; }

    // Shows a snapshot (the first one builds the controls and shows the window).
    void apply(const WindowSnapshot& snapshot);
    // The procedure's wait `number` began after everything drawn so far: opens the gate and
    // replays held input while it stays open.
    void replay(unsigned number);
    // Events of the window's widgets, from the display's application-wide filter: true when
    // the event was taken (held or turned into input).
    bool filter(QObject* target, QEvent* event);
    // The person asked to close the window (close box, system menu).
    void request_close();
    void placement_changed();
    // Tells the model where the window stands and how large it is, when that changed.
    void report_placement();
    // The window was maximised or restored (by the person or the window system).
    void state_changed();
    void set_busy(bool busy);
    // The widget of a control (by id), for tests and screenshots; null when unknown.
    QWidget* control_widget(std::string_view id) const;
    // Moves the window under another owner (its owner is closing first).
    void set_owner(QWidget* owner);
    // Called (GUI thread) when the procedure turned a close down and the window stays open.
    std::function<void()> close_refused;

    // QtControlHost
    void deliver(WindowInput input) override;
    int model_focus() const override { return shown_.focus; }
    const DluScale& scale() const override { return scale_; }

private:
    struct Held {
        std::unique_ptr<QKeyEvent> key; // a raw key: its meaning depends on where the focus will be
        WindowInput input;              // else an input already decided
    };

    bool accepting() const; // input may go to the model now, in order
    void push_now(WindowInput input);
    bool key_press(QObject* target, QKeyEvent* event);
    QtControl* control_of(QObject* target) const;
    // The press area (a region or an image) under a point of the window, the topmost; null when
    // there is none.
    QtControl* press_area_at(QPoint at) const;
    QtControl* control(int number) const;
    void build(const WindowSnapshot& snapshot);
    void place(const WindowSnapshot& snapshot);
    // `at` moved so that the title bar of a window of `outer` size (frame included) is on a screen.
    QPoint on_screen(QPoint at, QSize outer) const;
    void follow_focus();

    Window& model_;
    const int thread_;
    std::shared_ptr<QtInputGate> gate_;
    QWidget* frame_ = nullptr;
    QTimer* move_timer_ = nullptr;
    QSize maximized_sent_; // the room last reported for the maximised window; empty: not maximised
    DrawingLayer* drawings_ = nullptr; // a child of frame_
    DluScale scale_;
    WindowSnapshot shown_;
    bool built_ = false;
    bool focus_followed_ = false;   // the model's focus has reached a control since the window opened
    unsigned selects_followed_ = 0; // the procedure's selects (WindowSnapshot::selects) acted on
    bool applying_ = false;
    bool replaying_ = false;
    std::vector<std::unique_ptr<QtControl>> controls_;
    std::deque<Held> held_;
};

} // namespace kov
