// The text the error handler shows for a runtime error code.
#pragma once

#include <string>

namespace kov {
// The runtime's text for `code`; "Error <code>" for a code without one.
std::string error_text(int code);
} // namespace kov
