/*
 * Declares laser purchase-order form A as data. build_form_a_laser_report puts seven kinds of band
 * into one report declaration, in this order: the page form, the page header, two line-band sets,
 * four description bands and the totals band. Each band builder returns a new band and shares no
 * state with the others. The FormALayout reaches the header, the fixed-pitch set's text height and
 * the regular set's unit-price column. The two line sets differ by font, by a suffix on every
 * field id, by a 10-unit left shift and by the price column. PrintPOFormALaserReportReport builds
 * the entry module's copy once, with the default layout, and hands out that same object
 * afterwards.
 */
#include "resources/purchasing/PrintPOFormALaserReport.h"

#include "resources/purchasing/FormParts.h"

#include <string>

namespace printing {

namespace {

using C = kov::ReportControl;
using kov::FontBold;
using kov::FontRegular;
using kov::TextAlign;

// Report-wide font, set as the declaration's font in build_form_a_laser_report; the other four
// fonts are set on single controls.
const kov::FontSpec ReportFont{"Arial", 9, FontRegular};
const kov::FontSpec Caption{"Arial", 8, FontBold};
const kov::FontSpec Value{"Arial", 8, FontRegular};
const kov::FontSpec LineFont{"Arial", 8, FontRegular};
// Fixed-pitch font, used only by the second line set and its two description bands.
const kov::FontSpec FixedFont{"Lucida Console", 7, FontRegular};

// The header starts at y 500 and is 3583 high. The layout supplies only the logo positions, the
// FOB caption's x and the vendor line width; every other position here is fixed.
kov::ReportBand header(const FormALayout& l) {
    kov::ReportBand b;
    b.id = HeaderBand;
    b.kind = kov::BandKind::PageHeader;
    b.x = 10, b.y = 500, b.w = 8479, b.h = 3583;
    auto& c = b.controls;
    c.push_back(C::Image("?LOGO", l.logo_x, l.logo_y));
    // The second logo is declared hidden, at its own layout position.
    c.push_back(C::Image("?HIDDENLOGO", l.hidden_logo_x, l.hidden_logo_y).hide());
    c.push_back(C::Text("", 5948, 10, "P U R C H A S E    O R D E R").with_font({"Arial", 11, FontBold}));
    c.push_back(C::Text("?LOC:CONAME", 500, 313).with_font({"Arial", 10, FontBold}));
    c.push_back(C::Text("?LOC:COADDR1", 500, 469));
    c.push_back(C::Text("?LOC:COADDR2", 500, 625));
    c.push_back(C::Text("?LOC:COCITYSTATEZIP", 500, 771));
    c.push_back(C::Text("", 5760, 260, "Purchase Order:").with_font(Caption));
    c.push_back(C::Text("?POH:PONUMBER", 6948, 260).with_font({"Arial", 9, FontBold}));
    c.push_back(C::Text("", 6490, 542, "Date:").with_font(Caption));
    c.push_back(C::Text("?POH:DATE", 6948, 542).with_picture("d2"));
    c.push_back(C::Text("", 6260, 823, "Account:").with_font(Caption));
    c.push_back(C::Text("?POH:VENDCODE", 6948, 833));
    c.push_back(C::Text("?LOC:PAGETITLE", 6927, 1031));
    c.push_back(C::Text("?COPYONE", 6438, 1208).with_font({"Arial", 10, FontBold}));
    c.push_back(C::Text("", 823, 1229, "VENDOR:").with_font(Caption));
    c.push_back(C::Text("", 4948, 1229, "SHIP TO:").with_font(Caption));
    // Only the first three vendor lines take the layout width. The city line keeps its own size
    // under every layout.
    c.push_back(C::Text("?APVEN:VENDNAME", 875, 1646).at_size(l.vendor_line_width, 0));
    c.push_back(C::Text("?LOC:VENDADDRESS1", 875, 1813).at_size(l.vendor_line_width, 0));
    c.push_back(C::Text("?LOC:VENDADDRESS2", 885, 1979).at_size(l.vendor_line_width, 0));
    c.push_back(C::Text("?LOC:VENDCITYST", 875, 2146));
    c.push_back(C::Text("?POH:SHIPTONAME", 5000, 1625));
    c.push_back(C::Text("?POH:ADDRESS1", 5000, 1792));
    c.push_back(C::Text("?LOC:LOCADDRESS2", 5000, 1958));
    c.push_back(C::Text("?LOC:LOCCITYST", 5000, 2125));
    // The caption row and the boxed values under it.
    struct Column {
        const char* caption;
        int caption_x;
        const char* value;
        int value_x;
        const char* picture;
        int box_left, box_right;
    };
    // Each box's right edge equals the next box's left edge, so the six boxes form one unbroken
    // row from 354 to 8438.
    const Column columns[] = {
        {"REFERENCE", 542, "?POH:REFERENCE", 604, "", 354, 2146},
        {"PAYMENT TERMS", 2198, "?POH:TERMS", 2219, "", 2146, 3615},
        {"ORDERED", 3656, "?POH:DATE/1", 3719, "d1", 3615, 4354},
        {"SHIP VIA", 4385, "?POH:VIA", 4417, "", 4354, 5979},
        {"LOC", 6010, "?POH:LOCATION", 6052, "", 5979, 6448},
        {nullptr, l.fob_caption_x, "?POH:FOB", 6490, "", 6448, 8438},
    };
    // For each column, the caption goes at y 2646 and a box at y 2813, 240 high, with the value at
    // y 2854 inside it. The box width is right minus left; for REFERENCE that is 2146 - 354 =
    // 1792.
    for (const Column& col : columns) {
        c.push_back(col.caption ? C::Text("", col.caption_x, 2646, col.caption).with_font(Caption)
                                : C::Text("?LOC:LABEL", col.caption_x, 2646).with_font(Caption));
        c.push_back(C::Box("", col.box_left, 2813, col.box_right - col.box_left, 240).pen(8));
        c.push_back(C::Text(col.value, col.value_x, 2854).with_font(Value).with_picture(col.picture));
    }
    // DUE and DATE stack on two rows, while the other line captions share the single row at y
    // 3281.
    c.push_back(C::Text("", 406, 3208, "DUE").with_font(Caption));
    c.push_back(C::Text("", 375, 3333, "DATE").with_font(Caption));
    for (auto [text, x] : {std::pair{"QTY", 1490},
                           {"UM", 1938},
                           {"VENDOR ITEM NO", 2281},
                           {"DESCRIPTION", 4406},
                           {"UNIT PRICE", 6469},
                           {"EXT PRICE", 7583}})
        c.push_back(C::Text("", x, 3281, text).with_font(Caption));
    return b;
}

// One line band of a set: the columns of Part's table, with the set's font and id suffix.
kov::ReportBand line(const char* id, int x, const kov::FontSpec& font, const std::string& suffix, int text_h,
                     int price_x, const char* price_picture) {
    // The band is 146 high, and every field sits at y 0 in it. text_h is the same for all seven
    // fields: the default layout passes 0 for both sets, and the inquiry layout passes 177 for the
    // fixed-pitch set.
    kov::ReportBand b;
    b.id = id;
    b.x = x, b.h = 146;
    // Appends the set's suffix to each field id, so the two sets name different fields; for
    // example, the second set uses ?POD:DATE followed by SecondSetSuffix. Width 0 and left
    // alignment are the defaults.
    auto text = [&](const char* field, int at, const char* picture, int w = 0,
                    TextAlign a = TextAlign::Left) {
        return C::Text(std::string(field) + suffix, at, 0)
            .with_font(font)
            .with_picture(picture)
            .at_size(w, text_h)
            .aligned(a);
    };
    // The column x values sit near the header's line captions. Quantity, cost and extended cost
    // are right-aligned in fixed widths (600, 900, 900). Only the cost column's x and picture
    // differ between the sets.
    b.controls = {text("?POD:DATE", 219, "d01B"),
                  text("?POD:QTYORDER", 1302, "n-_9.2B", 600, TextAlign::Right),
                  text("?POD:UOM", 1979, "s2"),
                  text("?POD:VENDORITEM", 2250, "s20"),
                  text("?POD:DESCRIPTION", 3500, "s50"),
                  text("?POD:COST", price_x, price_picture, 900, TextAlign::Right),
                  text("?POD:EXTCOST", 7448, "n-13.2B", 900, TextAlign::Right)};
    return b;
}

// Band for one extra description line: a single field at x 3500, the same column as
// ?POD:DESCRIPTION in the line bands.
kov::ReportBand description(const char* id, const char* field, int x, const kov::FontSpec& font,
                            const std::string& suffix) {
    kov::ReportBand b;
    b.id = id;
    b.x = x, b.h = 146;
    b.controls = {C::Text(std::string(field) + suffix, 3500, 0).with_font(font)};
    return b;
}

// With absolute set, the band keeps y 9188 however many lines print above it. It runs to 10751,
// which is inside the 11000-high page.
kov::ReportBand totals() {
    kov::ReportBand b;
    b.id = TotalsBand;
    b.absolute = true;
    b.x = 10, b.y = 9188, b.w = 8490, b.h = 1563;
    // Every amount is right-aligned in the span 7396 to 8354 (958 wide). The rule drawn above
    // TOTAL covers the same span.
    auto amount = [](const char* id, int y, const char* picture) {
        return C::Text(id, 7396, y).at_size(958, 0).aligned(TextAlign::Right).with_picture(picture);
    };
    b.controls = {C::Line("", 300, 380, 8100, 0).pen(8),
                  C::Text("", 375, 490, "BUYER:").with_font(Caption),
                  C::Text("?POH:BUYER", 833, 490),
                  C::Text("", 3438, 490, "VENDOR CONTACT:").with_font(Caption),
                  C::Text("?POH:CONTACT", 4542, 490),
                  C::Text("", 3448, 688, "PHONE:").with_font(Caption),
                  C::Text("?POH:PHONE", 3906, 688).with_picture("P(###)###-####P"),
                  C::Text("?MOD:POMSG", 344, 1125),
                  C::Text("", 6542, 490, "SUBTOTAL").with_font(Caption),
                  amount("?LOC:POSUBTOTAL", 490, "n-15.2"),
                  C::Text("", 6542, 844, "SALES TAX").with_font(Caption),
                  amount("?POH:SALESTAXAMOUNT", 844, "n-15.2B"),
                  C::Text("", 6542, 990, "FREIGHT").with_font(Caption),
                  amount("?POH:FREIGHTAMT", 990, "n-15.2B"),
                  C::Line("", 7396, 1158, 958, 0).pen(8),
                  C::Text("", 6542, 1188, "TOTAL").with_font(Caption),
                  amount("?LOC:POGRANDTOTAL", 1188, "n-15.2").with_font({"Arial", 9, FontBold})};
    return b;
}

} // namespace

// Bands go in declaration order: page form first, then the header, the fixed-pitch set before the
// regular set, the description bands, and totals last.
kov::ReportDeclaration build_form_a_laser_report(const FormALayout& layout) {
    kov::ReportDeclaration r;
    r.name = "Pruchase Order";
    // 8500 by 11000 thousandths of an inch is an 8.5 by 11 inch page.
    r.page_width = 8500, r.page_height = 11000;
    r.lines = {0, 4063, 8521, 5917};
    r.font = ReportFont;
    r.bands.push_back(form_a_laser_page_form());
    r.bands.push_back(header(layout));
    // The fixed-pitch set is shifted 10 to the left and always prints its unit price at 6385 with
    // N11.3B. Only its text height follows the layout.
    r.bands.push_back(
        line(SecondLineBand, -10, FixedFont, SecondSetSuffix, layout.fixed_line_text_height, 6385, "N11.3B"));
    // The regular set takes its unit-price column from the layout: 6375 and n11.3B by default,
    // 6385 and N11.3B in the inquiry's copy.
    r.bands.push_back(line(LineBand, 0, LineFont, "", 0, layout.unit_price_x, layout.unit_price_picture));
    r.bands.push_back(description(SecondDesc2Band, "?LOC:DESCRIPTION2", 0, FixedFont, SecondSetSuffix));
    r.bands.push_back(description(SecondDesc3Band, "?LOC:DESCRIPTION3", 0, FixedFont, SecondSetSuffix));
    r.bands.push_back(description(Desc2Band, "?LOC:DESCRIPTION2", 0, LineFont, ""));
    r.bands.push_back(description(Desc3Band, "?LOC:DESCRIPTION3", 0, LineFont, ""));
    r.bands.push_back(totals());
    return r;
}

const kov::ReportDeclaration& PrintPOFormALaserReportReport() {
    // The function-local static is built from a default FormALayout on the first call and
    // initialized only once; later calls return the same object.
    static const kov::ReportDeclaration decl = build_form_a_laser_report({});
    return decl;
}

} // namespace printing
