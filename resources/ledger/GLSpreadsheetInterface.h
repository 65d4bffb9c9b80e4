// The window "Spreadsheet Interface": kind, account range, file name, format and period.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace balances {

const kov::WindowDecl& GLSpreadsheetInterfaceWindow();

} // namespace balances
