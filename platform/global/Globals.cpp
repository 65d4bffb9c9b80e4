/*
 * Defines the data library's globals; the three request values start at zero on every thread.
 */
#include "platform/global/Globals.h"

GLOBALDATA GLO;
thread_local std::int32_t GLOBALREQUEST = 0;
thread_local std::int32_t GLOBALRESPONSE = 0;
thread_local std::int32_t VCRREQUEST = 0;
kov::Queue<WINDOWOPENROW> TCB_WINDOWOPENQUE;
MAKEOVERCLASS ThisMakeover;
