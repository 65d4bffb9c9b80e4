/*
 * GORLITH's export table holds INIT, KILL, the location-limited PO item look-up and the state
 * look-up under their exported names. It is handed out through one extern C function.
 */
#include "platform/siblings/GORLITH/Procedures.h"
#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("GORLITH:INIT", &kov::sibling::INIT),
    kov::exported("GORLITH:KILL", &kov::sibling::KILL),
    kov::exported("BROWSEPO02ITEMFILEFORLOCATION", &BROWSEPO02ITEMFILEFORLOCATION),
    kov::exported("SELECTSTATESINPO", &SELECTSTATESINPO),
};
const kov::ExportTable table{"GORLITH", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_GORLITH() {
    return &table;
}
