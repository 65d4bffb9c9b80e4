// The input gate of one window, shared by the window's procedure thread and the GUI thread.
//
// It is open while the procedure waits for input and nothing has been pushed since. The GUI
// thread pushes one input through an open gate and closes it; anything the person does while
// the gate is shut is held on the GUI side and replayed, in order, when the procedure waits
// again. So keys typed while a handler runs land where the handler left the focus, and every
// edit reaches the model before the next key or click.
#pragma once

#include <mutex>

namespace kov {

struct QtInputGate {
    std::mutex mutex;
    bool open = false;
};

} // namespace kov
