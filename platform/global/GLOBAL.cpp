#include "platform/global/GLOBAL.h"

#include "platform/runtime/CallJournal.h"

namespace GLOBAL {

void INIT(ERRORCLASS* errors, INICLASS* ini) { kov::journal_call("GLOBAL:INIT", errors, ini); }

void KILL() { kov::journal_call("GLOBAL:KILL"); }

} // namespace GLOBAL
