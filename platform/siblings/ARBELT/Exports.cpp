/*
 * Publishes ARBELT's export table, which holds the INIT and KILL hooks under ARBELT-prefixed names
 * plus its vendor-address look-up; kov_exports_ARBELT returns it.
 */
#include "platform/siblings/ARBELT/Procedures.h"
#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("ARBELT:INIT", &kov::sibling::INIT),
    kov::exported("ARBELT:KILL", &kov::sibling::KILL),
    kov::exported("SELECTAP02VENDADDRESS", &SELECTAP02VENDADDRESS),
};
const kov::ExportTable table{"ARBELT", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_ARBELT() {
    return &table;
}
