/*
 * Publishes ESKARD's export table, which pairs each exported name with its procedure: INIT, KILL,
 * the location look-up and the item-class look-up. Callers reach it through one unmangled C entry
 * point.
 */
#include "platform/siblings/ESKARD/Procedures.h"
#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("ESKARD:INIT", &kov::sibling::INIT),
    kov::exported("ESKARD:KILL", &kov::sibling::KILL),
    kov::exported("BROWSEIN03LOCATIONFILE", &BROWSEIN03LOCATIONFILE),
    kov::exported("BROWSEIN05CLASSFILE", &BROWSEIN05CLASSFILE),
};
const kov::ExportTable table{"ESKARD", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_ESKARD() {
    return &table;
}
