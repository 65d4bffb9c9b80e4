// The window "Working Trial Balance Report".
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace balances {

const kov::WindowDecl& CriteriaForWorkingTrialBalanceWindow();

} // namespace balances
