// The input gate of one window, shared by the window's procedure thread and the GUI thread.
//
// It is open while the procedure waits for input, the GUI thread has drawn the snapshot sent
// before that wait, and nothing has been pushed since. The GUI thread pushes one input through
// an open gate and closes it; anything the person does while the gate is shut is held on the
// GUI side and replayed, in order, once the gate opens again. So keys typed while a handler
// runs land where the handler left the focus, every edit reaches the model before the next key
// or click, and no edit is ever made on a widget that an older snapshot is about to redraw.
#pragma once

#include <mutex>

namespace kov {

struct QtInputGate {
    std::mutex mutex;
    bool open = false;
    bool waiting = false; // the procedure waits for input
    unsigned wait = 0;    // number of the procedure's current (or last) wait

    // Procedure thread: a wait begins; answers its number.
    unsigned begin_wait() {
        std::lock_guard<std::mutex> g(mutex);
        waiting = true;
        return ++wait;
    }
    // Procedure thread: the wait is over (input came, or the timer's interval passed).
    void end_wait() {
        std::lock_guard<std::mutex> g(mutex);
        waiting = false;
        open = false;
    }
    // GUI thread, once it has drawn everything sent before wait `number`: opens the gate when
    // that wait is still going on.
    void reached(unsigned number) {
        std::lock_guard<std::mutex> g(mutex);
        if (waiting && wait == number) open = true;
    }
};

} // namespace kov
