/*
 * Tests copy handling on printed pages: ASSGNPGOFPG rewrites the copy label on one page of a page
 * list, HANDLECOPIES repeats a list in collated order, and the current Printer writes a list to a
 * PDF file set by a call or by the suite settings. The fixture builds a two-page form in a
 * temporary folder. Each test works on copies of that list, compares saved and rewritten pages
 * item by item, and reads the PDFs back for page counts and text.
 */
#include "platform/output/ASSGNPGOFPG.h"
#include "platform/output/HANDLECOPIES.h"
#include "platform/output/Printer.h"
#include "platform/runtime/Report.h"
#include "platform/runtime/Settings.h"
#include "tests/output/OutputTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kov {
namespace {

class Copies : public ::testing::Test {
protected:
    // A two-page form with the copy label "ORIGINAL" right-aligned in the header, in a font of
    // its own.
    PageList labelled_pages() {
        ReportDeclaration decl = test::small_report();
        // The label is padded with blanks to 20 characters, the same padding the test passes as
        // the text to look for; 50 detail prints overflow onto a second page.
        decl.bands[0].controls.push_back(ReportControl::Text("?COPYONE", 5000, 200, "ORIGINAL            ")
                                             .at_size(2000, 0)
                                             .aligned(TextAlign::Right)
                                             .with_font(FontSpec{"Arial", 12, FontBold}));
        Report report(decl, folder.path() / "pages");
        for (int i = 0; i < 50; ++i)
            report.print("DETAIL");
        report.end_page();
        return report.pages();
    }
    static bool page_shows(const std::string& file, const std::string& text) {
        return !PageImage::load(file).find_text(text).empty();
    }
    test::TempFolder folder{"copies"};
};

TEST_F(Copies, CopyLabelsAreReplacedPageByPageLeavingTheSavedPagesIntact) {
    PageList saved = labelled_pages();
    ASSERT_EQ(saved.size(), 2u);
    for (const char* label : {"VENDOR COPY", "FILE COPY"}) {
        // Copying the saved list for each label means the second label again searches for
        // "ORIGINAL", not for the first label.
        PageList pages = saved; // refilled from the saved list for each copy
        // Positions count from 1, and each call rewrites only the page at that position.
        for (long position = 1; position <= static_cast<long>(pages.size()); ++position)
            ASSGNPGOFPG(pages, 0, 8, 0, 0, position, 0, "ORIGINAL            ", label);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // The entry differs from the saved one, so the rewritten page is stored apart and the
            // saved page keeps its ORIGINAL label.
            EXPECT_NE(pages[i], saved[i]);
            EXPECT_TRUE(page_shows(pages[i], label)) << label << " page " << i + 1;
            EXPECT_FALSE(page_shows(pages[i], "ORIGINAL"));
            EXPECT_TRUE(page_shows(saved[i], "ORIGINAL"));
            // Only the label changed: every other item, and every text's font, stands as it was.
            const PageImage before = PageImage::load(saved[i]), after = PageImage::load(pages[i]);
            ASSERT_EQ(after.items().size(), before.items().size());
            for (std::size_t k = 0; k < before.items().size(); ++k) {
                const auto* was = std::get_if<PageText>(&before.items()[k]);
                const auto* now = std::get_if<PageText>(&after.items()[k]);
                ASSERT_EQ(was == nullptr, now == nullptr) << k;
                if (!was) continue;
                EXPECT_EQ(now->font, was->font) << k;
                EXPECT_EQ(std::tie(now->x, now->y, now->baseline), std::tie(was->x, was->y, was->baseline))
                    << k;
                // clip_trailing drops the blank padding, so the padded label is recognised as the
                // one text allowed to change.
                if (clip_trailing(was->text) != "ORIGINAL") {
                    EXPECT_EQ(now->text, was->text) << k;
                }
            }
        }
    }
    PageList pages = saved;
    // Position 3 lies past the two pages and an empty search text matches nothing; both calls
    // return 0 and leave the list equal to the saved one.
    EXPECT_EQ(ASSGNPGOFPG(pages, 0, 0, 0, 0, 3, 0, "ORIGINAL", "X"), 0); // no third page
    EXPECT_EQ(ASSGNPGOFPG(pages, 0, 0, 0, 0, 1, 0, "", "X"), 0);         // nothing to look for
    EXPECT_EQ(pages, saved);
}

TEST_F(Copies, HandleCopiesRepeatsTheListCollated) {
    PageList pages{"a", "b"};
    // One copy leaves the list as it is; three copies give the whole list three times in order,
    // not each page three times.
    HANDLECOPIES(pages, 1);
    EXPECT_EQ(pages, (PageList{"a", "b"}));
    HANDLECOPIES(pages, 3);
    EXPECT_EQ(pages, (PageList{"a", "b", "a", "b", "a", "b"}));
    PageList none;
    HANDLECOPIES(none, 4);
    EXPECT_TRUE(none.empty());
}

TEST_F(Copies, PrinterPrintsToItsPdfFileSettingWithTheRequestedCopies) {
    Printer& printer = Printer::current();
    auto pdf = folder / "printed.pdf";
    printer.set_pdf_file(pdf);
    // While a PDF file is set, the printer's name is that file's path.
    EXPECT_EQ(printer.name(), pdf.string());
    int kept = printer.copies();
    printer.set_copies(3);
    EXPECT_EQ(printer.copies(), 3);

    PageList pages = labelled_pages();
    HANDLECOPIES(pages, printer.copies());
    std::string error;
    ASSERT_TRUE(printer.print(pages, &error)) << error;
    // Copies and PDF file are restored right after printing, before the PDF is checked, because
    // the printer is the shared current one.
    printer.set_copies(kept);
    printer.set_pdf_file({});
    // Two pages times three copies give six; page 4 is the second copy's first page, still
    // labelled ORIGINAL because no label was replaced.
    EXPECT_EQ(test::pdf_page_count(pdf), 6);
    EXPECT_EQ(test::pdf_page_size(pdf), "612 x 792");
    std::string text = test::pdf_text(pdf, 4);
    EXPECT_NE(text.find("ORIGINAL"), std::string::npos) << text;
    EXPECT_NE(text.find("Small Report"), std::string::npos) << text;

    // A list naming a page file that does not exist makes print fail, with that file's name in the
    // error.
    PageList missing{(folder / "gone.kpi").string()};
    printer.set_pdf_file(folder / "never.pdf");
    EXPECT_FALSE(printer.print(missing, &error));
    EXPECT_NE(error.find("gone.kpi"), std::string::npos);
    printer.set_pdf_file({});
}

TEST_F(Copies, SuiteSettingsCanSendPrintingToAPdfFile) {
    auto ini = folder / "suite.ini";
    test::write_file(ini, "[Print]\nToPdf=" + (folder / "from-settings.pdf").string() + "\n");
    ::setenv("KOV_SUITE_SETTINGS", ini.c_str(), 1);
    reload_suite_settings();
    Printer& printer = Printer::current();
    EXPECT_EQ(printer.pdf_file(), folder / "from-settings.pdf");
    EXPECT_TRUE(printer.print(labelled_pages()));
    ::unsetenv("KOV_SUITE_SETTINGS");
    reload_suite_settings();
    EXPECT_EQ(test::pdf_page_count(folder / "from-settings.pdf"), 2);
}

} // namespace
} // namespace kov
