/*
 * JOSTRA's export table holds INIT, KILL and the beginning-balance report under their names. It is
 * reached through one extern C function that returns a pointer to the static table.
 */
#include "platform/siblings/JOSTRA/Procedures.h"
#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("JOSTRA:INIT", &kov::sibling::INIT),
    kov::exported("JOSTRA:KILL", &kov::sibling::KILL),
    kov::exported("PRINTBEGINNINGBALANCEYEARENDCLOSEREPORT", &PRINTBEGINNINGBALANCEYEARENDCLOSEREPORT),
};
const kov::ExportTable table{"JOSTRA", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_JOSTRA() {
    return &table;
}
