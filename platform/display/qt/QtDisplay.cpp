/*
 * Implements the display on Qt by splitting work between procedure threads and the GUI thread.
 * Procedure threads hand calls over through Impl::post, which queues them on a QObject living on
 * the GUI thread. Calls that need an answer go through Impl::ask, which blocks the caller on a
 * condition variable until the GUI-side callback stores the reply or shutdown wakes it. The input
 * gates and the stopped flag are shared under one mutex, while the QtWindow list, dialogs, busy
 * depths and close-all state are kept for the GUI thread. An application-wide event filter routes
 * input events to the QtWindow owning their top-level widget and records the window last
 * activated, which the toolbar uses.
 */
#include "platform/display/qt/QtDisplay.h"

#include "platform/display/qt/QtDialogs.h"
#include "platform/display/qt/QtWindow.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Window.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPrinterInfo>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace kov {

namespace {

// Sees every event of the application and hands those of our windows to their QtWindow.
class EventRouter : public QObject {
public:
    // `find` maps a top-level widget to its QtWindow or null; `activated` receives the QtWindow
    // whose frame was activated.
    EventRouter(std::function<QtWindow*(QWidget*)> find, std::function<void(QtWindow*)> activated)
        : find_(std::move(find)), activated_(std::move(activated)) {}

protected:
    // Activation is only observed and never consumed. The four input kinds below go to the owning
    // QtWindow, whose filter() decides whether the event stops there; every other event passes on
    // untouched.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            // Which procedure window the person works in, for the frame's toolbar.
            auto* widget = qobject_cast<QWidget*>(target);
            // Only top-level widgets are looked up, because find_ matches frames.
            if (widget && widget->isWindow())
                if (QtWindow* w = find_(widget)) activated_(w);
            return false;
        }
        // Releases, moves and all other events are never routed, so Qt handles them as usual.
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget) return false;
        // A child widget is matched by its top-level window, so a press anywhere inside a frame
        // reaches that frame's QtWindow.
        QtWindow* w = find_(widget->window());
        return w ? w->filter(target, event) : false;
    }

private:
    std::function<QtWindow*(QWidget*)> find_;
    std::function<void(QtWindow*)> activated_;
};

} // namespace

struct QtDisplay::Impl {
    // Impl is made in the QtDisplay constructor, which runs on the GUI thread, so this object's
    // thread is what on_gui_thread compares against.
    QObject context; // queued calls run in its thread, the GUI thread
    std::unique_ptr<EventRouter> router;

    // Shared with procedure threads.
    mutable std::mutex mutex;
    // Notified by each ask reply and by shutdown; every waiter rechecks its own reply and the
    // stopped flag.
    std::condition_variable answered;
    bool stopped = false;
    // An entry is added in open_window before the GUI-side window exists and erased in
    // close_window after the GUI side has let go, so wait_for_input finds a gate for as long as
    // the window is open.
    std::unordered_map<const Window*, std::shared_ptr<QtInputGate>> gates;

    // GUI thread only.
    std::vector<std::unique_ptr<QtWindow>> windows; // in the order they opened
    std::vector<QPointer<QDialog>> dialogs;
    // Nesting depth of set_busy(true) per thread id, kept so that a window opened while its thread
    // is busy starts busy.
    std::map<int, int> busy;             // per thread
    const Window* last_active = nullptr; // the procedure window last activated
    bool closing_all = false;            // close_all() goes on with each thread's next window
    std::function<void()> close_refused; // see on_close_refused()

    bool on_gui_thread() const { return QThread::currentThread() == context.thread(); }

