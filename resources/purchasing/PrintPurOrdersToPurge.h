// The purge list: "Purchase Orders Purge", one line per purchase order a purge would remove.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

namespace purge {

inline constexpr const char* PurgeListLineBand = "DETAIL";

const kov::ReportDeclaration& PrintPurOrdersToPurgeReport();

} // namespace purge
