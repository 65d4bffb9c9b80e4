// The general ledger report's layout: balance forward, detail, month subtotal, account total,
// level subtotal and report totals, under a page header that carries the continued account.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace activity {

const kov::ReportDeclaration& PrintGeneralLedgerReportReport();

} // namespace activity