    // On the GUI thread the call runs at once, so GUI-side callers see its effect before
    // returning. Otherwise it is queued, and calls queued to the one context object run in the
    // order they were posted.
    void post(std::function<void()> call) {
        if (on_gui_thread()) {
            call();
            return;
        }
        QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection);
    }

    // Starts `begin` on the GUI thread and waits until it calls back with the answer; the
    // fallback when the display is shut down first.
    template <class T>
    T ask(std::function<void(std::function<void(T)>)> begin, T fallback) {
        // The wait below would block the only thread able to run `begin`, so the call could never
        // be answered.
        if (on_gui_thread())
            throw std::logic_error(
                "the screen was asked a question on its own thread; procedures run on threads "
                "of their own");
        struct Reply {
            bool done = false;
            T value;
        };
        // The reply is shared rather than on the stack because the callback may run after ask has
        // already returned its fallback on shutdown.
        auto reply = std::make_shared<Reply>();
        {
            std::lock_guard<std::mutex> g(mutex);
            // A stopped display answers at once without posting anything.
            if (stopped) return fallback;
        }
        post([this, reply, begin = std::move(begin)] {
            // `begin` may keep the callback, for example in a dialog, and call it many event-loop
            // turns later.
            begin([this, reply](T value) {
                {
                    std::lock_guard<std::mutex> g(mutex);
                    reply->value = std::move(value);
                    reply->done = true;
                }
                answered.notify_all();
            });
        });
        std::unique_lock<std::mutex> g(mutex);
        // The predicate ignores spurious wakeups and notifications meant for other asks, and it
        // ends the wait on shutdown.
        answered.wait(g, [&] { return reply->done || stopped; });
        // When the reply and shutdown both happened, the real answer wins.
        return reply->done ? std::move(reply->value) : fallback;
    }

    QtWindow* find(const Window* w) const {
        for (const auto& q : windows)
            if (q->model() == w) return q.get();
        return nullptr;
    }
    QtWindow* find_frame(QWidget* top) const {
        for (const auto& q : windows)
            if (q->frame() == top) return q.get();
        return nullptr;
    }
    // The newest window of a thread: what a new window or a message of that thread stands over.
    QtWindow* top_of(int thread) const {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if ((*it)->thread() == thread) return it->get();
        return nullptr;
    }
    // Searches newest first, so a name shared by several windows yields the latest one; the name
    // may be a procedure, a caption or a window name.
    QtWindow* named(std::string_view name) const {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            const WindowSnapshot& s = (*it)->shown();
            if (s.procedure == name || s.caption == name || s.name == name) return it->get();
        }
        return nullptr;
    }
    void track(QDialog* dialog) {
        // A QPointer turns null once its QDialog is destroyed; pruning these keeps the list from
        // growing with every question asked.
        std::erase_if(dialogs, [](const QPointer<QDialog>& d) { return d.isNull(); });
        dialogs.emplace_back(dialog);
    }
    QWidget* over(int thread) const {
        QtWindow* w = top_of(thread);
        return w ? w->frame() : nullptr;
    }
};

QtDisplay::QtDisplay() : impl_(std::make_unique<Impl>()) {
    if (!QApplication::instance()) throw std::logic_error("the Qt display needs a QApplication");
    // Both callbacks capture this and go through impl_; installing the filter on the application
    // lets it see the events of every widget.
    impl_->router = std::make_unique<EventRouter>([this](QWidget* top) { return impl_->find_frame(top); },
                                                  [this](QtWindow* w) { impl_->last_active = w->model(); });
    QApplication::instance()->installEventFilter(impl_->router.get());
}

QtDisplay::~QtDisplay() {
    // Shutdown comes first, so waiting procedure threads are released before Impl is destroyed.
    shutdown();
    if (QApplication::instance()) QApplication::instance()->removeEventFilter(impl_->router.get());
}

// ---- Windows

void QtDisplay::open_window(Window& window, const WindowSnapshot& state) {
    // The gate is registered on the calling thread under the lock, so a wait_for_input right after
    // open_window finds it even before the queued call has built the QtWindow.
    auto gate = std::make_shared<QtInputGate>();
    {
        std::lock_guard<std::mutex> g(impl_->mutex);
        if (impl_->stopped) return;
        impl_->gates[&window] = gate;
    }
    int thread = window.thread();
    impl_->post([this, w = &window, thread, gate, state] {
        if (impl_->stopped) return;
        // The owner is computed before push_back, so the new window stands over the thread's
        // previous newest frame and not over itself.
        auto q = std::make_unique<QtWindow>(*w, thread, gate, impl_->over(thread));
        q->close_refused = [this] {
            // A window kept its unsaved work: closing everything stops here.
            impl_->closing_all = false;
            if (impl_->close_refused) impl_->close_refused();
        };
        QtWindow* shown = q.get();
        impl_->windows.push_back(std::move(q));
        shown->apply(state);
        // operator[] yields 0 for a thread that never went busy.
        if (impl_->busy[thread] > 0) shown->set_busy(true);
    });
}

