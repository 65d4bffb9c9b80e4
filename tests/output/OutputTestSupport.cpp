/*
 * Builds the small report declaration the output tests share: a letter page of 8500 by 11000
 * thousandths of an inch with header, detail and footer bands in that order, which the tests reach
 * as bands[0] and bands[1].
 */
#include "tests/output/OutputTestSupport.h"

namespace kov::test {

ReportDeclaration small_report() {
    ReportDeclaration r;
    r.name = "Small";
    r.page_width = 8500;
    r.page_height = 11000;
    r.lines = {500, 1000, 7500, 8000};
    ReportBand header;
    header.id = "HEADER";
    header.kind = BandKind::PageHeader;
    header.x = 500, header.y = 300, header.w = 7500, header.h = 500;
    header.controls.push_back(ReportControl::Text("?PAGE", 6000, 0).with_role(TextRole::PageNumber));
    header.controls.push_back(ReportControl::Text("", 0, 0, "Small Report"));
    ReportBand detail;
    detail.id = "DETAIL";
    // The detail band sets only its height; header and footer also set their position and size.
    detail.h = 200;
    detail.controls.push_back(ReportControl::Text("?NAME", 0, 0));
    ReportBand footer;
    footer.id = "FOOTER";
    footer.kind = BandKind::PageFooter;
    footer.x = 500, footer.y = 9500, footer.w = 7500, footer.h = 300;
    footer.controls.push_back(ReportControl::Text("?FOOT", 0, 0, "end of page"));
    r.bands = {header, detail, footer};
    return r;
}

} // namespace kov::test
