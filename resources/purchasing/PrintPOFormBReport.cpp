/*
 * Declares form B and its mask with one builder. build_form_b_report makes a Fields object from
 * the mask flag and passes it, with the FormBLayout, to each band builder. Fields decides for each
 * control whether it names a field or prints a literal placeholder, so one set of positions serves
 * both sheets. The form gets the form band, the header, the small and regular line sets, four
 * description bands and totals; the mask leaves out the regular set and the description bands.
 * PrintPOFormBReportReport builds the entry module's copy once with the default layout.
 */
#include "resources/purchasing/PrintPOFormBReport.h"

#include <string>

namespace printing {

namespace {

using C = kov::ReportControl;
using kov::FontRegular;
using kov::TextAlign;

kov::FontSpec arial(int points) {
    return {"Arial", points, FontRegular};
}

// Returns a run of n X characters, used as placeholder text of a chosen length; xs(18) is eighteen
// X's.
std::string xs(int n) {
    return std::string(static_cast<std::size_t>(n), 'X');
}

// Builds controls that show a value on the form and a placeholder on the mask.
struct Fields {
    // True when building the mask. It is fixed for a whole build, so every Fields-made control in
    // one declaration follows the same branch.
    bool mask;
    // On the form, the control names the field id and carries no literal. On the mask, the id is
    // empty and the placeholder becomes the literal text, so the mask shows, for example, XXXXXXXX
    // where the PO number prints. Size and font apply in both cases.
    C value(std::string id, int x, int y, int w, int h, int points, std::string picture,
            std::string placeholder) const {
        C c =
            C::Text(mask ? std::string() : std::move(id), x, y, mask ? std::move(placeholder) : std::string())
                .at_size(w, h)
                .with_font(arial(points));
        if (!mask) c.with_picture(std::move(picture));
        return c;
    }
    // A totals amount: 958 wide, 188 high, 8 points, right-aligned. Every amount gets the same
    // placeholder.
    C amount(std::string id, int x, int y, std::string picture) const {
        return value(std::move(id), x, y, 958, 188, 8, std::move(picture), "999,999,999.99")
            .aligned(TextAlign::Right);
    }
};

// Header values go through Fields, so this one builder serves both the form and the mask. The
// company block, the page title and the captions are plain controls on both sheets.
kov::ReportBand header(const FormBLayout& l, const Fields& f) {
    kov::ReportBand b;
    b.id = HeaderBand;
    b.kind = kov::BandKind::PageHeader;
    b.x = 10, b.y = 469, b.w = 8500, b.h = 3594;
    auto& c = b.controls;
    const std::string v30 = xs(30);
    c.push_back(C::Text("?LOC:CONAME", 500, 313).at_size(3365, 208));
    c.push_back(C::Text("", 5146, 167, "P  U  R  C  H  A  S  E     O  R  D  E  R").at_size(3021, 208));
    c.push_back(C::Text("?LOC:COADDR1", 500, 469).at_size(2646, 208));
    c.push_back(C::Text("", 5844, 375, "Purchase Order:"));
    c.push_back(f.value("?POH:PONUMBER", 6875, 375, 0, 0, 10, "", "XXXXXXXX"));
    c.push_back(C::Text("?LOC:COADDR2", 500, 625));
    c.push_back(C::Text("?LOC:COCITYSTATEZIP", 500, 771).at_size(2813, 208));
    c.push_back(C::Text("?LOC:PAGETITLE", 5906, 781)); // the mask leaves it blank
    c.push_back(C::Text("", 1104, 1167, "VENDOR:"));
    c.push_back(C::Text("", 5229, 1167, "SHIP TO:"));
    const char* vendor[] = {"?APVEN:VENDNAME", "?LOC:VENDADDRESS1", "?LOC:VENDADDRESS2", "?LOC:VENDCITYST"};
    const char* ship[] = {"?POH:SHIPTONAME", "?POH:ADDRESS1", "?LOC:LOCADDRESS2", "?LOC:LOCCITYST"};
    // Four rows, 167 apart, at y 1458, 1625, 1792 and 1959. On the mask both blocks are 2875 wide.
    // On the form, the vendor city row (i == 3) takes vendor_city_width, the other vendor rows
    // take vendor_width, and the ship-to rows take ship_to_width.
    for (int i = 0; i < 4; ++i) {
        const int y = 1458 + i * 167;
        const int vw = f.mask ? 2875 : (i == 3 ? l.vendor_city_width : l.vendor_width);
        const int sw = f.mask ? 2875 : l.ship_to_width;
        c.push_back(f.value(vendor[i], 1104, y, vw, 208, 10, "", v30));
        c.push_back(f.value(ship[i], 5229, y, sw, 208, 10, "", v30));
    }
    for (auto [text, x] : {std::pair{"ACCOUNT", l.account_caption_x},
                           {"REFERENCE", 1260},
                           {"PAYMENT TERMS", l.terms_caption_x},
                           {"ORDERED", 3927},
                           {"SHIP VIA", 4979},
                           {"LOC", 5927}})
        c.push_back(C::Text("", x, 2646, text).with_font(arial(8)));
    // The FOB column's caption comes from the ?LOC:LABEL field, not from a literal.
    c.push_back(C::Text("?LOC:LABEL", 6990, 2646).with_font(arial(8)));
    const std::string v18 = xs(18);
    // The header values share row y 3000 in 7 points, each with its own placeholder. Only the VIA
    // value gets a fixed size, 1354 by 188.
    c.push_back(f.value("?POH:VENDCODE", l.vendcode_x, 3000, 0, 0, 7, "s9", "XXXXXXXXX"));
    c.push_back(f.value("?POH:REFERENCE", 1156, 3000, 0, 0, 7, "s20", v18));
    c.push_back(f.value("?POH:TERMS", 2531, 3000, 0, 0, 7, "s20", v18));
    c.push_back(f.value("?POH:DATE", 3906, 3000, 0, 0, 7, "d1", "XX/XX/XX"));
    c.push_back(f.value("?POH:VIA", 4573, 3000, 1354, 188, 7, "s20", v18));
    c.push_back(f.value("?POH:LOCATION", 5927, 3000, 0, 0, 7, "s4", "XXXX"));
    c.push_back(f.value("?POH:FOB", 6656, 3000, 0, 0, 7, "s20", v18));
    for (auto [text, x] : {std::pair{"DUE DATE", 240},
                           {"   QTY", 1396},
                           {"UM", 1948},
                           {"VENDOR ITEM NO", 2323},
                           {"DESCRIPTION", 4552},
                           {"UNIT PRICE", 6500},
                           {"EXT PRICE", 7583}})
        c.push_back(C::Text("", x, 3281, text).with_font(arial(8)));
    return b;
}

// One line band: the small set (7 points, x -10, fields 21 lower) or the regular set.
kov::ReportBand line(const FormBLayout& l, const Fields& f, bool small) {
    // Besides what the comment above lists, the small set gets the SecondLineBand id, width 8521,
    // the suffix and the fixed small_x columns. The regular set reads regular_x and its item and
    // description widths from the layout.
    kov::ReportBand b;
    b.id = small ? SecondLineBand : LineBand;
    b.x = small ? -10 : 0;
    b.w = small ? 8521 : 0;
    b.h = 146;
    const std::string s = small ? SecondSetSuffix : "";
    const int points = small ? 7 : 8, y = small ? 21 : 0;
    const int small_x[7] = {198, 1365, 1979, 2229, 3500, 6542, 7448};
    // x points either at the local small_x or at the layout's array. Both have seven entries, used
    // from 0 (date) to 6 (extended cost).
    const int* x = small ? small_x : l.regular_x;
    const int item_w = small ? 1281 : l.regular_item_width,
              desc_w = small ? 3073 : l.regular_description_width;
    // Builds one column: the field id plus the set's suffix, x from entry i, row y, height 177.
    // For example, regular QTYORDER under the default layout lands at x[1] = 1344.
    auto field = [&](const char* id, int i, int w, const char* picture, const std::string& placeholder) {
        return f.value(id + s, x[i], y, w, 177, points, picture, placeholder);
    };
    // Only the date picture differs between the sets: d1 for small, d01B for regular. The
    // description column ignores x[4] on the mask and sits at 3510 there.
    b.controls = {
        field("?POD:DATE", 0, 646, small ? "d1" : "d01B", "XX/XX/XX"),
        field("?POD:QTYORDER", 1, 604, "n-_9.2B", "99999.99").aligned(TextAlign::Right),
        field("?POD:UOM", 2, 188, "s2", "XX"),
        field("?POD:VENDORITEM", 3, item_w, "s20", xs(18)),
        f.value("?POD:DESCRIPTION" + s, f.mask ? 3510 : x[4], y, desc_w, 177, points, "s50", xs(50)),
        field("?POD:COST", 5, 625, "n11.3B", "999,999.999").aligned(TextAlign::Right),
        field("?POD:EXTCOST", 6, 896, "n-13.2B", "9,999,999.99").aligned(TextAlign::Right)};
    return b;
}

// Band for one extra description line of a set. Small bands sit at x -10 and y 21 in 7 points,
// matching the small line band; regular ones sit at x 0 and y 0 in 8 points.
kov::ReportBand description(const FormBLayout& l, const char* id, const char* field, bool small, bool third) {
    kov::ReportBand b;
    b.id = id;
    b.x = small ? -10 : 0;
    b.h = 146;
    // Only the small set's third description takes the layout's x: 3510 by default, 3500 for the
    // inquiry. The others start at 3500. Width is 3000 for the small third line, 3073 for the
    // small second line and 0 for regular lines.
    const int x = small && third ? l.small_desc3_x : 3500;
    const int w = small ? (third ? 3000 : 3073) : 0;
    b.controls = {C::Text(std::string(field) + (small ? SecondSetSuffix : ""), x, small ? 21 : 0)
                      .at_size(w, 177)
                      .with_font(arial(small ? 7 : 8))};
    return b;
}

// Sits at the same fixed place as form A's totals. On the mask, every value and amount shows its
// placeholder, while the captions and ?MOD:POMSG stay as they are on the form.
kov::ReportBand totals(const Fields& f) {
    kov::ReportBand b;
    b.id = TotalsBand;
    b.absolute = true;
    b.x = 10, b.y = 9188, b.w = 8490, b.h = 1563;
    const kov::FontSpec eight = arial(8);
    b.controls = {C::Text("", 6552, 375, "PURCHASE AMT").with_font(eight),
                  f.amount("?LOC:POSUBTOTAL", 7396, 375, "n-15.2"),
                  C::Text("", 240, 490, "BUYER:").with_font(eight),
                  f.value("?POH:BUYER", 698, 490, 0, 0, 8, "s25", xs(25)),
                  C::Text("", 3042, 490, "VENDOR CONTACT:").with_font(eight),
                  f.value("?POH:CONTACT", f.mask ? 4135 : 4156, 490, 0, 0, 8, "s20", xs(20)),
                  C::Text("", 3042, 667, "PHONE:").with_font(eight),
                  f.value("?POH:PHONE", 3521, 667, 0, 0, 8, "P(###)###-####P", "(999)999-9999"),
                  C::Text("", 6552, 885, "SALES TAX").with_font(eight),
                  f.amount("?POH:SALESTAXAMOUNT", 7396, 885, "n-15.2B"),
                  C::Text("", 6552, 1042, "FREIGHT").with_font(eight),
                  f.amount("?POH:FREIGHTAMT", 7406, 1042, "n-15.2B"),
                  C::Text("?MOD:POMSG", 219, 1188).at_size(3854, 208).with_font(eight),
                  C::Text("", 6552, 1365, "TOTAL DUE").with_font(eight),
                  f.amount("?LOC:POGRANDTOTAL", 7396, 1365, "n-15.2")};
    return b;
}

} // namespace

// mask decides the report name (empty on the mask) and which bands exist. The mask ends up with
// four bands: form, header, small line band and totals.
kov::ReportDeclaration build_form_b_report(const FormBLayout& layout, bool mask) {
    const Fields f{mask};
    kov::ReportDeclaration r;
    r.name = mask ? "" : "Pruchase Order";
    r.lines = {0, 4063, 8521, 5917};
    r.font = arial(10);
    kov::ReportBand form;
    form.id = FormBand;
    form.kind = kov::BandKind::Form;
    form.x = 10, form.y = 469, form.w = 8510, form.h = 10552; // the stationery carries the rest
    // The form, the header and the small set come first in both cases. The regular set and the
    // description bands follow only on the form, and totals always come last.
    r.bands = {form, header(layout, f), line(layout, f, true)};
    if (!mask) {
        r.bands.push_back(line(layout, f, false));
        r.bands.push_back(description(layout, SecondDesc2Band, "?LOC:DESCRIPTION2", true, false));
        r.bands.push_back(description(layout, SecondDesc3Band, "?LOC:DESCRIPTION3", true, true));
        r.bands.push_back(description(layout, Desc2Band, "?LOC:DESCRIPTION2", false, false));
        r.bands.push_back(description(layout, Desc3Band, "?LOC:DESCRIPTION3", false, true));
    }
    r.bands.push_back(totals(f));
    return r;
}

const kov::ReportDeclaration& PrintPOFormBReportReport() {
    // The entry module's form: default layout, no mask, built once on the first call.
    static const kov::ReportDeclaration decl = build_form_b_report({}, false);
    return decl;
}

} // namespace printing
