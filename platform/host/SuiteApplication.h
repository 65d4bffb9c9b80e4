// The suite's run: settings, the module libraries and their INIT, the Qt display and the main
// window, then KILL once every procedure thread has ended.
#pragma once

#include "platform/host/SuiteOptions.h"

namespace kov::host {

// Runs the suite until its main window closes; answers the process's exit code.
int run_suite(int argc, char** argv, const SuiteOptions& options);

} // namespace kov::host
