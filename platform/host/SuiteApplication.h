// The suite's run: settings, the module libraries and their INIT, the Qt display and the main
// window, then KILL once every procedure thread has ended.
#pragma once

#include "platform/host/SuiteOptions.h"
#include "platform/runtime/PreviewRequest.h"

namespace kov {
class QtDisplay;
}

namespace kov::host {

// Runs the suite until its main window closes; answers the process's exit code.
int run_suite(int argc, char** argv, const SuiteOptions& options);

// The Qt previewer as the suite shows it: over the window of the procedure that asked for it,
// modal to it.
HostPreviewer previewer_over_windows(QtDisplay& screen);

} // namespace kov::host
