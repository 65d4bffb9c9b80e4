// VORNEX's export table: every procedure the host and other libraries may call.
#include "common/ModuleFrame.h"
#include "platform/runtime/Exports.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("VORNEX:INIT", &module::INIT),
    kov::exported("VORNEX:KILL", &module::KILL),
};
const kov::ExportTable table{"VORNEX", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_VORNEX() { return &table; }
