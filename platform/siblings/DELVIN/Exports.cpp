/*
 * Publishes DELVIN's export table, which holds the INIT and KILL hooks under DELVIN-prefixed names
 * plus the item browse; kov_exports_DELVIN returns it.
 */
#include "platform/siblings/DELVIN/Procedures.h"
#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("DELVIN:INIT", &kov::sibling::INIT),
    kov::exported("DELVIN:KILL", &kov::sibling::KILL),
    kov::exported("BROWSEIN02ITEMFILE", &BROWSEIN02ITEMFILE),
};
const kov::ExportTable table{"DELVIN", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_DELVIN() {
    return &table;
}
