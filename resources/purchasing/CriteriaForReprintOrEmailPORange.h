// The range window: the action, the vendor, PO-number and PO-date ranges with their look-ups and
// calendars, the e-mail text and SMTP choices, the message to print, and the buttons that print,
// preview or write the range as PDF files.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace inquiry {

const kov::WindowDecl& CriteriaForReprintOrEmailPORangeWindow();

} // namespace inquiry
