/*
 * FENWORK's export table holds INIT, KILL and the SMTP-settings look-up under their names. It is
 * handed out as a pointer to static storage through one extern C function.
 */
#include "platform/siblings/FENWORK/Procedures.h"
#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("FENWORK:INIT", &kov::sibling::INIT),
    kov::exported("FENWORK:KILL", &kov::sibling::KILL),
    kov::exported("BROWSESMTP01SETTINGS", &BROWSESMTP01SETTINGS),
};
const kov::ExportTable table{"FENWORK", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_FENWORK() {
    return &table;
}