void QtDisplay::update_window(Window& window, const WindowSnapshot& state) {
    impl_->post([this, w = &window, state] {
        // An update for a window missing from the list is dropped, for instance after shutdown has
        // cleared the list.
        if (QtWindow* q = impl_->find(w)) q->apply(state);
    });
}

void QtDisplay::close_window(Window& window, const WindowSnapshot&) {
    auto forget = [this](const Window* w) {
        auto it = std::find_if(impl_->windows.begin(), impl_->windows.end(),
                               [w](const auto& q) { return q->model() == w; });
        if (it == impl_->windows.end()) return;
        // Windows standing over this one (of any thread) move over its owner before it goes.
        QWidget* frame = (*it)->frame();
        // Frames standing over the closing one would otherwise stay children of a frame about to
        // be destroyed. For example, with C over B over A, closing B moves C over A.
        for (auto& other : impl_->windows)
            if (other.get() != it->get() && other->frame()->parentWidget() == frame)
                other->set_owner(frame->parentWidget());
        // The thread is read before erase, which destroys the QtWindow.
        const int thread = (*it)->thread();
        impl_->windows.erase(it);
        // Closing everything: the window this one stood over is asked next.
        if (impl_->closing_all)
            if (QtWindow* next = impl_->top_of(thread)) next->request_close();
        // Once nothing is open, the close-all state ends so that a later close by the person does
        // not cascade.
        if (impl_->windows.empty()) impl_->closing_all = false;
    };
    if (impl_->on_gui_thread()) {
        forget(&window);
    } else {
        // The window object ends when this returns: the GUI side must let go of it first.
        impl_->ask<bool>(
            [forget, w = &window](std::function<void(bool)> done) {
                forget(w);
                done(true);
            },
            true);
    }
    // The gate goes last, after the GUI side has forgotten the window; a wait from now on returns
    // Closed.
    std::lock_guard<std::mutex> g(impl_->mutex);
    impl_->gates.erase(&window);
}

WaitResult QtDisplay::wait_for_input(Window& window, int timer_hundredths) {
    // The wait below blocks, and the GUI thread must never wait for a procedure thread.
    if (impl_->on_gui_thread())
        throw std::logic_error("a window waited for input on the screen's own thread");
    std::shared_ptr<QtInputGate> gate;
    {
        std::lock_guard<std::mutex> g(impl_->mutex);
        if (impl_->stopped) return WaitResult::Closed;
        auto it = impl_->gates.find(&window);
        if (it == impl_->gates.end()) return WaitResult::Closed;
        gate = it->second;
    }
    // The GUI thread opens the gate once it has drawn the snapshot sent before this wait.
    unsigned number = gate->begin_wait();
    // This replay call is queued after any update_window this thread posted before, so it runs
    // once those snapshots are applied; `number` ties it to this wait.
    impl_->post([this, w = &window, number] {
        if (QtWindow* q = impl_->find(w)) q->replay(number);
    });
    // Hundredths become milliseconds, so 50 gives 500 ms; zero or a negative value waits without
    // limit (-1).
    bool got = window.wait_input(timer_hundredths > 0 ? timer_hundredths * 10 : -1);
    gate->end_wait();
    std::lock_guard<std::mutex> g(impl_->mutex);
    // Shutdown wakes the waiter by pushing a close input, which would otherwise be reported as
    // Input.
    if (impl_->stopped) return WaitResult::Closed;
    return got ? WaitResult::Input : WaitResult::Idle;
}

// ---- Questions

int QtDisplay::show_message(const MessageRequest& request) {
    // THREAD() is read here on the asking thread; inside the lambda, which runs on the GUI thread,
    // it would name a different thread.
    int thread = THREAD();
    return impl_->ask<int>(
        [this, request, thread](std::function<void(int)> done) {
            // The dialog calls `done` once answered. Tracking it lets shutdown delete it and lets
            // open_dialog find it.
            impl_->track(open_message_box(impl_->over(thread), request, std::move(done)));
        },
        request.default_button);
}

std::optional<std::vector<std::string>> QtDisplay::select_files(const FileRequest& request) {
    int thread = THREAD();
    return impl_->ask<FileAnswer>(
        [this, request, thread](std::function<void(FileAnswer)> done) {
            impl_->track(open_file_selector(impl_->over(thread), request, std::move(done)));
        },
        std::nullopt);
}

