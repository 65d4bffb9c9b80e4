// The window "General Ledger Report": post months, exclusion, month subtotals, accounts or mask,
// dates, journals, CSV file and e-mail, and the Print, Preview and PDF buttons.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace activity {

const kov::WindowDecl& CriteriaForGLReportWindow();

} // namespace activity
