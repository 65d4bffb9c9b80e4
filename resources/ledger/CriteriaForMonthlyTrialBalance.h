// The window "Monthly Trial Balance Report": post month and year, exclusion, accounts or mask,
// CSV file, journals, e-mail, and the Print, Preview and PDF buttons.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace balances {

const kov::WindowDecl& CriteriaForMonthlyTrialBalanceWindow();

} // namespace balances
