#include "platform/output/PageOutput.h"
#include "platform/output/PdfWriter.h"
#include "platform/output/WPDFCONTROL.h"
#include "platform/runtime/Report.h"
#include "tests/output/OutputTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <unistd.h>

namespace kov {
namespace {

class PdfOutput : public ::testing::Test {
protected:
    void SetUp() override {
        QImage logo(120, 60, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        ASSERT_TRUE(logo.save(QString::fromStdString((folder / "logo.png").string())));
        QImage bmp(40, 40, QImage::Format_RGB32);
        bmp.fill(Qt::red);
        ASSERT_TRUE(bmp.save(QString::fromStdString((folder / "mark.bmp").string())));
    }

    // Three pages, each with texts in the three font families, a logo, a filled box and a rule.
    PageList three_pages() {
        ReportDeclaration decl = test::small_report();
        decl.lines.h = 400; // two bands a page
        auto& detail = decl.bands[1].controls;
        detail.push_back(ReportControl::Text("?MONO", 2500, 0, "Lucida text")
                             .with_font({"Lucida Console", 9, FontRegular}));
        detail.push_back(
            ReportControl::Text("?COURIER", 4500, 0, "Courier text").with_font({"Courier New", 9, FontBold}));
        detail.push_back(
            ReportControl::Text("?AMT", 6000, 0, "1,234.50").at_size(1400, 0).aligned(TextAlign::Right));
        auto& header = decl.bands[0].controls;
        header.push_back(ReportControl::Image("?LOGO", 0, 0, 1000, 500, (folder / "logo.png").string()));
        header.push_back(ReportControl::Image("?MARK", 1200, 0, 300, 300, (folder / "mark.bmp").string()));
        header.push_back(ReportControl::Box("", 3000, 0, 2000, 300).fill(0xD3D3D3).pen(0));
        header.push_back(ReportControl::Line("", 0, 450, 7500, 0));
        Report report(decl, folder.path() / "pages");
        for (int i = 1; i <= 6; ++i) {
            report.show("?NAME", "Caf\xE9 \x80" + std::to_string(i));
            report.print("DETAIL");
        }
        report.end_page();
        return report.pages();
    }

    test::TempFolder folder{"pdf"};
};

TEST_F(PdfOutput, OnePageEachWithSearchableTextAndImagesEmbeddedOnce) {
    PageList pages = three_pages();
    auto pdf = folder / "out.PDF";
    std::string error;
    ASSERT_TRUE(write_pdf(pages, pdf, &error)) << error;
    EXPECT_EQ(test::pdf_page_count(pdf), 3);
    EXPECT_EQ(test::pdf_page_size(pdf), "612 x 792");
    std::string text = test::pdf_text(pdf);
    for (const char* expected : {"Caf\xC3\xA9 \xE2\x82\xAC"
                                 "1",
                                 "Caf\xC3\xA9 \xE2\x82\xAC"
                                 "6",
                                 "Lucida text", "Courier text", "1,234.50", "Small Report", "end of page"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_NE(test::pdf_text(pdf, 2).find("\xE2\x82\xAC"
                                          "3"),
              std::string::npos);

    std::string fonts = test::run_command("pdffonts " + test::quoted(pdf));
    EXPECT_NE(fonts.find("Helvetica"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("Courier-Bold"), std::string::npos) << fonts;
    EXPECT_TRUE(std::regex_search(fonts, std::regex("DejaVuSansMono\\S*\\s+TrueType\\s+WinAnsi\\s+yes")))
        << fonts;

    // pdfimages lists each use of an image with the object it draws: two objects, six uses.
    std::string list = test::run_command("pdfimages -list " + test::quoted(pdf));
    std::set<std::string> objects;
    int uses = 0;
    std::regex row(R"(^\s*\d+\s+\d+\s+image\s+\d+\s+\d+\s+\S+\s+\d+\s+\d+\s+\S+\s+\S+\s+(\d+)\s+\d+)");
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, row)) objects.insert(m[1]), ++uses;
    }
    EXPECT_EQ(uses, 6) << list;
    EXPECT_EQ(objects.size(), 2u) << list;
}

// A link planted where a temporary file might be made is never followed: the file it points to
// keeps its content and the PDF arrives whole.
TEST_F(PdfOutput, ALinkPlantedBesideThePdfIsNeverFollowed) {
    PageList pages = three_pages();
    const auto pdf = folder / "out.PDF";
    test::write_file(folder / "victim.txt", "keep");
    std::filesystem::create_symlink(folder / "victim.txt",
                                    folder / ("out.PDF.part-" + std::to_string(::getpid())));
    std::string error;
    ASSERT_TRUE(write_pdf(pages, pdf, &error)) << error;
    EXPECT_EQ(test::read_file(folder / "victim.txt"), "keep");
    EXPECT_EQ(test::read_file(pdf).substr(0, 5), "%PDF-");
}

TEST_F(PdfOutput, EveryPageTakesTheFirstPagesSize) {
    PageList pages = three_pages();
    PageImage wide(14000, 8500); // a legal landscape page in the middle
    wide.add(PageText{});
    wide.save(folder / "wide.kpi");
    pages[1] = (folder / "wide.kpi").string();
    auto pdf = folder / "mixed.pdf";
    ASSERT_TRUE(write_pdf(pages, pdf));
    std::string info = test::run_command("pdfinfo -f 1 -l 3 " + test::quoted(pdf));
    EXPECT_NE(info.find("Page    2 size:  612 x 792"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    3 size:  612 x 792"), std::string::npos) << info;
}

// A long report (a year's general ledger runs to tens of thousands of pages) goes past what one
// node of the PDF's page tree holds (32,767 pages): every page is written.
TEST_F(PdfOutput, MorePagesThanOnePageTreeNodeHolds) {
    PageImage page(8500, 11000);
    PageText text;
    text.w = 1000, text.h = 200, text.baseline = 150;
    text.text = "Page text";
    page.add(text);
    page.save(folder / "one.kpi");
    PageList pages(32800, (folder / "one.kpi").string());
    const auto pdf = folder / "long.pdf";
    std::string error;
    ASSERT_TRUE(write_pdf(pages, pdf, &error)) << error;
    EXPECT_EQ(test::pdf_page_count(pdf), 32800);
}

TEST_F(PdfOutput, ControlSequenceWritesTheFileAndFailuresLeaveNoTornFile) {
    PageList pages = three_pages();
    auto pdf = folder / "control.pdf";
    WPDFCONTROL control;
    control.STARTENGINE();
    control.BEGINDOC(pdf.string() + "   ", 0); // a blank-padded name, as the system passes it
    for (const auto& page : pages) {
        EXPECT_TRUE(control.STARTPAGE(612, 792, 0));
        EXPECT_TRUE(control.DRAWMETAFILE(page, 0, 0, 612, 792));
        EXPECT_TRUE(control.ENDPAGE());
    }
    EXPECT_TRUE(control.ENDDOC()) << control.last_error();
    control.STOPENGINE();
    EXPECT_EQ(test::pdf_page_count(pdf), 3);

    // A page image that cannot be read: ENDDOC reports it and the earlier PDF stays as it was.
    std::string before = test::read_file(pdf);
    control.STARTENGINE();
    control.BEGINDOC(pdf.string(), 0);
    control.STARTPAGE(612, 792, 0);
    EXPECT_FALSE(control.DRAWMETAFILE((folder / "gone.kpi").string(), 0, 0, 612, 792));
    control.ENDPAGE();
    EXPECT_FALSE(control.ENDDOC());
    EXPECT_NE(control.last_error().find("gone.kpi"), std::string::npos) << control.last_error();
    EXPECT_EQ(test::read_file(pdf), before);

    // No page at all: no file, and a reason.
    auto empty = folder / "empty.pdf";
    control.STARTENGINE();
    control.BEGINDOC(empty.string(), 0);
    EXPECT_FALSE(control.ENDDOC());
    EXPECT_FALSE(std::filesystem::exists(empty));
    EXPECT_FALSE(control.last_error().empty());
    std::string error;
    EXPECT_FALSE(write_pdf(pages, folder / "no-folder" / "x.pdf", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace kov
