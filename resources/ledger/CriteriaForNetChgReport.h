// The windows "Net Change Report" and "Running Balance Report": one set of controls, two layouts.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace balances {

// The use variables the two windows name their controls after.
struct MonthColumnsCriteriaNames {
    const char* kind;    // "LOC:NETCHGRPTACCTS"
    const char* exclude; // "LOC:NETCHGRPTEXCLZERO"
    const char* acct1;   // "LOC:NetChgRptAcct1"
    const char* acct2;   // "LOC:NetChgRptAcct2"
    const char* mask;    // "LOC:NETCHGRPTMASK"
};
inline constexpr MonthColumnsCriteriaNames NetChangeCriteriaNames{
    "LOC:NETCHGRPTACCTS", "LOC:NETCHGRPTEXCLZERO", "LOC:NetChgRptAcct1", "LOC:NetChgRptAcct2",
    "LOC:NETCHGRPTMASK"};
inline constexpr MonthColumnsCriteriaNames RunningBalanceCriteriaNames{
    "LOC:RUNBALRPTACCTS", "LOC:RUNBALRPTEXCLZERO", "LOC:RunBalRptAcct1", "LOC:RunBalRptAcct2",
    "LOC:RUNBALRPTMASK"};

const kov::WindowDecl& CriteriaForNetChgReportWindow();
const kov::WindowDecl& CriteriaForRunningBalanceRptWindow();

} // namespace balances
