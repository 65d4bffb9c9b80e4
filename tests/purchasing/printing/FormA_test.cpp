// Form A of one purchase order: the PDF as a vendor reads it (golden text), paging, totals,
// copies by count and by label, the logo and the adjustments.
#include "common/ReportOutput.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/PageImage.h"
#include "purchasing/printing/FormAdjustments.h"
#include "purchasing/printing/PrintPOFormALaserReport.h"
#include "resources/purchasing/PrintPOFormALaserReport.h"
#include "tests/purchasing/printing/PrintTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace printing::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The note a PDF run shows once the file is written; a test that leaves EMAILPDF at "N" must
// expect and answer it, while the runs below that set EMAILPDF to "Y" get no note.
constexpr const char* PdfDone = "PDF File Created in DATA\\REPORTS\\PO Folder.";

// Only renames PrintTest, so each test gets a fresh drive, printer redirection and scripted screen
// from its constructor.
class form_a : public PrintTest {};

TEST_F(form_a, PdfOfAnOrderShowsEveryBlockAsTheVendorReadsIt) {
    kov::test::write_file(data_path() / "LOGO.PNG", std::string(WideLogoPng));
    WriteCompany([] {
        POCO.LABEL = "FOB POINT";
        POCO.LogoFile = "LOGO.PNG";
    });
    // The second description is 150 characters in three runs of 50 letters, so the golden shows
    // where each run prints; quantities are in hundredths and costs in thousandths, e.g. 250 and
    // 42500 store 2.50 at 42.500.
    WriteOrder({{"Copy paper, letter, 20 lb, case of 10 reams", 250, 42500},
                {std::string(50, 'A') + std::string(50, 'B') + std::string(50, 'C'), 100, 1000},
                {"Toner cartridge", 300, 89990}});
    PrintVariables MOD = PdfRun();
    MOD.POMSG = "Please show our PO number on every invoice.";
    MOD.CopyLabel[0] = "ORIGINAL";
    // The note is answered with the Ok button; the run then leaves GLOBALRESPONSE at 1, as checked
    // below.
    screen_.expect_message(PdfDone).answer("&Ok");
    const module::ReportOutcome out = PrintPOFormALaserReport(MOD);

    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_TRUE(out.pdf_written);
    EXPECT_EQ(pdf_page_count(pdf_path()), 1);
    EXPECT_EQ(pdf_page_size(pdf_path()), "612 x 792");
    // The golden is pdftotext -layout output, so a moved column or changed spacing shows up as a
    // diff, not only a changed word.
    ExpectGolden(pdf_path(), "FormA.golden.txt");
}

// Pages of a run: the text of each, as pdftotext reads them.
std::vector<std::string> PageTexts(const std::filesystem::path& pdf) {
    std::vector<std::string> pages;
    // Pages count from 1 as pdf_text takes them, so index i of the result holds page i + 1.
    for (int p = 1, n = pdf_page_count(pdf); p <= n; ++p)
        pages.push_back(pdf_text(pdf, p));
    return pages;
}

TEST_F(form_a, PagesBreakByTheBandsOnThePage) {
    // The filler dots push the text across the description part boundaries, so this one line needs
    // all of its description bands.
    const std::string three_parts =
        "Three part " + std::string(40, '.') + "second part" + std::string(39, '.') + "third";
    struct Case {
        const char* why;
        int singles;      // one-band lines first
        bool three_part;  // then one line with all three description parts
        int pages;        // pages of the run
        const char* last; // the text that must open the last page's lines
    } cases[] = {
        {"27 single lines fill page 1 (counter 0 to 26)", 27, false, 1, "case 27"},
        {"the 28th single line starts page 2", 28, false, 2, "case 28"},
        {"a three-part line after 23 bands still fits", 23, true, 1, "Three part"},
        {"a three-part line after 24 bands starts page 2", 24, true, 2, "Three part"},
    };
    WriteCompany();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<TestLine> lines = Lines(c.singles);
        if (c.three_part) lines.push_back({three_parts});
        WriteOrder(lines);
        // Removing the previous case's PDF keeps a page count from being read off a stale file.
        std::filesystem::remove(pdf_path());
        PrintVariables MOD = PdfRun();
        MOD.EMAILPDF = "Y"; // no note to answer
        PrintPOFormALaserReport(MOD);
        const std::vector<std::string> pages = PageTexts(pdf_path());
        // A wrong count ends the whole test, not just this case, since ASSERT returns from the
        // test body before back() or front() run.
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.pages));
        // The last page's footer carries the expected page count, so a one-page run that printed
        // "Page 2" fails here.
        EXPECT_THAT(pages.back(), HasSubstr("Page " + std::to_string(c.pages)));
        EXPECT_THAT(pages.back(), HasSubstr(c.last));
        // In the two-page cases the line that opens page 2 must not also be on page 1, and page 1
        // carries no totals.
        if (c.pages == 2) {
            EXPECT_THAT(pages.front(), Not(HasSubstr(c.last)));
            EXPECT_THAT(pages.front(), Not(HasSubstr("SUBTOTAL"))) << "totals only on the last page";
        }
        EXPECT_THAT(pages.back(), HasSubstr("SUBTOTAL"));
    }
    EXPECT_THAT(screen_.failures(), IsEmpty());
}

