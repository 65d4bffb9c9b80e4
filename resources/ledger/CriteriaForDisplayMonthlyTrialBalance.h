// The window "Display Monthly Trial Balance Report": the post month to show, "Check Beginning
// Balances", OK, Cancel and Help.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace balances {

const kov::WindowDecl& CriteriaForDisplayMonthlyTrialBalanceWindow();

} // namespace balances
