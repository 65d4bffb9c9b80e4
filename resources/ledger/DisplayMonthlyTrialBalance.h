// The totals window of one post month: beginning balance, debits, credits and ending balance
// under "****** Current Activity ******", Cancel and Help.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace balances {

const kov::WindowDecl& DisplayMonthlyTrialBalanceWindow();

} // namespace balances