TEST_F(form_a, SmallLineFontPrintsTheLinesInTheFixedPitchSet) {
    // Only 1 switches the lines to a monospaced font, as the "Mono" check expects; 0 and 2 both
    // keep the proportional set.
    for (int small : {0, 1, 2}) {
        SCOPED_TRACE(small);
        WriteCompany([&] { POCO.SmallLineFont = small; });
        // "Line one" plus 42 spaces is exactly 50 characters, so "second part" opens the second
        // description part.
        WriteOrder({{"Line one" + std::string(42, ' ') + "second part"}});
        std::filesystem::remove(pdf_path());
        PrintVariables MOD = PdfRun();
        MOD.EMAILPDF = "Y";
        PrintPOFormALaserReport(MOD);
        // pdffonts lists every font the PDF uses; a "Mono" name anywhere in that list counts.
        const std::string fonts = kov::test::run_command("pdffonts " + kov::test::quoted(pdf_path()));
        EXPECT_EQ(fonts.find("Mono") != std::string::npos, small == 1) << fonts;
        EXPECT_THAT(pdf_text(pdf_path()), HasSubstr("second part")) << "description bands in either set";
    }
}

TEST_F(form_a, AnOrderWhoseLinesSumToZeroHasNoTotalsBlock) {
    WriteCompany();
    // A quantity of 1.00 at cost 0 gives a zero extended cost, so the whole order sums to zero.
    WriteOrder({{"Free sample", 100, 0}});
    PrintVariables MOD = PdfRun();
    MOD.EMAILPDF = "Y";
    MOD.POMSG = "A message";
    PrintPOFormALaserReport(MOD);
    const std::string text = pdf_text(pdf_path());
    EXPECT_THAT(text, HasSubstr("Free sample"));
    // The buyer from WriteOrder's header and the message set on MOD must vanish with the totals,
    // so the whole closing block is left out.
    for (const char* absent : {"BUYER", "SUBTOTAL", "TOTAL", "A message", "Pat Kowalski"})
        EXPECT_THAT(text, Not(HasSubstr(absent)));
}

TEST_F(form_a, OrderNotOnFileStopsTheRunWithAMessage) {
    WriteCompany();
    WriteOrder(Lines(2));
    PrintVariables MOD = PdfRun();
    // WriteOrder stores only 00001001, so this number is never found and the run must stop before
    // it opens a PDF.
    MOD.POToPrint = "00009999";
    // Answering 1 closes the message; the stopped run reports GLOBALRESPONSE 2 and leaves no PDF
    // behind.
    screen_
        .expect_message("Purchase Order 00009999 of location MAIN is not on file, so it cannot be printed.")
        .answer(1);
    PrintPOFormALaserReport(MOD);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_FALSE(std::filesystem::exists(pdf_path()));
}

TEST_F(form_a, CopiesGoByCountWithoutLabels) {
    // Each pair is POCO.Copies and the pages expected; a two-line order fills one page, so pages
    // equal copies, and a count of 0 still prints one copy.
    for (auto [copies, printed] : {std::pair{3, 3}, {0, 1}}) {
        SCOPED_TRACE(copies);
        WriteCompany([c = copies] { POCO.Copies = c; });
        WriteOrder(Lines(2));
        std::filesystem::remove(printed_path());
        PrintVariables MOD = PdfRun();
        // PDF "N" sends the form to the printer, whose output the fixture redirects into
        // printed_path().
        MOD.PDF = "N";
        PrintPOFormALaserReport(MOD);
        EXPECT_EQ(pdf_page_count(printed_path()), printed);
    }
}

