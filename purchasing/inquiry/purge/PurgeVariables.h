// The purge module's own values, apart from the inquiry's and the receipt module's: the list
// mode, the purge list Preview collects, and the purge list's PDF file name.
#pragma once

#include "platform/runtime/Date.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Str.h"

namespace purge {

struct PurgeListEntry {
    kov::Str<8> PONUMBER;
    kov::Str<9> VENDCODE;
    kov::DayNumber DATE = kov::NoDate;
};

struct ModuleVariables {
    kov::Str<1> list_mode; // "Y" while Preview collects the list, "N" while Purge deletes
    kov::Queue<PurgeListEntry> purge_list;
    kov::Str<60> PDFFileName;
};

extern ModuleVariables MOD;

} // namespace purge
