// The progress window of the report procedures: the bar, a spinner, the user's text, the
// percentage and Cancel. Its timer drives the reading: each timer event reads the next batch.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace module {

const kov::WindowDecl& ProgressWindow();

} // namespace module
