// The "Sign On" window: User ID, Password (masked), OK and Cancel. OK signs on (SignOn.h) and
// closes; a wrong id or password is said so, the password is emptied for another try, and
// nothing is signed on. Cancel leaves the sign-on as it was.
#pragma once

#include "platform/runtime/WindowDecl.h"

#include <string>

namespace kov::host {

WindowDecl sign_on_window();
// Runs the window on the calling procedure thread; answers the id of the user signed on, or ""
// when the window was cancelled.
std::string run_sign_on();

} // namespace kov::host
