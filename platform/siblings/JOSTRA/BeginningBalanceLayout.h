// The layout of the beginning-balance report.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace jostra {

const kov::ReportDeclaration& BeginningBalanceLayout();

} // namespace jostra
