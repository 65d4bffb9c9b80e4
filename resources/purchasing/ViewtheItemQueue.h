// "Caption": the on-order change queue of the purchase-order forms open now (location, item,
// quantity change), with OK and Cancel.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace entry::generation {

const kov::WindowDecl& ViewtheItemQueueWindow();

} // namespace entry::generation
