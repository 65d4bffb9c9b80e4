// The monthly trial balance's layout: one line per account with start balance, debits, credits
// and ending balance, and the four grand totals.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace balances {

const kov::ReportDeclaration& PrintMonthlyTrialBalanceReport();

} // namespace balances
