// The window a criteria window shows while it hands its PDF to the mail client: a caption and
// nothing else.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace module {

const kov::WindowDecl& PreparingEmailWindow();

} // namespace module