std::optional<std::string> QtDisplay::select_folder(const std::string& title, const std::string& start) {
    int thread = THREAD();
    using Answer = std::optional<std::string>;
    return impl_->ask<Answer>(
        [this, title, start, thread](std::function<void(Answer)> done) {
            impl_->track(open_folder_selector(impl_->over(thread), title, start, std::move(done)));
        },
        std::nullopt);
}

std::string QtDisplay::printer_name() {
    // On the GUI thread the question is answered directly, since ask would throw there.
    if (impl_->on_gui_thread()) return QPrinterInfo::defaultPrinterName().toStdString();
    // `done` is called synchronously inside the posted call, so the caller waits only for one turn
    // of the event loop.
    return impl_->ask<std::string>(
        [](std::function<void(std::string)> done) { done(QPrinterInfo::defaultPrinterName().toStdString()); },
        std::string());
}

void QtDisplay::set_busy(bool busy) {
    int thread = THREAD();
    impl_->post([this, thread, busy] {
        // Unmatched false calls are clamped at zero. For example, true, true, false leaves depth
        // 1, so the windows stay busy.
        int& depth = impl_->busy[thread];
        depth += busy ? 1 : -1;
        if (depth < 0) depth = 0;
        for (auto& w : impl_->windows)
            if (w->thread() == thread) w->set_busy(depth > 0);
    });
}

// ---- GUI side

void QtDisplay::close_all() {
    // Each thread's newest window first (the one taking its input); the one under it is asked
    // when it has closed, so a form that keeps its unsaved work keeps its browse open too.
    impl_->closing_all = true;
    // Threads already asked. Walking newest first, the first window met for a thread is its
    // newest. With windows opened in the order A1, B1, A2, this asks A2 and B1; A1 is asked from
    // close_window once A2 has gone.
    std::vector<int> threads;
    for (auto it = impl_->windows.rbegin(); it != impl_->windows.rend(); ++it) {
        const int thread = (*it)->thread();
        if (std::find(threads.begin(), threads.end(), thread) != threads.end()) continue;
        threads.push_back(thread);
        (*it)->request_close();
    }
}

void QtDisplay::on_close_refused(std::function<void()> call) {
    // Only one callback is kept; a later call replaces the earlier one.
    impl_->close_refused = std::move(call);
}

void QtDisplay::shutdown() {
    {
        std::lock_guard<std::mutex> g(impl_->mutex);
        // A repeated call does nothing, since the destructor calls this again.
        if (impl_->stopped) return;
        impl_->stopped = true;
        // Wake every waiting window; it sees the display stopped and gives up.
        for (auto& [window, gate] : impl_->gates)
            const_cast<Window*>(window)->push_input(WindowInput::close());
    }
    // Notifying after the lock is released wakes every ask, and each one returns its fallback.
    impl_->answered.notify_all();
    for (auto& d : impl_->dialogs)
        if (d) {
            // Its connections are cut before deleteLater, so the dialog sends nothing more while
            // it is being torn down.
            d->disconnect();
            d->deleteLater();
        }
    impl_->dialogs.clear();
    // After this, open_window and wait_for_input return early on `stopped`, and close_window finds
    // nothing to forget.
    impl_->windows.clear();
}

int QtDisplay::open_windows() const {
    return static_cast<int>(impl_->windows.size());
}

bool QtDisplay::send_toolbar(KeyCode stands_for) {
    if (impl_->windows.empty()) return false;
    QtWindow* used = impl_->find(impl_->last_active);
    // This targets the newest window of the thread last used. When that window has closed, find
    // returns null and the newest window overall is used.
    QtWindow* to = used ? impl_->top_of(used->thread()) : impl_->windows.back().get();
    to->deliver(WindowInput::toolbar(stands_for));
    return true;
}

QWidget* QtDisplay::window_widget(std::string_view name) const {
    QtWindow* w = impl_->named(name);
    return w ? w->frame() : nullptr;
}

QWidget* QtDisplay::control_widget(std::string_view name, std::string_view control_id) const {
    QtWindow* w = impl_->named(name);
    return w ? w->control_widget(control_id) : nullptr;
}

QWidget* QtDisplay::window_over(int thread) const {
    return impl_->over(thread);
}

QWidget* QtDisplay::open_dialog() const {
    // Searches newest first, skipping dialogs already deleted or hidden.
    for (auto it = impl_->dialogs.rbegin(); it != impl_->dialogs.rend(); ++it)
        if (*it && (*it)->isVisible()) return it->data();
    return nullptr;
}

} // namespace kov
