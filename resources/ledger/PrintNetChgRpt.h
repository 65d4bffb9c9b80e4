// The layouts of the net change and running balance reports: one table each, one builder.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace balances {

const kov::ReportDeclaration& PrintNetChgRptReport();
const kov::ReportDeclaration& PrintRunningBalanceRptReport();

} // namespace balances
