#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("DELVIN:INIT", &kov::sibling::INIT),
    kov::exported("DELVIN:KILL", &kov::sibling::KILL),
};
const kov::ExportTable table{"DELVIN", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_DELVIN() { return &table; }
