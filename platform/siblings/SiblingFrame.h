// INIT and KILL of a sibling library: they record their calls in the journal. Each sibling's
// Exports.cpp lists them in its table beside its procedures.
#pragma once

#include "platform/global/Handlers.h"
#include "platform/runtime/CallJournal.h"
#include "platform/runtime/Exports.h"

namespace kov::sibling {

inline void INIT(ERRORCLASS* errors, INICLASS* ini) {
    journal_call(std::string(KOV_SIBLING_NAME) + ":INIT", errors, ini);
}
inline void KILL() {
    journal_call(std::string(KOV_SIBLING_NAME) + ":KILL");
}

} // namespace kov::sibling
