// A band of a report: the form (behind every page), the page header and footer, and the bands
// the report's own code prints (detail bands, group headers and footers).
#pragma once

#include "platform/runtime/ReportControl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kov {

enum class BandKind : std::uint8_t { Form, PageHeader, Detail, PageFooter, GroupHeader, GroupFooter };

struct ReportBand {
    std::string id; // e.g. "DETAIL1", "TOTALS"
    BandKind kind = BandKind::Detail;
    // Form, page header and footer, and absolute bands: the band's place on the page.
    // Flowing bands: x and y offset the band's contents within its slot of the line area, and
    // h is the height the band takes from the line area (0: as high as its controls reach).
    int x = 0, y = 0, w = 0, h = 0;
    bool absolute = false; // printed at (x, y) of the page; takes no room from the line area
    bool hidden = false;
    std::vector<ReportControl> controls;

    bool flows() const {
        return !absolute &&
               (kind == BandKind::Detail || kind == BandKind::GroupHeader || kind == BandKind::GroupFooter);
    }
};

} // namespace kov
