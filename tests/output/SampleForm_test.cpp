// A purchase order laid out as the laser form lays it out: logo scaled from its natural size,
// company and address blocks, boxed header values, lines in two font sets, a totals band at a
// fixed spot and a copy label. The PDF it writes is the one pictured in docs/screens.
#include "platform/output/ASSGNPGOFPG.h"
#include "platform/output/PageOutput.h"
#include "platform/output/PdfWriter.h"
#include "platform/runtime/Report.h"
#include "platform/runtime/ReportImage.h"
#include "tests/output/OutputTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kov {
namespace {

using C = ReportControl;

// Builds the whole purchase order declaration in code. The two FontSpec locals are shared by the
// header captions, the totals captions and the ARIAL line band.
ReportDeclaration purchase_order_form() {
    const FontSpec small{"Arial", 8, FontRegular};
    const FontSpec caption{"Arial", 8, FontBold};
    ReportDeclaration r;
    r.name = "PurchOrd";
    r.lines = {10, 3540, 8521, 5600};
    r.font = {"Arial", 9, FontRegular};

    ReportBand form;
    form.kind = BandKind::Form;
    form.x = 10, form.y = 469, form.w = 8510, form.h = 10552;
    // The form band holds only boxes and rules. The header box spans y 2251 to 2731 and the line
    // box starts at 2771 and is 5910 high. Each box has a filled strip of the same width across
    // its top.
    form.controls = {
        C::Box("", 200, 2251, 8100, 480).pen(8), C::Box("", 200, 2251, 8100, 220).fill(0xE8E8E8).pen(0),
        C::Box("", 200, 2771, 8100, 5910).pen(8), C::Box("", 200, 2771, 8100, 240).fill(0xE8E8E8).pen(0),
        C::Line("", 200, 3011, 8100, 0).pen(8)};
    // These are the vertical rules of the line grid. Each x is where one heading in the headings
    // table ends and the next begins, for example DUE DATE at 200 + 1050 = 1250. Each rule runs
    // 5670 down from 3011, ending at 8681, which is also the bottom of the line box: 2771 + 5910.
    for (int x : {1250, 1900, 2200, 3450, 6300, 7350})
        form.controls.push_back(C::Line("", x, 3011, 0, 5670).pen(5));

    ReportBand header;
    header.id = "HEADER";
    header.kind = BandKind::PageHeader;
    header.x = 10, header.y = 500, header.w = 8479, header.h = 3583;
    // Controls with a ? id are filled by the test through show or control. Controls with an empty
    // id print the fixed text they are given here.
    header.controls = {
        C::Image("?LOGO", 229, 63),
        C::Image("?HIDDENLOGO", 3969, 63).hide(),
        C::Text("", 5548, 10, "P U R C H A S E    O R D E R").with_font({"Arial", 14, FontBold}),
        C::Text("?CONAME", 500, 313).with_font({"Arial", 11, FontBold}),
        C::Text("?COADDR1", 500, 469),
        C::Text("?COADDR2", 500, 625),
        C::Text("?COCITY", 500, 771),
        C::Text("", 5760, 300, "Purchase Order:").with_font(caption),
        C::Text("?PONUMBER", 6948, 300).with_font({"Arial", 9, FontBold}),
        C::Text("", 6490, 542, "Date:").with_font(caption),
        C::Text("?DATE", 6948, 542),
        C::Text("", 6260, 823, "Account:").with_font(caption),
        C::Text("?ACCOUNT", 6948, 823),
        C::Text("?PAGETITLE", 6927, 1031),
        C::Text("?COPYONE", 6438, 1208).with_font({"Arial", 10, FontBold}).coloured(0x8B0000),
        C::Text("", 823, 1229, "VENDOR:").with_font(caption),
        C::Text("", 4948, 1229, "SHIP TO:").with_font(caption),
    };
    const char* vendor[] = {"?VEND1", "?VEND2", "?VEND3", "?VEND4"};
    const char* ship[] = {"?SHIP1", "?SHIP2", "?SHIP3", "?SHIP4"};
    // There are four address lines per block, 167 apart: y = 1440, 1607, 1774 and 1941. Vendor
    // lines sit at x 875 and ship-to lines at x 5000.
    for (int i = 0; i < 4; ++i) {
        header.controls.push_back(C::Text(vendor[i], 875, 1440 + i * 167));
        header.controls.push_back(C::Text(ship[i], 5000, 1440 + i * 167));
    }
    // A column's caption and value share x and width, so centring puts each value under its
    // caption. The six widths tile 200 to 8300 with no gap: 200 + 1600 = 1800, 1800 + 1700 = 3500,
    // and so on up to 6500 + 1800 = 8300, the right edge of the boxes at 200 + 8100.
    struct Column {
        const char* caption;
        const char* value;
        int x, w;
    } columns[] = {{"REFERENCE", "?REF", 200, 1600},   {"PAYMENT TERMS", "?TERMS", 1800, 1700},
                   {"ORDERED", "?ORDERED", 3500, 900}, {"SHIP VIA", "?VIA", 4400, 1600},
                   {"LOC", "?LOC", 6000, 500},         {"SHIP FOB", "?FOB", 6500, 1800}};
    for (const auto& c : columns) {
        header.controls.push_back(C::Text("", c.x, 2250, c.caption)
                                      .at_size(c.w, 200)
                                      .aligned(TextAlign::Center)
                                      .with_font(caption));
        header.controls.push_back(C::Text(c.value, c.x, 2460).at_size(c.w, 200).aligned(TextAlign::Center));
    }
    // The seven headings start at the same x values as the form band's vertical rules. The last
    // one ends at 7350 + 950 = 8300, so each heading is centred between two rules or a rule and
    // the box edge.
    struct Heading {
        const char* text;
        int x, w;
    } headings[] = {{"DUE DATE", 200, 1050},        {"QTY", 1250, 650},          {"UM", 1900, 300},
                    {"VENDOR ITEM NO", 2200, 1250}, {"DESCRIPTION", 3450, 2850}, {"UNIT PRICE", 6300, 1050},
                    {"EXT PRICE", 7350, 950}};
    for (const auto& h : headings)
        header.controls.push_back(
            C::Text("", h.x, 2780, h.text).at_size(h.w, 200).aligned(TextAlign::Center).with_font(caption));

    // Makes one detail band per font set. Every field id is a letter followed by the band id, so
    // line_band("FIXED", ...) gives ?DFIXED through ?XFIXED. The two bands therefore have distinct
    // fields, and the test addresses them as "?D" + set. Quantity, unit price and extension are
    // right-aligned in fixed widths, so their right edges stay at 1850, 7300 and 8250 whatever the
    // text length.
    auto line_band = [&](std::string id, FontSpec font) {
        ReportBand b;
        b.id = std::move(id);
        b.h = 180;
        b.controls = {
            C::Text("?D" + b.id, 250, 0).with_font(font),
            C::Text("?Q" + b.id, 1250, 0).at_size(600, 0).aligned(TextAlign::Right).with_font(font),
            C::Text("?U" + b.id, 1979, 0).with_font(font),
            C::Text("?V" + b.id, 2250, 0).with_font(font),
            C::Text("?S" + b.id, 3500, 0).with_font(font),
            C::Text("?P" + b.id, 6300, 0).at_size(1000, 0).aligned(TextAlign::Right).with_font(font),
            C::Text("?X" + b.id, 7350, 0).at_size(900, 0).aligned(TextAlign::Right).with_font(font),
        };
        return b;
    };
    ReportBand totals;
    totals.id = "TOTALS";
    totals.absolute = true;
    totals.x = 10, totals.y = 9188, totals.w = 8490, totals.h = 1563;
    totals.controls = {
        C::Text("", 375, 490, "BUYER:").with_font(caption),
        C::Text("?BUYER", 833, 490),
        C::Text("", 3438, 490, "VENDOR CONTACT:").with_font(caption),
        C::Text("?CONTACT", 4542, 490),
        C::Text("", 3448, 688, "PHONE:").with_font(caption),
        C::Text("?PHONE", 3906, 688),
        C::Text("?POMSG", 344, 1125).with_font({"Arial", 9, FontItalic}),
    };
    const char* captions[] = {"SUBTOTAL", "SALES TAX", "FREIGHT", "TOTAL"};
    const char* amounts[] = {"?SUBTOTAL", "?TAX", "?FREIGHT", "?GRAND"};
    const int ys[] = {490, 690, 890, 1150};
    for (int i = 0; i < 4; ++i) {
        // Only the fourth row, TOTAL, uses the 10-point bold font for both caption and amount. The
        // other three rows print the caption in the bold caption font and the amount in the
        // report's 9-point regular font. All amounts right-align within 7150 + 1150 = 8300.
        FontSpec f = i == 3 ? FontSpec{"Arial", 10, FontBold} : r.font;
        totals.controls.push_back(C::Text("", 6200, ys[i], captions[i]).with_font(i == 3 ? f : caption));
        totals.controls.push_back(
            C::Text(amounts[i], 7150, ys[i]).at_size(1150, 0).aligned(TextAlign::Right).with_font(f));
    }
    // This rule sits at y 1100, between FREIGHT at 890 and TOTAL at 1150. It spans exactly the
    // amount column, from 7150 to 8300.
    totals.controls.push_back(C::Line("", 7150, 1100, 1150, 0).pen(10));
    // Both line bands come from the same lambda and differ only in font and field ids. The bands
    // are listed in this order in r.bands.
    r.bands = {form, header, line_band("FIXED", {"Lucida Console", 8, FontRegular}),
               line_band("ARIAL", small), totals};
    return r;
}

TEST(SampleForm, PurchaseOrderPageAsThePdfShowsIt) {
    test::TempFolder folder("sample");
    ensure_gui_application(); // the logo below is drawn with Qt
    // A logo of 240 x 120 pixels at 96 dpi: 2500 x 1250 natural, scaled into 1000 x 800.
    QImage logo(240, 120, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x1F, 0x4E, 0x79));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(4, 4, 232, 112), 18, 18);
        p.setPen(Qt::white);
        p.setFont(QFont("Liberation Sans", 40, QFont::Bold));
        p.drawText(QRectF(4, 4, 232, 112), Qt::AlignCenter, "KOV");
    }
    std::string logo_path = (folder / "logo.png").string();
    ASSERT_TRUE(logo.save(QString::fromStdString(logo_path)));

    Report report(purchase_order_form(), folder.path() / "pages");
    // The natural size is read back from the saved file. The scaling below therefore uses what
    // image_natural_size reports, not the QImage's pixel count.
    auto natural = image_natural_size(logo_path);
    ASSERT_TRUE(natural);
    report.control("?LOGO").image_path = logo_path;
    report.control("?HIDDENLOGO").image_path = logo_path;
    // scale := the smaller of 1000 / w and 800 / h; sizes truncated
    long w = natural->w, h = natural->h;
    // Compares 1000 / w with 800 / h by cross-multiplying, so no division happens before the
    // choice is made. For 2500 x 1250: 1000 * 1250 = 1,250,000 <= 800 * 2500 = 2,000,000, so width
    // binds and the logo becomes 1000 x (1250 * 1000 / 2500) = 1000 x 500. A 1000 x 2000 image
    // gives 2,000,000 > 800,000, so height binds and the logo becomes (1000 * 800 / 2000) x 800 =
    // 400 x 800.
    bool by_width = 1000 * h <= 800 * w;
    report.control("?LOGO").w = static_cast<int>(by_width ? 1000 : w * 800 / h);
    report.control("?LOGO").h = static_cast<int>(by_width ? h * 1000 / w : 800);
    // Moves the company block from x 500 to 1552, to the right of the logo. When the logo scales
    // by width, its box ends at 229 + 1000 = 1229.
    for (const char* id : {"?CONAME", "?COADDR1", "?COADDR2", "?COCITY"})
        report.control(id).x = 1552;

    const std::pair<const char*, const char*> values[] = {
        {"?CONAME", "Kovalen Mechanical Supply"},
        {"?COADDR1", "1200 Harbor Industrial Way"},
        {"?COADDR2", "Suite 300"},
        {"?COCITY", "Portland, OR 97210"},
        {"?PONUMBER", "00004711"},
        {"?DATE", "03/14/2024"},
        {"?ACCOUNT", "NORDVALV"},
        {"?COPYONE", "ORIGINAL"},
        {"?VEND1", "Nordic Valve & Fitting Co."},
        {"?VEND2", "88 Fjord Street"},
        {"?VEND3", "Duluth, MN 55802"},
        {"?SHIP1", "Kovalen Mechanical - Main"},
        {"?SHIP2", "1200 Harbor Industrial Way"},
        {"?SHIP3", "Portland, OR 97210"},
        {"?REF", "Q-2024-118"},
        {"?TERMS", "2% 10 NET 30"},
        {"?ORDERED", "03/14/24"},
        {"?VIA", "UPS GROUND"},
        {"?LOC", "MAIN"},
        {"?FOB", "DESTINATION"},
        {"?BUYER", "J. ALVAREZ"},
        {"?CONTACT", "Sigrid Holm"},
        {"?PHONE", "(218)555-0147"},
        {"?POMSG", "Please confirm delivery dates within 48 hours."},
        {"?SUBTOTAL", "4,711.25"},
        {"?TAX", "377.86"},
        {"?FREIGHT", "85.00"},
        {"?GRAND", "5,174.11"},
    };
    // Header and totals values are each set once here. Only ?PAGETITLE is left to the page-header
    // callback.
    for (const auto& [id, text] : values)
        report.show(id, text);
    // The callback receives the Report and builds the title from page_number() at the time it
    // runs. With a single page, the PDF text must contain "Page 1".
    report.on_page_header(
        [](Report& r) { r.show("?PAGETITLE", "Page " + std::to_string(r.page_number())); });

    struct Item {
        const char* due;
        const char* qty;
        const char* um;
        const char* vendor_item;
        const char* description;
        const char* price;
        const char* ext;
    } items[] = {
        {"03/28/24", "24.00", "EA", "NV-BV-075", "Ball valve, 3/4\" brass, full port", "18.450", "442.80"},
        {"03/28/24", "12.00", "EA", "NV-GV-200", "Gate valve, 2\" cast iron, flanged", "96.125", "1,153.50"},
        {"04/04/24", "150.00", "FT", "NV-CP-050", "Copper pipe, type L, 1/2\"", "3.275", "491.25"},
        {"04/04/24", "40.00", "EA", "NV-EL-050", "Elbow 90\xB0, 1/2\" copper, sweat", "1.180", "47.20"},
        {"04/11/24", "6.00", "EA", "NV-PRV-100", "Pressure reducing valve, 1\"", "212.950", "1,277.70"},
        {"04/11/24", "10.00", "BX", "NV-SOL-95", "Solder 95/5, lead-free, 1 lb", "38.400", "384.00"},
        {"04/18/24", "8.00", "EA", "NV-CK-125", "Check valve, 1-1/4\" bronze, swing", "114.350", "914.80"},
    };
    int n = 0;
    for (const auto& it : items) {
        // n starts at 0, so items 1, 3, 5 and 7 print in the ARIAL set and items 2, 4 and 6 in the
        // FIXED set. Each item overwrites the chosen band's seven fields before print(set).
        std::string set = n++ % 2 == 0 ? "ARIAL" : "FIXED"; // both font sets on one page, for the picture
        report.show("?D" + set, it.due);
        report.show("?Q" + set, it.qty);
        report.show("?U" + set, it.um);
        report.show("?V" + set, it.vendor_item);
        report.show("?S" + set, it.description);
        report.show("?P" + set, it.price);
        report.show("?X" + set, it.ext);
        report.print(set);
    }
    // The totals are printed once, after all seven lines, and end_page closes the page. All of it
    // must fit on one page for the size check that follows.
    report.print("TOTALS");
    report.end_page();
    ASSERT_EQ(report.pages().size(), 1u);

    // The PDF shows the first copy; a second copy carries its own label in the same place.
    auto dir = std::filesystem::path(KOV_BINARY_DIR) / "samples";
    std::filesystem::create_directories(dir);
    // This PDF goes under the build directory rather than into the temporary folder.
    auto pdf = dir / "report-page.pdf";
    ASSERT_TRUE(write_pdf(report.pages(), pdf));
    EXPECT_EQ(test::pdf_page_count(pdf), 1);
    std::string text = test::pdf_text(pdf);
    // The item text holds the single byte B0, while this search uses the two-byte UTF-8 sequence
    // C2 B0 for the same character. The check therefore passes only if that byte reaches the PDF
    // text as UTF-8.
    for (const char* expected : {"00004711", "Nordic Valve & Fitting Co.", "Elbow 90\xC2\xB0", "1,277.70",
                                 "5,174.11", "ORIGINAL", "Page 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    PageList copy = report.pages();
    // ASSGNPGOFPG is applied to copy only after the first PDF is written. The checks below expect
    // the copy's PDF to contain "VENDOR COPY" and no "ORIGINAL" anywhere.
    ASSGNPGOFPG(copy, 0, 8, 0, 0, 1, 0, "ORIGINAL", "VENDOR COPY");
    auto copy_pdf = folder / "copy.pdf";
    ASSERT_TRUE(write_pdf(copy, copy_pdf));
    EXPECT_NE(test::pdf_text(copy_pdf).find("VENDOR COPY"), std::string::npos);
    EXPECT_EQ(test::pdf_text(copy_pdf).find("ORIGINAL"), std::string::npos);
    free_page_list(copy);
    free_page_list(report.pages());
}

} // namespace
} // namespace kov
