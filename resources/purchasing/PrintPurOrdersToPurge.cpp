/*
 * Declares the purge list report once, on the first call, as two bands. The page header holds the
 * company name, run date and time, the title, the page number and the boxed column captions. The
 * detail band prints one PO's number, vendor code and date.
 */
#include "resources/purchasing/PrintPurOrdersToPurge.h"

namespace purge {

const kov::ReportDeclaration& PrintPurOrdersToPurgeReport() {
    static const kov::ReportDeclaration decl = [] {
        using C = kov::ReportControl;
        const kov::FontSpec bold11{"Arial", 11, kov::FontBold};
        const kov::FontSpec bold10{"Arial", 10, kov::FontBold};
        kov::ReportDeclaration r;
        r.name = "Purchase Orders Purge";
        r.lines = {500, 1594, 7500, 8906};
        r.font = {"Arial", 10, kov::FontRegular};

        kov::ReportBand header;
        header.id = "HEADER";
        header.kind = kov::BandKind::PageHeader;
        // The header runs from y 500 to 1594. It is closed by a rule at 510 and by the caption box
        // from 719, 313 high.
        header.x = 500, header.y = 500, header.w = 7500, header.h = 1094;
        header.controls = {
            C::Text("?POCO:NAME", 2115, 0).at_size(3406, 0).with_font(bold11).aligned(kov::TextAlign::Center),
            C::Text("", 83, 42, "Date:"),
            C::Text("?ReportRunDate", 417, 63).with_picture("@D01"),
            C::Text("", 83, 219, "Time:"),
            C::Text("?ReportRunTime", 417, 229).with_picture("@T3"),
            C::Text("", 1021, 229, "Purchase Orders to be Purged")
                .at_size(5594, 0)
                .with_font(bold11)
                .aligned(kov::TextAlign::Center),
            C::Text("", 6667, 63, "Page:"),
            C::Text("?PageCount", 7031, 63).with_role(kov::TextRole::PageNumber),
            C::Line("", 21, 510, 7438, 0),
            C::Box("", 21, 719, 7438, 313),
            C::Text("", 521, 802, "PO Number").with_font(bold10),
            C::Text("", 2208, 802, "Vendor Code").with_font(bold10),
            C::Text("", 3906, 802, "PO Date").with_font(bold10),
        };
        // The detail band is 198 high and has no position of its own. Each field's x is close to
        // its caption's x in the header (479 against 521, 2271 against 2208, 3958 against 3906),
        // so the values fall under the captions.
        kov::ReportBand line;
        line.id = PurgeListLineBand;
        line.h = 198;
        line.controls = {C::Text("?PURGE:PONUMBER", 479, 0),
                         C::Text("?PURGE:VENDCODE", 2271, 0).at_size(1010, 0),
                         C::Text("?PURGE:DATE", 3958, 0).with_picture("@D01")};
        // The header comes first, then the detail band, whose id the header file exports as
        // PurgeListLineBand.
        r.bands = {header, line};
        return r;
    }();
    return decl;
}

} // namespace purge
