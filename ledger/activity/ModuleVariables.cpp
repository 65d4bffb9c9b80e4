#include "ledger/activity/ModuleVariables.h"

#include "ledger/activity/FieldHighlightClass.h"

namespace activity {

ModuleVariables MOD;

namespace {
// Every window of the library marks its selected control; the hook is in place from load.
FieldHighlightHook LedgerWindowHook;
[[maybe_unused]] const bool hooked = (module::LibraryWindowHooks = &LedgerWindowHook, true);
} // namespace

} // namespace activity
