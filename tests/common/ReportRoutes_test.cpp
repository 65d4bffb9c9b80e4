// One run's pages go out by one of four routes: preview (closed or printed), print, a PDF
// written directly, or the previewer's "Create PDF on Exit". Whatever the route, the pages are
// the same prepared pages: every page-of-pages text complete (with or without the report's
// page-of-pages switch), and a print job named after the report. The run tells its caller which
// route its pages took.
#include "common/ReportOutput.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Window.h"
#include "tests/common/ReportTestReport.h"

#include <gmock/gmock.h>

using namespace module;
using namespace module::test;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

enum class Route { PreviewClosed, PreviewPrinted, Print, Pdf, PdfOnExit };

std::string pdf_title(const std::filesystem::path& pdf) {
    std::string info = run_command("pdfinfo " + kov::test::quoted(pdf));
    std::size_t at = info.find("Title:");
    if (at == std::string::npos) return {};
    std::size_t start = info.find_first_not_of(' ', at + 6), end = info.find('\n', at);
    return info.substr(start, end - start);
}

TEST_F(ReportFrameTest, EveryRouteSendsTheSamePreparedPages) {
    add_lines(12); // two pages
    struct Case {
        const char* what;
        Route route;
        bool page_of_pages;
        bool printed; // the printer's file holds the pages
        bool pdf;     // the report's PDF file holds them
    };
    const Case cases[] = {
        {"preview, closed", Route::PreviewClosed, false, false, false},
        {"preview, printed", Route::PreviewPrinted, false, true, false},
        {"print", Route::Print, false, true, false},
        {"print with the page-of-pages switch", Route::Print, true, true, false},
        {"PDF written directly", Route::Pdf, false, false, true},
        {"PDF written directly with the page-of-pages switch", Route::Pdf, true, false, true},
        {"Create PDF on Exit", Route::PdfOnExit, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(printed_path());
        std::filesystem::remove(pdf_path());
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        const bool preview = c.route == Route::PreviewClosed || c.route == Route::PreviewPrinted ||
                             c.route == Route::PdfOnExit;
        ReportRunOptions o = options(preview);
        o.page_of_pages = c.page_of_pages;
        o.pdf = c.route == Route::Pdf;
        o.mail_after_pdf = true;     // no note to answer
        bool shown_complete = false; // the previewer's first page reads "Page 1 of 2"
        auto look = [&](kov::Window& w) {
            shown_complete =
                !kov::PageImage::load(w.control("?PageView").text).find_text("Page 1 of 2").empty();
        };
        if (c.route == Route::PreviewClosed) screen.on("PRINTPREVIEW").inspect(look).click("?Exit");
        if (c.route == Route::PreviewPrinted) screen.on("PRINTPREVIEW").click("?Print");
        if (c.route == Route::PdfOnExit) screen.on("PRINTPREVIEW").click("?CreatePdf").click("?Exit");
        const ReportOutcome out = TestLineReport(o).run();
        EXPECT_THAT(screen.failures(), IsEmpty());
        EXPECT_EQ(GLOBALRESPONSE, 1) << "every route completes the run";
        EXPECT_EQ(out.end, ReportOutcome::End::Completed);
        EXPECT_EQ(out.pages_printed, c.printed ? 2 : 0);
        EXPECT_EQ(out.pdf_written, c.pdf);
        EXPECT_EQ(out.pdf_file, c.pdf ? o.pdf_file : "");
        EXPECT_EQ(out.previewed, preview);
        EXPECT_TRUE(out.failure.empty());

        EXPECT_EQ(std::filesystem::exists(printed_path()), c.printed);
        EXPECT_EQ(std::filesystem::exists(pdf_path()), c.pdf);
        for (const std::filesystem::path& out : {printed_path(), pdf_path()}) {
            if (!std::filesystem::exists(out)) continue;
            ASSERT_EQ(pdf_page_count(out), 2) << out;
            EXPECT_THAT(pdf_text(out, 1), HasSubstr("Page 1 of 2"));
            EXPECT_THAT(pdf_text(out, 2), HasSubstr("Page 2 of 2"));
            EXPECT_THAT(pdf_text(out), Not(HasSubstr("{pages}")));
        }
        if (c.printed) {
            EXPECT_EQ(pdf_title(printed_path()), "Test Line Report") << "the print job's name";
        }
        if (c.route == Route::PreviewClosed) {
            EXPECT_TRUE(shown_complete) << "the previewer shows the prepared pages";
        }
    }
}

} // namespace
