// The receipt form: the header of the purchase order being received, its post month, freight and
// sales tax, and its lines in a list edited in place (quantity received now, date received, unit
// cost, serial number), with Partial Close and Full Close.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace receipts {

const kov::WindowDecl& UpdatePO03PurOrdersToCloseWindow();

} // namespace receipts
