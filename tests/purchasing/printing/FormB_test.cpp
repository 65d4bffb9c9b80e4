// Form B and the two alignment masks as they come out of the printer (golden texts), and form
// B's paging.
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/PageImage.h"
#include "platform/runtime/Report.h"
#include "purchasing/printing/PrintPOFormALaserMASKReport.h"
#include "purchasing/printing/PrintPOFormBMASKReport.h"
#include "purchasing/printing/PrintPOFormBReport.h"
#include "resources/purchasing/FormParts.h"
#include "resources/purchasing/PrintPOFormALaserMASKReport.h"
#include "tests/purchasing/printing/PrintTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <variant>

namespace printing::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class form_b : public PrintTest {
protected:
    // Sends the run to the printer (PDF "N"), so it lands in printed_path(), with a fixed message
    // that the goldens carry.
    PrintVariables PrintRun() const {
        PrintVariables MOD = PdfRun();
        MOD.PDF = "N";
        MOD.POMSG = "Call before delivery";
        return MOD;
    }
};

TEST_F(form_b, PrintedOrderShowsEveryFieldInItsPlace) {
    WriteCompany([] {
        POCO.FormType = "B";
        POCO.Address2 = "Building C";
    });
    // The 150 letters fill the description parts and "never printed" lies past them, so form B
    // must drop it; address code "W" picks the one vendor address WriteOrder stores.
    WriteOrder(
        {{"Copy paper, letter, 20 lb, case of 10 reams", 250, 42500},
         {std::string(50, 'A') + std::string(50, 'B') + std::string(50, 'C') + "never printed", 100, 1000},
         {"Toner cartridge", 300, 89990}},
        "W");
    PrintVariables MOD = PrintRun();
    PrintPOFormBReport(MOD);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_EQ(pdf_page_count(printed_path()), 1);
    EXPECT_THAT(pdf_text(printed_path()), Not(HasSubstr("never printed")));
    ExpectGolden(printed_path(), "FormB.golden.txt");
}

TEST_F(form_b, ThirtyLinesTakeTwoPagesWithTheirOwnPageNumbers) {
    // Both line font settings must break after 27 lines: case 27 on page 1 but not case 28, and
    // TOTAL DUE on page 2.
    for (int small : {0, 1}) {
        SCOPED_TRACE(small);
        WriteCompany([&] {
            POCO.FormType = "B";
            POCO.SmallLineFont = small;
        });
        WriteOrder(Lines(30));
        std::filesystem::remove(printed_path());
        PrintVariables MOD = PrintRun();
        PrintPOFormBReport(MOD);
        ASSERT_EQ(pdf_page_count(printed_path()), 2);
        EXPECT_THAT(pdf_text(printed_path(), 1), HasSubstr("case 27"));
        EXPECT_THAT(pdf_text(printed_path(), 1), Not(HasSubstr("case 28")));
        EXPECT_THAT(pdf_text(printed_path(), 2), HasSubstr("Page 2"));
        EXPECT_THAT(pdf_text(printed_path(), 2), HasSubstr("TOTAL DUE"));
    }
}

TEST_F(form_b, MaskShowsPlaceholdersWithTheRealCompanyBlock) {
    WriteCompany([] {
        POCO.FormType = "B";
        POCO.LABEL = "";
    });
    PrintVariables MOD = PrintRun();
    // No order is written for this test; the mask takes only the company record's fields.
    PrintPOFormBMASKReport(MOD);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(pdf_page_count(printed_path()), 1);
    ExpectGolden(printed_path(), "FormBMask.golden.txt");
}

TEST_F(form_b, FormAMaskIsPreviewedAndPrintedFromThePreviewer) {
    WriteCompany([] { POCO.LABEL = "FOB POINT"; });
    // The scripted screen clicks Print when the PRINTPREVIEW window opens, so the page reaches
    // printed_path() only by way of the previewer.
    screen_.on("PRINTPREVIEW").click("?Print");
    PrintVariables MOD = PrintRun(); // Preview 0: the entry module's mask previews all the same
    PrintPOFormALaserMASKReport(MOD);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(pdf_page_count(printed_path()), 1);
    ExpectGolden(printed_path(), "FormAMask.golden.txt");
}