// The form with its labelled copies caught as they go to the printer.
class CaughtCopies : public FormALaserReport {
public:
    using FormALaserReport::FormALaserReport;
    std::vector<std::vector<std::string>> copies; // per copy, per page: the label found

protected:
    // As the test below shows, this is called for each labelled copy after the first, with that
    // copy's page files, which PageImage::load reads back.
    void flush_copy(const kov::PageList& pages) override {
        std::vector<std::string> labels;
        for (const std::string& page : pages) {
            const kov::PageImage image = kov::PageImage::load(page);
            std::string found;
            // Every listed label found on a page is joined with "+", so a page carrying two labels
            // records e.g. "ORIGINAL+VENDOR COPY" and fails the match; RECEIVING is never set
            // here, so finding it would show up too.
            for (const char* label : {"ORIGINAL", "VENDOR COPY", "RECEIVING", "ACCOUNTING"})
                if (!image.find_text(label).empty())
                    found += found.empty() ? label : std::string("+") + label;
            labels.push_back(found);
        }
        copies.push_back(labels); // not printed: the printer's file keeps the first copy
    }
};

TEST_F(form_a, EachLabelMakesACopyWithItsLabelOnEveryPage) {
    WriteCompany([] {
        POCO.Copies = 5; // ignored: the copies go by label
        POCO.CopyLabel1 = "ORIGINAL";
    });
    // At 27 lines a page (see the paging test), 30 lines make two pages.
    WriteOrder(Lines(30)); // two pages
    PrintVariables MOD = PdfRun();
    MOD.PDF = "N";
    // Four labels with the third blank: ORIGINAL goes to the printer's file, VENDOR COPY and
    // ACCOUNTING reach flush_copy, and the blank makes no copy.
    MOD.CopyLabel = {kov::Str<20>("ORIGINAL"), kov::Str<20>("VENDOR COPY"), kov::Str<20>(""),
                     kov::Str<20>("ACCOUNTING")};
    CaughtCopies report(MOD);
    // run() on the subclass, rather than PrintPOFormALaserReport, is what puts the overriding
    // flush_copy in use.
    report.run();
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_EQ(pdf_page_count(printed_path()), 2) << "the first copy, once";
    // Page 2 of the printed copy carries ORIGINAL too, so the label is on every page, not only the
    // first.
    EXPECT_THAT(pdf_text(printed_path(), 2), HasSubstr("ORIGINAL"));
    EXPECT_THAT(report.copies, ElementsAre(ElementsAre("VENDOR COPY", "VENDOR COPY"),
                                           ElementsAre("ACCOUNTING", "ACCOUNTING")))
        << "a blank label makes no copy";
}

TEST_F(form_a, LogoFitsItsBoxAndMovesTheCompanyBlock) {
    // The expected boxes keep the aspect ratio within 1000 wide and 800 high: 2000x500 halves to
    // 1000x250, 400x1000 scales by 800/1000 to 320x800, and 3000x7 gives 7*1000/3000 = 2.33, kept
    // as 2.
    struct Case {
        int w, h;
        std::optional<LogoBox> box;
    } cases[] = {
        {2000, 500, LogoBox{1000, 250}}, // width decides
        {500, 800, LogoBox{500, 800}},   // fits exactly as it is
        {400, 1000, LogoBox{320, 800}},  // height decides
        {3000, 7, LogoBox{1000, 2}},     // 7 / 3 truncated, not rounded
        {0, 500, std::nullopt},          // no size: nothing to scale
    };
    for (const Case& c : cases) {
        std::optional<LogoBox> box = fit_logo(c.w, c.h);
        // Checked before the dereference below, so a missing box never reads c.box or box.
        ASSERT_EQ(box.has_value(), c.box.has_value()) << c.w << "x" << c.h;
        if (box) {
            EXPECT_EQ(std::pair(box->w, box->h), std::pair(c.box->w, c.box->h)) << c.w << "x" << c.h;
        }
    }

    kov::test::write_file(data_path() / "LOGO.PNG", std::string(WideLogoPng));
    // A file that is no picture must fall back to the no-logo layout, even though its path is
    // still resolved.
    kov::test::write_file(data_path() / "BROKEN.PNG", "not a picture");
    // Worked: (10 + 500) * 72 / 1000 = 36.72 and (10 + 1552) * 72 / 1000 = 112.46, both within the
    // 0.5 tolerance of the listed 36.7 and 112.5.
    struct Run {
        const char* logo_file;
        double company_x; // points: (10 + 500 or 1552) * 72 / 1000
        const char* logo_path;
    } runs[] = {{"LOGO.PNG", 112.5, "K:\\DATA\\LOGO.PNG"},
                {"BROKEN.PNG", 36.7, "K:\\DATA\\BROKEN.PNG"},
                {"", 36.7, ""}};
    // One MOD serves all three runs, so the empty case also shows that a run clears a logo_path
    // left by the one before it.
    PrintVariables MOD = PdfRun();
    MOD.EMAILPDF = "Y";
    for (const Run& r : runs) {
        SCOPED_TRACE(r.logo_file);
        WriteCompany([&] { POCO.LogoFile = r.logo_file; });
        WriteOrder(Lines(1));
        std::filesystem::remove(pdf_path());
        PrintPOFormALaserReport(MOD);
        // The run writes the resolved path back into MOD: GLO.DATADRV from the fixture plus the
        // file name, or empty when no LogoFile is set.
        EXPECT_EQ(MOD.logo_path.clip(), r.logo_path);
        // word_box takes the first word whose whole text is the company name's first word; x is
        // its left edge in points.
        PdfWord company = word_box(pdf_path(), "Kestrel");
        ASSERT_TRUE(company.found);
        EXPECT_NEAR(company.x, r.company_x, 0.5);
        // Only the readable logo may leave an image in the PDF; the broken file and the empty name
        // leave none.
        const std::string images = kov::test::run_command("pdfimages -list " + kov::test::quoted(pdf_path()));
        EXPECT_EQ(images.find("png") != std::string::npos || images.find("image") != std::string::npos,
                  std::string(r.logo_file) == "LOGO.PNG")
            << images;
    }
}

