/*
 * Supplies form A's inquiry layout and the report built from it. Each is created once, on first
 * use.
 */
#include "resources/purchasing/PrintPOFormALaserReportFromInquiry.h"

namespace printing {

const FormALayout& inquiry_form_a_layout() {
    // Starts from the defaults and overrides every field of FormALayout. The inquiry's report
    // reads this object when it is first built.
    static const FormALayout layout = [] {
        FormALayout l;
        l.logo_x = 313, l.logo_y = 94;
        l.hidden_logo_x = 4510, l.hidden_logo_y = 135;
        l.fob_caption_x = 6458;
        l.vendor_line_width = 3135;
        l.fixed_line_text_height = 177;
        l.unit_price_x = 6385;
        l.unit_price_picture = "N11.3B";
        return l;
    }();
    return layout;
}

const kov::ReportDeclaration& PrintPOFormALaserReportFromInquiryReport() {
    static const kov::ReportDeclaration decl = build_form_a_laser_report(inquiry_form_a_layout());
    return decl;
}

} // namespace printing