// The placeholders of form A's mask line stand where form A prints its columns.
TEST(FormAMaskLayout, LinePlaceholdersStandInTheirColumns) {
    const kov::ReportDeclaration& mask = PrintPOFormALaserMASKReportReport();
    // The line band is the one holding the unit price placeholder; if several bands held it, the
    // last would be kept.
    const kov::ReportBand* line = nullptr;
    for (const kov::ReportBand& b : mask.bands)
        for (const kov::ReportControl& c : b.controls)
            if (c.text == "999,999.999") line = &b;
    ASSERT_NE(line, nullptr);
    // Expected text and x of each control in declaration order; the unit price's 6500 is its right
    // edge, since it is right-aligned.
    const std::pair<std::string, int> columns[] = {
        {"XX/XX/XX", 313},
        {"99999.99", 1354},
        {"XX", 1979},
        {std::string(20, 'X'), 2240},
        {std::string(45, 'X'), 3500},
        {"999,999.999", 6500},
        {"9,999,999.99", 7448},
    };
    // The count is checked first, so the loop never indexes past the band's controls.
    ASSERT_EQ(line->controls.size(), std::size(columns));
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        EXPECT_EQ(line->controls[i].text, columns[i].first);
        EXPECT_EQ(line->controls[i].x, columns[i].second) << columns[i].first;
    }
}

// On the printed mask each placeholder of the line stays between the rules of its column: the
// unit price, right-aligned at 6500, ends short of the UNIT PRICE / EXT PRICE rule.
TEST(FormAMaskLayout, LinePlaceholdersStayBetweenTheirColumnRules) {
    kov::test::TempFolder pages("mask-pages");
    // The mask's line band is printed alone into a temporary folder of page files, then read back
    // as a page image.
    kov::Report report(PrintPOFormALaserMASKReportReport(), pages.path());
    report.print(SecondLineBand);
    report.end_page();
    ASSERT_EQ(report.pages().size(), 1u);
    const kov::PageImage page = kov::PageImage::load(report.pages().front());
    // Only vertical lines and boxes taller than 5000 count, so short ticks stay out; a box gives
    // both side edges, and the set sorts the edges and keeps one copy of any x shared by a rule
    // and a frame side.
    std::set<int> rules; // the line area's vertical rules and frame edges, page x
    for (const kov::PageItem& item : page.items()) {
        if (const auto* l = std::get_if<kov::PageLine>(&item); l && l->x1 == l->x2 && l->y2 - l->y1 > 5000)
            rules.insert(l->x1);
        if (const auto* b = std::get_if<kov::PageBox>(&item); b && b->h > 5000) {
            rules.insert(b->x);
            rules.insert(b->x + b->w);
        }
    }
    ASSERT_EQ(rules.size(), 8u) << "six rules and the frame's two sides";
    const char* placeholders[] = {"XX/XX/XX",
                                  "99999.99",
                                  "XX",
                                  "XXXXXXXXXXXXXXXXXXXX",
                                  "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
                                  "999,999.999",
                                  "9,999,999.99"};
    // The placeholders go left to right, so the i-th must lie between the i-th and (i+1)-th edge
    // of the sorted set; seven columns use all eight edges.
    auto rule = rules.begin();
    for (const char* text : placeholders) {
        const std::vector<std::size_t> found = page.find_text(text);
        ASSERT_FALSE(found.empty()) << text;
        const auto& t = std::get<kov::PageText>(page.items()[found.front()]);
        const int left = t.text_x;
        // The right edge is the start plus the width measured in the text's own font, so a
        // right-aligned value that runs long shows up as a crossing.
        const int right = t.text_x + kov::FontMetrics::text_width(t.font, t.text);
        const int column_left = *rule;
        const int column_right = *std::next(rule);
        EXPECT_GT(left, column_left) << text;
        EXPECT_LT(right, column_right) << text << " runs across the rule at " << column_right;
        ++rule;
    }
}

} // namespace
} // namespace printing::test
