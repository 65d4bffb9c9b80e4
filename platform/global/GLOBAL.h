// GLOBAL:INIT and GLOBAL:KILL, called by each module library's INIT and KILL.
#pragma once

#include "platform/global/Handlers.h"

namespace GLOBAL {
void INIT(ERRORCLASS* errors, INICLASS* ini);
void KILL();
} // namespace GLOBAL
