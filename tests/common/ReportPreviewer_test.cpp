// The previewer's own behaviour (zoom steps, captions, a display that draws its own previewer)
// and a picture of the Qt previewer over a sample page, kept in docs/screens/.
#include "platform/output/PagePainter.h"
#include "platform/output/Previewer.h"
#include "platform/runtime/Report.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The previewer's picture needs a widget application; the first test that draws text would make
// a plain one, so this one is made before any test of the program runs.
class WidgetApplication : public ::testing::Environment {
public:
    // Runs once, before any test, so the widget application exists first.
    void SetUp() override { kov::ensure_widget_application(); }
};
::testing::Environment* const widget_application = ::testing::AddGlobalTestEnvironment(new WidgetApplication);

// As these calls show, zoom moves in steps of 25 and stays within 25 to 400, and a count of zero
// pages has its own caption.
TEST(Previewer, ZoomStepsAndCaptions) {
    EXPECT_EQ(kov::next_zoom(100, +1), 125);
    EXPECT_EQ(kov::next_zoom(100, -1), 75);
    EXPECT_EQ(kov::next_zoom(400, +1), 400);
    EXPECT_EQ(kov::next_zoom(25, -1), 25);
    EXPECT_EQ(kov::page_caption(2, 5), "Page 2 of 5");
    EXPECT_EQ(kov::page_caption(1, 0), "No pages");
}

// A page header with a title, a page-of-pages control, a rule and column headings, plus a 220-high
// detail band whose ?QTY is right-aligned in a 700-wide box.
kov::ReportDeclaration sample_report() {
    using kov::ReportControl;
    kov::ReportDeclaration r;
    r.name = "Purchase Order Listing";
    r.lines = {500, 1600, 7500, 8800};
    r.font = {"Arial", 10, kov::FontRegular};
    kov::ReportBand header;
    header.id = "HEADER";
    header.kind = kov::BandKind::PageHeader;
    header.x = 500, header.y = 400, header.w = 7500, header.h = 1100;
    header.controls = {
        ReportControl::Text("", 0, 0, "P U R C H A S E    O R D E R   L I S T")
            .with_font({"Arial", 14, kov::FontBold}),
        ReportControl::Text("?PAGE", 6000, 0, "Page {page}").with_role(kov::TextRole::PageOfPages),
        ReportControl::Line("", 0, 900, 7500, 0),
        ReportControl::Text("", 0, 700, "LINE").with_font({"Arial", 9, kov::FontBold}),
        ReportControl::Text("", 800, 700, "ITEM").with_font({"Arial", 9, kov::FontBold}),
        ReportControl::Text("", 3000, 700, "DESCRIPTION").with_font({"Arial", 9, kov::FontBold}),
        ReportControl::Text("", 6500, 700, "QTY").with_font({"Arial", 9, kov::FontBold})};
    kov::ReportBand detail;
    detail.id = "DETAIL";
    detail.h = 220;
    detail.controls = {ReportControl::Text("?LINE", 0, 0), ReportControl::Text("?ITEM", 800, 0),
                       ReportControl::Text("?DESC", 3000, 0),
                       ReportControl::Text("?QTY", 6500, 0).at_size(700, 0).aligned(kov::TextAlign::Right)};
    r.bands = {header, detail};
    return r;
}

TEST(Previewer, PictureOfTheQtPreviewerOverASamplePage) {
    ASSERT_TRUE(kov::ensure_widget_application());
    kov::test::TempFolder folder("preview");
    kov::Report report(sample_report(), folder.path());
    const char* items[] = {"BOLT-0250", "NUT-0250", "WASHER-FLAT", "BRACKET-L", "HINGE-3IN", "SCREW-WOOD-8"};
    // Sixty rows cycle through the six item names with i % 6; end_page closes the open page, and
    // two pages are expected.
    for (int i = 1; i <= 60; ++i) {
        report.show("?LINE", std::to_string(i));
        report.show("?ITEM", items[i % 6]);
        report.show("?DESC", std::string("Hardware for assembly line ") + std::to_string(1 + i % 4));
        report.show("?QTY", std::to_string(10 * i) + ".00");
        report.print("DETAIL");
    }
    report.end_page();
    ASSERT_EQ(report.pages().size(), 2u);
    kov::PageList pages = report.pages();
    std::int16_t pdf = 0;
    // The request holds pointers to pages and pdf, so both must outlive the render call.
    kov::PreviewRequest request;
    request.pages = &pages;
    request.title = "Purchase Order Listing";
    request.zoom = 75;
    request.create_pdf = &pdf;
    const std::filesystem::path shot = folder / "previewer.png";
    // Only page 1 is drawn; the test requires a PNG larger than 10000 bytes.
    ASSERT_TRUE(kov::render_previewer_png(request, 1, shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    // Refresh the committed picture when asked (KOV_UPDATE_SCREENS=1).
    if (std::getenv("KOV_UPDATE_SCREENS"))
        std::filesystem::copy_file(shot, std::filesystem::path(KOV_SOURCE_DIR) / "docs/screens/previewer.png",
                                   std::filesystem::copy_options::overwrite_existing);
    // Frees the report's own page list once the picture is made.
    kov::free_page_list(report.pages());
}

} // namespace
