/*
 * Declares the alignment mask report for laser purchase-order form A. It uses the shared page form
 * and fills the header, one detail line and the totals with placeholder runs of X and 9 rather
 * than values. The company name and address lines, the page title and one column caption are the
 * only fields taken from LOC: variables. The declaration is built once into a function-local
 * static, from four bands in order: page form, page header, line and absolutely placed totals.
 */
#include "resources/purchasing/PrintPOFormALaserMASKReport.h"

#include "resources/purchasing/FormParts.h"
#include "resources/purchasing/PrintPOFormALaserReport.h"

#include <string>

namespace printing {

namespace {

using C = kov::ReportControl;
using kov::FontBold;
using kov::FontRegular;
using kov::TextAlign;

// Caption and Value are 8-point Arial, bold and regular. FixedFont is the 7-point fixed-pitch face
// of the line band. Controls given no font are left to the report font set below.
const kov::FontSpec Caption{"Arial", 8, FontBold};
const kov::FontSpec Value{"Arial", 8, FontRegular};
const kov::FontSpec FixedFont{"Lucida Console", 7, FontRegular};

// xs(30) returns thirty X characters, the placeholder for a 30-character field.
std::string xs(int n) {
    return std::string(static_cast<std::size_t>(n), 'X');
}

kov::ReportBand header() {
    kov::ReportBand b;
    b.id = HeaderBand;
    b.kind = kov::BandKind::PageHeader;
    b.x = 10, b.y = 500, b.w = 8479, b.h = 3583;
    auto& c = b.controls;
    c.push_back(C::Text("", 5948, 21, "P U R C H A S E   O R D E R").with_font({"Arial", 11, FontBold}));
    c.push_back(C::Text("?LOC:CONAME", 500, 313).with_font({"Arial", 10, FontBold}));
    c.push_back(C::Text("?LOC:COADDR1", 500, 469));
    c.push_back(C::Text("?LOC:COADDR2", 500, 625));
    c.push_back(C::Text("?LOC:COCITYSTATEZIP", 500, 771));
    c.push_back(C::Text("", 6083, 260, "Invoice No:").with_font(Caption));
    c.push_back(C::Text("", 6948, 260, "XXXXXXXX"));
    c.push_back(C::Text("", 5958, 542, "Invoice Date:").with_font(Caption));
    c.push_back(C::Text("", 6948, 542, "99/99/9999"));
    c.push_back(C::Text("", 6250, 802, "Account:").with_font(Caption));
    c.push_back(C::Text("", 6948, 802, "XXXXXXXXX"));
    c.push_back(C::Text("?LOC:PAGETITLE", 6885, 1063)); // stays blank on the mask
    c.push_back(C::Text("", 823, 1229, "VENDOR:").with_font(Caption));
    c.push_back(C::Text("", 4948, 1229, "SHIP TO:").with_font(Caption));
    // Vendor lines fall at 1646, 1813, 1980 and 2147, 167 apart, and the ship-to lines sit 21
    // units higher at x 5000.
    for (int i = 0; i < 4; ++i) {
        const int width = i == 3 ? 35 : 30; // the city lines are 35 characters
        c.push_back(C::Text("", 875, 1646 + i * 167, xs(width)));
        c.push_back(C::Text("", 5000, 1625 + i * 167, xs(width)));
    }
    // One boxed field of the reference row: its caption and x, its placeholder and x, and the
    // box's left and right edges. A null caption takes its text from LOC:LABEL instead.
    struct Column {
        const char* caption;
        int caption_x;
        const char* value;
        int value_x;
        int box_left, box_right;
    };
    // The boxes abut, each box_left equal to the previous box_right, so the six form one strip
    // from 354 to 8438. PAYMENT TERMS, for example, spans 2146 to 3615, a width of 1469.
    const Column columns[] = {
        {"REFERENCE", 542, "XXXXXXXXXXXXXXXXXX", 604, 354, 2146},
        {"PAYMENT TERMS", 2198, "XXXXXXXXXXXXXXXXXXXXX", 2219, 2146, 3615},
        {"ORDERED", 3656, "99/99/99", 3719, 3615, 4354},
        {"SHIP VIA", 4385, "XXXXXXXXXXXXXX", 4417, 4354, 5979},
        {"LOC", 6010, "XXXX", 6052, 5979, 6448},
        {nullptr, 6490, "XXXXXXXXXXXXXXXXXXXXX", 6490, 6448, 8438},
    };
    for (const Column& col : columns) {
        c.push_back(col.caption ? C::Text("", col.caption_x, 2646, col.caption).with_font(Caption)
                                : C::Text("?LOC:LABEL", col.caption_x, 2646).with_font(Caption));
        // The box is 240 high from y 2813, and its value text sits at 2854, 41 units inside the
        // top.
        c.push_back(C::Box("", col.box_left, 2813, col.box_right - col.box_left, 240).pen(8));
        c.push_back(C::Text("", col.value_x, 2854, col.value).with_font({"Arial", 7, FontRegular}));
    }
    c.push_back(C::Text("", 406, 3208, "DUE").with_font(Caption));
    c.push_back(C::Text("", 375, 3333, "DATE").with_font(Caption));
    // Only the first element spells std::pair. That fixes the initializer_list's element type as
    // std::pair<const char*, int>, so the other braces convert to it.
    for (auto [text, x] : {std::pair{"QTY", 1490},
                           {"UM", 1938},
                           {"VENDOR ITEM NO", 2281},
                           {"DESCRIPTION", 4406},
                           {"UNIT PRICE", 6469},
                           {"EXT PRICE", 7583}})
        c.push_back(C::Text("", x, 3281, text).with_font(Caption));
    return b;
}

// One sample detail line for the second line set, 146 high and shifted to x -10, drawn in the
// fixed-pitch font.
kov::ReportBand line() {
    kov::ReportBand b;
    b.id = SecondLineBand;
    b.x = -10, b.h = 146;
    // Each control sits on row 0. A width of 0 keeps the default size and left alignment, while a
    // width right-aligns the value inside it.
    auto text = [](int x, std::string value, int w = 0) {
        return C::Text("", x, 0, std::move(value))
            .with_font(FixedFont)
            .at_size(w, 0)
            .aligned(w ? TextAlign::Right : TextAlign::Left);
    };
    // Unit price fills 6500 to 7330 and extended price 7448 to 8348, both right-aligned. Vendor
    // item (20) and description (45) are X runs sized to their fields.
    b.controls = {text(313, "XX/XX/XX"), text(1354, "99999.99"), text(1979, "XX"), text(2240, xs(20)),
                  text(3500, xs(45)),
                  // Ends short of the UNIT PRICE / EXT PRICE rule (page x 7360).
                  text(6500, "999,999.999", 830), text(7448, "9,999,999.99", 900)};
    return b;
}

kov::ReportBand totals() {
    kov::ReportBand b;
    b.id = TotalsBand;
    b.absolute = true;
    // The band starts at y 9188, below the bottom of the line-area frame at page y 9119.
    b.x = 10, b.y = 9188, b.w = 8490, b.h = 1563;
    // amount(y) right-aligns the 999,999,999.99 placeholder in a 958-wide field from 7396, so it
    // ends at 8354. The four captions use it at y 490, 844, 990 and 1188.
    auto amount = [](int y) {
        return C::Text("", 7396, y, "999,999,999.99").at_size(958, 0).aligned(TextAlign::Right);
    };
    b.controls = {C::Line("", 300, 380, 8100, 0).pen(8),
                  C::Text("", 375, 490, "BUYER:").with_font(Caption),
                  C::Text("", 833, 490, xs(25)).with_font(Value),
                  C::Text("", 3438, 490, "VENDOR CONTACT:").with_font(Caption),
                  C::Text("", 4542, 490, xs(20)).with_font(Value),
                  C::Text("", 3448, 688, "PHONE:").with_font(Caption),
                  C::Text("", 3906, 688, "(999) 999-9999").with_font(Value),
                  C::Text("", 344, 1125, xs(41)),
                  C::Text("", 6542, 490, "SUBTOTAL").with_font(Caption),
                  amount(490),
                  C::Text("", 6542, 844, "SALES TAX").with_font(Caption),
                  amount(844),
                  C::Text("", 6542, 990, "FREIGHT").with_font(Caption),
                  amount(990),
                  C::Text("", 6542, 1188, "TOTAL DUE").with_font(Caption),
                  amount(1188)};
    return b;
}

} // namespace

// Built once in a function-local static and returned by reference.
const kov::ReportDeclaration& PrintPOFormALaserMASKReportReport() {
    static const kov::ReportDeclaration decl = [] {
        kov::ReportDeclaration r;
        r.name = ""; // the run names it after the procedure
        r.lines = {0, 4063, 8521, 5917};
        r.font = {"Arial", 9, FontRegular};
        r.bands = {form_a_laser_page_form(), header(), line(), totals()};
        return r;
    }();
    return decl;
}

} // namespace printing
