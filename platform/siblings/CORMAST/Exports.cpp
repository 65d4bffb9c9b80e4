#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("CORMAST:INIT", &kov::sibling::INIT),
    kov::exported("CORMAST:KILL", &kov::sibling::KILL),
};
const kov::ExportTable table{"CORMAST", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_CORMAST() { return &table; }
