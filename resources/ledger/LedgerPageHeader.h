// What the ledger report layouts draw alike: the page-header band (date and time at the left, the
// company and the report's title centred in bold, the page number at the right, then the report's
// own title lines and column heads), right-aligned amounts and centred texts.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace ledger {

// Where one report's page header puts what every ledger page header shows (1/1000 inch; all but
// `band` within the band).
struct PageHeaderPlaces {
    kov::ReportArea band;           // the band on the page
    int date_label_x = 0;           // "Date:"
    int time_label_x = 0;           // "Time:"
    int stamp_x = 0;                // the date and the time
    int date_y = 0, time_y = 0;     // the date's line (also the page number's), the time's line
    int centre_x = 0, centre_w = 0; // the company and the title are centred in between
    int company_y = 0, title_y = 0, subtitle_y = 0;
    int page_label_x = 0, page_x = 0; // "Page:" and the number
    std::string page_picture;         // the number's picture; empty: none
};

// The places most ledger reports use: a band `width` wide and `height` high at (375, 250); the
// date and the time at its left edge, the company, the title and the subtitle centred between
// 1500 and 1500 from the right edge, the page number 800 from the right edge.
PageHeaderPlaces page_header_places(int width, int height);

// The report's title line: a fixed text (id empty), a control that shows a text a run sets, or
// both; and the control (if any) centred under it, not bold.
struct PageTitle {
    std::string id;
    std::string text;
    std::string subtitle;
};

// The band "HEADER" of a ledger report: what every ledger page header shows, placed by `at`, then
// `more`, the report's own title lines and column heads.
kov::ReportBand page_header(const PageHeaderPlaces& at, PageTitle title,
                            std::vector<kov::ReportControl> more);

// Adds the column heads to `controls`: one plain text per (x, head), all on the line `y`.
void add_column_heads(std::vector<kov::ReportControl>& controls, int y,
                      std::initializer_list<std::pair<int, const char*>> heads);

// A value right-aligned in `w`, through `picture` (none: as it stands).
kov::ReportControl right_aligned(std::string id, int x, int y, int w, std::string picture = {});

// A text centred in `w`.
kov::ReportControl centred(std::string id, int x, int y, int w, std::string text = {});

} // namespace ledger
