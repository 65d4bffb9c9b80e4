// The working trial balance's layout: one line per account with its balance in a debit or a
// credit column and four empty ruled columns for adjustments and the final balance, then the
// two totals.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace balances {

const kov::ReportDeclaration& PrintWorkingTrialBalanceReport();

} // namespace balances
