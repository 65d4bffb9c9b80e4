// The small window the mail procedures show while they zip the attachments: a progress bar and a
// progress text under the caption "Zipping...".
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace module {

const kov::WindowDecl& ZipWindow();

} // namespace module
