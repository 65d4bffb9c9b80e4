#include "resources/purchasing/FormParts.h"

namespace printing {

kov::ReportBand form_a_laser_page_form() {
    using C = kov::ReportControl;
    kov::ReportBand b;
    b.id = FormBand;
    b.kind = kov::BandKind::Form;
    b.x = 10, b.y = 469, b.w = 8510, b.h = 10552;
    // Line area frame: the caption row from 3220, the lines below 3500, down to 8650 (page y
    // 3689 to 9119).
    b.controls = {C::Box("", 140, 3220, 8310, 5430).pen(8), C::Line("", 140, 3500, 8310, 0).pen(8)};
    for (int x : {940, 1930, 2205, 3450, 6290, 7350})
        b.controls.push_back(C::Line("", x, 3220, 0, 5430).pen(4));
    return b;
}

} // namespace printing
