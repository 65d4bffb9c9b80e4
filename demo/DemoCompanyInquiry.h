// What the demo company adds for trying the inquiry and the range window: a vendor without an
// e-mail address, and purchase orders of four vendors spread over the last five weeks, so a
// vendor, PO-number or date range picks several; a void and a closed order lie inside those
// ranges. And the demo's sendmail stand-in ([Mail] Sendmail of its settings), which files each
// message the range run sends under DIR/outbox/ instead of sending it.
#pragma once

#include "platform/runtime/Date.h"

#include <filesystem>

namespace kov::demo {

inline constexpr const char* DemoSendmailScript = "outbox-sendmail";
// The vendor without an e-mail address: the range run tells it and mails the others.
inline constexpr const char* DemoQuietVendor = "GRANITE";
inline constexpr int DemoFirstRangePONumber = 2001;

// Writes the vendor and the orders (with their lines and the items' quantities on order) in one
// transaction; throws std::runtime_error on failure.
void write_demo_inquiry_orders(DayNumber today);

// Writes the sendmail stand-in into `root`.
void write_demo_sendmail_script(const std::filesystem::path& root);

} // namespace kov::demo
