// The confirmation a range mailing asks for: the mail path and the three ranges, OK or Cancel.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace inquiry {

const kov::WindowDecl& EmailPurOrderConfirmationsWindowDecl();

} // namespace inquiry
