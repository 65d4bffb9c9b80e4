/*
 * HASKET's export table holds INIT, KILL and the account browse under their names. It is returned
 * as a pointer to static storage through one extern C function.
 */
#include "platform/siblings/HASKET/Procedures.h"
#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("HASKET:INIT", &kov::sibling::INIT),
    kov::exported("HASKET:KILL", &kov::sibling::KILL),
    kov::exported("BROWSECOA2", &BROWSECOA2),
};
const kov::ExportTable table{"HASKET", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_HASKET() {
    return &table;
}
