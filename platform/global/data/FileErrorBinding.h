// Binding the calling thread's file managers of a list of data files to an error handler (each
// file's ACCESS manager gets SETERRORS with the handler), as a library's INIT does.
#pragma once

#include "platform/global/Handlers.h"

#include <span>
#include <string_view>

namespace kov {
void bind_file_errors(std::span<const std::string_view> files, ERRORCLASS* errors);
} // namespace kov
