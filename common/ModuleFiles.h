// The data files whose file managers a library's INIT binds to the error handler in use, in the
// order it binds them.
#pragma once

#include "platform/global/data/DataFileList.h"

namespace module {

#if defined(KOV_MODULE_TAMBRILL)
inline constexpr const auto& BoundFiles = kov::TAMBRILL_FILES;
#elif defined(KOV_MODULE_VORNEX)
inline constexpr const auto& BoundFiles = kov::VORNEX_FILES;
#endif

} // namespace module
