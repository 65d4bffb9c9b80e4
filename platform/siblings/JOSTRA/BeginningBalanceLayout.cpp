/*
 * Builds the beginning-balance report's declaration once. It has a page header with date, time,
 * company, title, page number and column headings, a detail band for one account, a totals band
 * and an out-of-balance band. The declaration lives in a function-local static, so it is built on
 * the first call and every later caller gets a reference to the same object. The "?" ids name the
 * controls that a run fills with show(), and the band ids are the names it passes to print().
 */
#include "platform/siblings/JOSTRA/BeginningBalanceLayout.h"

namespace jostra {

namespace {

using kov::ReportControl;
using kov::TextAlign;

// A right-aligned amount 1400 wide. At x 4300 or 5900 its right edge lines up with the Debit and
// Credit headings, which use the same width and alignment.
ReportControl Amount(std::string id, int x, int y, std::string picture) {
    return ReportControl::Text(std::move(id), x, y)
        .at_size(1400, 0)
        .aligned(TextAlign::Right)
        .with_picture(std::move(picture));
}

// A centred text of width w. At x 1500 with w 4750 it ends at 6250, short of the "Page:" text at
// 6950.
ReportControl Centered(std::string id, int x, int y, int w, std::string text = {}) {
    return ReportControl::Text(std::move(id), x, y, std::move(text)).at_size(w, 0).aligned(TextAlign::Center);
}

} // namespace

const kov::ReportDeclaration& BeginningBalanceLayout() {
    static const kov::ReportDeclaration decl = [] {
        const kov::FontSpec bold{"Arial", 10, kov::FontBold};
        kov::ReportDeclaration r;
        r.name = "Beginning Balance Report";
        r.lines = {375, 1300, 7750, 9400};
        r.font = {"Arial", 8, kov::FontRegular};

        kov::ReportBand header;
        header.id = "HEADER";
        header.kind = kov::BandKind::PageHeader;
        header.x = 375, header.y = 250, header.w = 7750, header.h = 1000;
        header.controls = {
            ReportControl::Text("", 0, 0, "Date:"),
            ReportControl::Text("?ReportDate", 450, 0).with_picture("@d1"),
            ReportControl::Text("", 0, 170, "Time:"),
            ReportControl::Text("?ReportTime", 450, 170).with_picture("@t3"),
            Centered("?CompanyName", 1500, 0, 4750).with_font(bold),
            Centered("", 1500, 200, 4750, "Beginning Balance Report").with_font(bold),
            ReportControl::Text("", 6950, 0, "Page:"),
            ReportControl::Text("?Page", 7350, 0).with_picture("@n4").with_role(kov::TextRole::PageNumber),
            ReportControl::Box("", 0, 650, 7750, 250),
            ReportControl::Text("", 50, 700, "Account #"),
            ReportControl::Text("", 1400, 700, "Account Description"),
            ReportControl::Text("", 4300, 700, "Debit").at_size(1400, 0).aligned(TextAlign::Right),
            ReportControl::Text("", 5900, 700, "Credit").at_size(1400, 0).aligned(TextAlign::Right),
        };
        kov::ReportBand detail;
        detail.id = "DETAIL";
        detail.h = 167;
        detail.controls = {
            ReportControl::Text("?AccountNumber", 50, 0).with_picture("@s15"),
            ReportControl::Text("?Description", 1400, 0).with_picture("@s30"),
            Amount("?Debit", 4300, 0, "@n-18.2B"),
            Amount("?Credit", 5900, 0, "@n-18.2B"),
        };
        kov::ReportBand total;
        total.id = "TOTALS";
        total.h = 260;
        total.controls = {
            ReportControl::Line("", 0, 20, 7750, 0),
            ReportControl::Text("", 1400, 70, "Totals"),
            Amount("?DebitTotal", 4300, 70, "@n-18.2"),
            Amount("?CreditTotal", 5900, 70, "@n-18.2"),
        };
        kov::ReportBand out;
        out.id = "OUTOFBALANCE";
        out.h = 300;
        out.controls = {ReportControl::Text("?OutOfBalance", 1400, 100).with_font(bold)};
        r.bands = {header, detail, total, out};
        return r;
    }();
    return decl;
}

} // namespace jostra
