// A report declared as data: page size, the line area the flowing bands fill, the report font
// and the bands with their controls. Built once as const data in resources/<module>/; a run
// changes its own copy (Report), never the declaration.
#pragma once

#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/ReportBand.h"

#include <string>
#include <vector>

namespace kov {

struct ReportArea {
    int x = 0, y = 0, w = 0, h = 0;
};

struct ReportDeclaration {
    std::string name;                           // report title; page-image files are named after it
    int page_width = 8500, page_height = 11000; // 1/1000 inch (US letter)
    ReportArea lines{500, 500, 7500, 10000};    // where flowing bands go, page coordinates
    FontSpec font;                              // the report font, for texts without their own
    std::vector<ReportBand> bands;
};

} // namespace kov
