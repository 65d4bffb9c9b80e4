// VORNEX's export table: every procedure the host and other libraries may call.
#include "platform/runtime/Exports.h"
#include "common/CALENDARBRESK.h"
#include "common/MailProcedures.h"
#include "common/ModuleFrame.h"
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/PostedJEDetail.h"
#include "ledger/balances/NetChange.h"
#include "ledger/balances/TrialBalances.h"

#include <array>
#include <utility>

namespace {

// A report procedure returns what its run put out to the library's own windows; across the
// library boundary it returns nothing.
template <auto F>
struct ReturningNothing;
// The specialization deduces the return type and the parameters from the function pointer itself.
// call takes the same parameters but discards the result.
template <class R, class... A, R (*F)(A...)>
struct ReturningNothing<F> {
    // Arguments taken by value are moved on to the wrapped procedure.
    static void call(A... a) { F(std::move(a)...); }
};

// The quoted names are the ones looked up through the table. The two print procedures wrapped in
// ReturningNothing are exported through call, so their results do not cross the boundary.
const std::array entries{
    kov::exported("VORNEX:INIT", &module::INIT),
    kov::exported("VORNEX:KILL", &module::KILL),
    kov::exported("VORNEX:INITHNDINI", &module::INITHNDINI),
    kov::exported("JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACEVORNEX",
                  &module::JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE),
    kov::exported("ZT::CALENDARVORNEX", &ZT::CALENDARVORNEX),
    kov::exported("CriteriaForGLReport", &CriteriaForGLReport),
    kov::exported("PrintGeneralLedgerReport", &ReturningNothing<&PrintGeneralLedgerReport>::call),
    kov::exported("CriteriaForPostedJEDetail", &CriteriaForPostedJEDetail),
    kov::exported("PrintPostedJEDetailRpt", &PrintPostedJEDetailRpt),
    kov::exported("CriteriaForMonthlyTrialBalance", &CriteriaForMonthlyTrialBalance),
    kov::exported("PrintMonthlyTrialBalance", &ReturningNothing<&PrintMonthlyTrialBalance>::call),
    kov::exported("CriteriaForWorkingTrialBalance", &CriteriaForWorkingTrialBalance),
    kov::exported("PrintWorkingTrialBalance", &PrintWorkingTrialBalance),
    kov::exported("CriteriaForDisplayMonthlyTrialBalance", &CriteriaForDisplayMonthlyTrialBalance),
    kov::exported("DisplayMonthlyTrialBalance", &DisplayMonthlyTrialBalance),
    kov::exported("PrintNetChgRpt", &PrintNetChgRpt),
    kov::exported("CriteriaForNetChgReport", &CriteriaForNetChgReport),
    kov::exported("PrintRunningBalanceRpt", &PrintRunningBalanceRpt),
    kov::exported("CriteriaForRunningBalanceRpt", &CriteriaForRunningBalanceRpt),
    kov::exported("GLSpreadsheetInterface", &GLSpreadsheetInterface),
    // Test-only: the module-wide references as they stand.
    kov::exported("ModuleServices", &module::module_services),
};
// The table pairs the library's name with the entries above; both are namespace-scope objects that
// last as long as the library.
const kov::ExportTable table{"VORNEX", entries};
} // namespace

// extern "C" keeps the symbol name unmangled, so it can be found by the name kov_exports_VORNEX.
// The returned pointer refers to the static table.
extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_VORNEX() {
    return &table;
}
