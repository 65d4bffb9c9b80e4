#include "platform/global/GLOBAL.h"

#include "platform/runtime/CallJournal.h"

namespace GLOBAL {

// The data library keeps nothing of its callers' handlers yet: each file manager learns its
// handler through SETERRORS. The calls are journalled so the libraries' order can be checked.
void INIT(ERRORCLASS* errors, INICLASS* ini) {
    kov::journal_call("GLOBAL:INIT", errors, ini);
}

void KILL() {
    kov::journal_call("GLOBAL:KILL");
}

} // namespace GLOBAL
