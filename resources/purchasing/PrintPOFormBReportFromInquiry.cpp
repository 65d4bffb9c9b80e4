/*
 * Supplies form B's inquiry layout and the report built from it. Each is built once, on first use.
 */
#include "resources/purchasing/PrintPOFormBReportFromInquiry.h"

namespace printing {

const FormBLayout& inquiry_form_b_layout() {
    static const FormBLayout layout = [] {
        FormBLayout l;
        l.ship_to_width = 2875;
        l.vendor_width = 3448;
        l.vendor_city_width = 2875;
        l.account_caption_x = 281;
        l.terms_caption_x = 2792;
        l.vendcode_x = 260;
        // Puts the regular line set on the small set's columns. A C array member can't be assigned
        // as a whole, so the loop copies the seven values one by one.
        const int regular[7] = {198, 1365, 1979, 2229, 3500, 6542, 7448};
        for (int i = 0; i < 7; ++i)
            l.regular_x[i] = regular[i];
        l.regular_item_width = 1198;
        l.regular_description_width = 2938;
        l.small_desc3_x = 3500;
        return l;
    }();
    return layout;
}

const kov::ReportDeclaration& PrintPOFormBReportFromInquiryReport() {
    static const kov::ReportDeclaration decl = build_form_b_report(inquiry_form_b_layout(), false);
    return decl;
}

} // namespace printing