TEST_F(form_a, AdjustmentsMoveEveryBandOfTheForm) {
    const kov::ReportDeclaration form = build_form_a_laser_report({});
    // The same pair is set as MOD.LINEUP and MOD.COLLEFT for the paper check below.
    const kov::ReportDeclaration moved = adjusted_form(form, 2, -1);
    // Two half lines down, one character left: (-80, +100) for the page form, header, both
    // line sets, the description bands and the totals alike.
    struct Expected {
        const char* band;
        int x, y;
    } expected[] = {{FormBand, -70, 569},   {HeaderBand, -70, 600},      {SecondLineBand, -90, 100},
                    {LineBand, -80, 100},   {SecondDesc2Band, -80, 100}, {Desc3Band, -80, 100},
                    {TotalsBand, -70, 9288}};
    // Bands start from different design places, e.g. a design x of 10 ends at -70 and
    // SecondLineBand's -90 comes from -10, but each is moved by the same -80 and +100.
    for (const Expected& e : expected) {
        auto band = std::find_if(moved.bands.begin(), moved.bands.end(),
                                 [&](const kov::ReportBand& b) { return b.id == e.band; });
        ASSERT_NE(band, moved.bands.end()) << e.band;
        EXPECT_EQ(std::pair(band->x, band->y), std::pair(e.x, e.y)) << e.band;
    }
    // With no adjustment, band 1 keeps its design y of 500.
    EXPECT_EQ(adjusted_form(form, 0, 0).bands[1].y, 500) << "no adjustment, design places";

    // On paper: the vendor's name and a line's description move by the same amount.
    WriteCompany();
    WriteOrder(Lines(1));
    PrintVariables MOD = PdfRun();
    MOD.EMAILPDF = "Y";
    PrintPOFormALaserReport(MOD);
    // Positions are read from the unadjusted run first; the PDF is then removed so the adjusted
    // run writes a new file.
    const PdfWord vendor = word_box(pdf_path(), "Acme"), line = word_box(pdf_path(), "Copy");
    std::filesystem::remove(pdf_path());
    MOD.LINEUP = 2;
    MOD.COLLEFT = -1;
    PrintPOFormALaserReport(MOD);
    const PdfWord vendor2 = word_box(pdf_path(), "Acme"), line2 = word_box(pdf_path(), "Copy");
    ASSERT_TRUE(vendor.found && line.found && vendor2.found && line2.found);
    for (auto [before, after] : {std::pair{vendor, vendor2}, {line, line2}}) {
        // Design units become points at 72/1000: -80 gives -5.76 points across and +100 gives 7.2
        // points, down the page since pdftotext's bbox y grows downward.
        EXPECT_NEAR(after.x - before.x, -80 * 0.072, 0.05);
        EXPECT_NEAR(after.y - before.y, 100 * 0.072, 0.05);
    }
}

} // namespace
} // namespace printing::test
