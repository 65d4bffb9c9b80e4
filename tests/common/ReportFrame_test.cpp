// A small report through the whole frame, headless: preview with print, PDF, print to file,
// cancel with and without partial preview, nothing to print, read and view errors, copies and
// page-of-pages.
#include "common/ReportOutput.h"
#include "platform/global/Globals.h"
#include "platform/global/data/DataFolder.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/output/Printer.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Window.h"
#include "tests/common/ReportTestReport.h"
#include "tests/support/DamagedDatabase.h"

#include <gmock/gmock.h>

using namespace module;
using namespace module::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The headless display is scripted with these texts, and a message shown with any other text
// counts as a script failure.
constexpr const char* AreYouSure = "Are you sure you want to CANCEL this Report?";
constexpr const char* Partial = "Report Cancellation Requested!||Preview Report generated so far?";
constexpr const char* PdfDone = "PDF File Created in REPORTS\\PO Folder.";

// The destructor clears injected faults so a fault set by one test cannot reach the next.
class ReportFrameRun : public ReportFrameTest {
protected:
    ~ReportFrameRun() override { kov::clear_faults(); }
    // An empty failure list means every scripted click, key and expected message was met and
    // nothing unscripted appeared.
    void expect_script_followed() { EXPECT_THAT(screen_.failures(), IsEmpty()); }
};

TEST_F(ReportFrameRun, PdfRunWritesOnePdfPagePerPageAndTellsWhereOnce) {
    add_lines(25); // 25 lines and the end band: three pages of ten
    ReportRunOptions o = options(false);
    o.pdf = true;
    screen_.expect_message(PdfDone).answer("&Ok");
    TestLineReport report(o);
    const module::ReportOutcome out = report.run();

    expect_script_followed();
    // GLOBALRESPONSE is 1 after a completed run and 2 after a cancelled, failed or empty one, as
    // the tests below expect.
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_TRUE(out.pdf_written);
    EXPECT_TRUE(report.finished_completed);
    EXPECT_EQ(report.records_printed, 25);
    ASSERT_EQ(pdf_page_count(pdf_path()), 3);
    EXPECT_EQ(pdf_page_size(pdf_path()), "612 x 792");
    EXPECT_THAT(pdf_text(pdf_path(), 1), HasSubstr("ITEM-0001"));
    EXPECT_THAT(pdf_text(pdf_path(), 3), HasSubstr("25 lines"));
    EXPECT_FALSE(std::filesystem::exists(printed_path())) << "a PDF run prints nothing";
    // The PDF note is shown exactly once, not once per page.
    EXPECT_THAT(message_texts(), ElementsAre(PdfDone));
}

TEST_F(ReportFrameRun, ControlsNamedAfterTheProcessFilesFieldsShowEachRecord) {
    add_lines(3);
    ReportRunOptions o = options(false);
    o.pdf = true;
    screen_.expect_message(PdfDone).answer("&Ok");
    TestLineReport report(o);
    report.run();

    expect_script_followed();
    const std::string page = pdf_text(pdf_path(), 1);
    for (const char* line : {"ITEM-0001", "ITEM-0002", "ITEM-0003", "Widget number 3"})
        EXPECT_THAT(page, HasSubstr(line));
}

TEST_F(ReportFrameRun, PdfThatWillBeMailedIsWrittenWithoutTheNote) {
    add_lines(3);
    ReportRunOptions o = options(false);
    o.pdf = true;
    o.mail_after_pdf = true;
    // With a mail step to follow, no note is shown; an unexpected message would leave
    // message_texts non-empty.
    const module::ReportOutcome out = TestLineReport(o).run();
    expect_script_followed();
    EXPECT_TRUE(out.pdf_written);
    EXPECT_EQ(pdf_page_count(pdf_path()), 1);
    EXPECT_THAT(message_texts(), IsEmpty());
}

TEST_F(ReportFrameRun, PreviewShowsEveryPageAndPrintsWhenAsked) {
    add_lines(25);
    std::vector<std::string> captions;
    auto page = [&](kov::Window& w) { captions.push_back(w.control("?Page").text); };
    // The preview script reads the page caption, moves to the next page, reads again, jumps to the
    // last page, reads again, then prints.
    screen_.on("PRINTPREVIEW")
        .inspect(page)
        .click("?Next")
        .inspect(page)
        .click("?Last")
        .inspect(page)
        .click("?Print");
    TestLineReport report(options(true));
    const module::ReportOutcome out = report.run();

    expect_script_followed();
    EXPECT_THAT(captions, ElementsAre("Page 1 of 3", "Page 2 of 3", "Page 3 of 3"));
    EXPECT_EQ(GLOBALRESPONSE, 1);
    // Printing from the preview sends all three pages to the printer file, writes no PDF, and runs
    // the extra copy step once.
    EXPECT_EQ(pdf_page_count(printed_path()), 3);
    EXPECT_FALSE(out.pdf_written);
    EXPECT_FALSE(std::filesystem::exists(pdf_path()));
    EXPECT_EQ(report.extra_copy_steps, 1);
    const kov::WindowSnapshot* progress = screen_.window("TestLineReport");
    ASSERT_NE(progress, nullptr);
    // The progress window is captioned for generating on the preview path and for printing on the
    // print path.
    EXPECT_EQ(progress->caption, "Generating Report");
}

TEST_F(ReportFrameRun, PreviewClosedWithoutPrintingPrintsNothing) {
    add_lines(5);
    screen_.on("PRINTPREVIEW").click("?Exit");
    TestLineReport report(options(true));
    report.run();
    expect_script_followed();
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_FALSE(std::filesystem::exists(printed_path()));
    // Leaving the preview without printing also skips the extra copy step.
    EXPECT_EQ(report.extra_copy_steps, 0);
}

TEST_F(ReportFrameRun, CreatePdfOnExitWritesThePdfAndKeepsTheFlagOnlyForMail) {
    for (bool mail : {false, true}) {
        SCOPED_TRACE(mail ? "mail follows" : "no mail");
        // The PDF from the previous pass is removed so this pass's checks look only at its own
        // output.
        std::filesystem::remove(pdf_path());
        PreviewPdfRequested = 1; // left over from an earlier run: must not count
        // Adding none on the second pass keeps the 12 lines from the first, so both passes expect
        // two pages.
        add_lines(mail ? 0 : 12);
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        screen.on("PRINTPREVIEW").click("?CreatePdf").click("?Exit");
        if (!mail) screen.expect_message(PdfDone).answer("&Ok");
        ReportRunOptions o = options(true);
        o.mail_after_pdf = mail;
        const module::ReportOutcome out = TestLineReport(o).run();
        EXPECT_THAT(screen.failures(), IsEmpty());
        EXPECT_TRUE(out.pdf_written);
        EXPECT_EQ(pdf_page_count(pdf_path()), 2);
        // After the PDF is written, the flag is cleared unless a mail step follows, in which case
        // it is left at 1.
        EXPECT_EQ(PreviewPdfRequested, mail ? 1 : 0);
        EXPECT_FALSE(std::filesystem::exists(printed_path()));
    }
}

TEST_F(ReportFrameRun, StaleCreatePdfFlagWritesNoPdf) {
    add_lines(2);
    // A flag left at 1 before the run must not write a PDF when the user only exits, and the run
    // resets it to 0.
    PreviewPdfRequested = 1;
    screen_.on("PRINTPREVIEW").click("?Exit");
    const module::ReportOutcome out = TestLineReport(options(true)).run();
    expect_script_followed();
    EXPECT_FALSE(out.pdf_written);
    EXPECT_EQ(PreviewPdfRequested, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf_path()));
}

TEST_F(ReportFrameRun, PrintToFileMakesCopiesAndStampsPageOfPages) {
    add_lines(15); // two pages
    ReportRunOptions o = options(false);
    o.page_of_pages = true;
    TestLineReport report(o);
    report.copies = 3;
    const module::ReportOutcome out = report.run();

    expect_script_followed();
    EXPECT_EQ(GLOBALRESPONSE, 1);
    // The copies are collated: pages 1 to 2, 3 to 4 and 5 to 6, so page 3 opens the second copy
    // and page 4 is page 2 of 2.
    EXPECT_EQ(pdf_page_count(printed_path()), 6) << "three collated copies of two pages";
    EXPECT_EQ(out.pages_printed, 6) << "each page printed counted once, copies included";
    EXPECT_THAT(pdf_text(printed_path(), 1), HasSubstr("Page 1 of 2"));
    EXPECT_THAT(pdf_text(printed_path(), 4), HasSubstr("Page 2 of 2"));
    EXPECT_THAT(pdf_text(printed_path(), 3), HasSubstr("ITEM-0001"));
    EXPECT_EQ(screen_.window("TestLineReport")->caption, "Printing Report");
}

TEST_F(ReportFrameRun, ExtraCopyStepReprintsTheSavedPagesWithItsLabel) {
    add_lines(4);
    // Four lines fit one page, so the first copy and the labelled copy make two printed pages.
    TestLineReport report(options(false));
    report.copy_label = "VENDOR COPY";
    const module::ReportOutcome out = report.run();
    expect_script_followed();
    EXPECT_EQ(report.extra_copy_steps, 1);
    EXPECT_EQ(out.pages_printed, 2);
    // Printing into a file holds what the printer would have put out: the first copy, then the
    // labelled one, not the last job alone.
    ASSERT_EQ(pdf_page_count(printed_path()), 2);
    EXPECT_THAT(pdf_text(printed_path(), 1), HasSubstr("ORIGINAL"));
    EXPECT_THAT(pdf_text(printed_path(), 2), HasSubstr("VENDOR COPY"));
    EXPECT_THAT(pdf_text(printed_path(), 2), Not(HasSubstr("ORIGINAL")));
    // The next run's print starts the file anew.
    TestLineReport again(options(false));
    // A run without a label prints one page, and the file holds only that page.
    again.run();
    EXPECT_EQ(pdf_page_count(printed_path()), 1);
}

TEST_F(ReportFrameRun, PagesPrintedCountsWhatThePrinterTook) {
    add_lines(4); // one page
    TestLineReport report(options(false));
    report.copy_label = "VENDOR COPY";
    report.copies = 2;
    const module::ReportOutcome out = report.run();
    expect_script_followed();
    // Two copies of the page, then the labelled copy.
    ASSERT_EQ(pdf_page_count(printed_path()), 3);
    EXPECT_EQ(out.pages_printed, 3);
}

TEST_F(ReportFrameRun, CancelOnThePrintPathPrintsAndWritesNothing) {
    add_lines(100);
    // A key code of 0 stands for clicking the Cancel button; the Esc pass presses the key instead,
    // and both must end the same way.
    for (kov::KeyCode esc : {0, static_cast<int>(kov::EscKey)}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancel button");
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        if (esc)
            screen.on("TestLineReport").idle(1).press(kov::EscKey);
        else
            screen.on("TestLineReport").idle(1).click("?PROGRESS:CANCEL");
        screen.expect_message(AreYouSure).answer("&Yes");
        ReportRunOptions o = options(false);
        o.pdf = true;
        TestLineReport report(o);
        const module::ReportOutcome out = report.run();
        EXPECT_THAT(screen.failures(), IsEmpty());
        EXPECT_EQ(GLOBALRESPONSE, 2);
        EXPECT_FALSE(report.finished_completed);
        // The cancel is handled at the first idle, by which 25 of the 100 records have printed;
        // nothing reaches the printer file or the PDF.
        EXPECT_EQ(report.records_printed, 25);
        EXPECT_FALSE(std::filesystem::exists(printed_path()));
        EXPECT_FALSE(std::filesystem::exists(pdf_path()));
        EXPECT_FALSE(out.pdf_written);
        EXPECT_EQ(out.end, ReportOutcome::End::Cancelled);
    }
}

// Pages that could not go out (a folder stands where the file would be written) make no
// completed run: the report's closing work is not done and the caller hears cancelled.
TEST_F(ReportFrameRun, OutputThatFailedIsNotACompletedRun) {
    add_lines(3);
    for (bool pdf : {true, false}) {
        SCOPED_TRACE(pdf ? "PDF" : "printer");
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        const std::filesystem::path target = pdf ? pdf_path() : printed_path();
        // A folder created at the output path makes writing there fail.
        std::filesystem::create_directories(target);
        ReportRunOptions o = options(false);
        o.pdf = pdf;
        TestLineReport report(o);
        const module::ReportOutcome out = report.run();
        ASSERT_EQ(screen.messages().size(), 1u);
        EXPECT_THAT(screen.messages()[0].request.text,
                    HasSubstr(pdf ? "could not be written." : "The report could not be printed."));
        EXPECT_EQ(GLOBALRESPONSE, 2);
        EXPECT_FALSE(report.finished_completed);
        EXPECT_FALSE(out.pdf_written);
        EXPECT_FALSE(out.printed());
        EXPECT_EQ(out.end, ReportOutcome::End::Failed);
        EXPECT_THAT(out.failure, HasSubstr(pdf ? "could not be written" : "could not be printed"))
            << "and why";
        // The folder is removed so the next pass and later tests can write the file.
        std::filesystem::remove_all(target);
    }
}

TEST_F(ReportFrameRun, CancelAnsweredNoRunsToTheEnd) {
    add_lines(60);
    screen_.on("TestLineReport").idle(1).click("?PROGRESS:CANCEL");
    screen_.expect_message(AreYouSure).answer("&No");
    TestLineReport report(options(false));
    report.run();
    expect_script_followed();
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_EQ(report.records_printed, 60);
    // All 60 lines print, ten to a page, filling six pages; the end band takes a seventh.
    EXPECT_EQ(pdf_page_count(printed_path()), 7);
}

TEST_F(ReportFrameRun, CancelWithPartialPreviewShowsThePagesSoFar) {
    add_lines(100);
    std::string caption;
    screen_.on("TestLineReport").idle(1).click("?PROGRESS:CANCEL");
    screen_.expect_message(AreYouSure).answer("&Yes");
    screen_.expect_message(Partial).answer("&Yes");
    screen_.on("PRINTPREVIEW")
        .inspect([&](kov::Window& w) { caption = w.control("?Page").text; })
        .click("?Exit");
    TestLineReport report(options(true));
    report.run();

    expect_script_followed();
    // Declining to cancel is tested above; here the partial preview opens on page 1 of 3, and its
    // PDF button is hidden.
    EXPECT_EQ(caption, "Page 1 of 3") << "25 records: two full pages and the open one";
    // Viewing the partial preview ends the run with 1, while declining it gives 2.
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_FALSE(report.finished_completed);
    const kov::WindowSnapshot* preview = screen_.window("PRINTPREVIEW");
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->find("?CreatePdf")->visible) << "a partial run is never written as the PDF";
}

TEST_F(ReportFrameRun, CancelWithoutPartialPreviewShowsNothing) {
    add_lines(100);
    screen_.on("TestLineReport").idle(1).click("?PROGRESS:CANCEL");
    screen_.expect_message(AreYouSure).answer("&Yes");
    screen_.expect_message(Partial).answer("&No");
    TestLineReport(options(true)).run();
    expect_script_followed();
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(screen_.window("PRINTPREVIEW"), nullptr);
}

// No lines are added, so the run selects nothing; the note names the path taken, no PDF is written
// and no preview opens.
TEST_F(ReportFrameRun, NothingToReportGivesTheNoteOfItsPath) {
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "print");
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        screen.expect_message(preview ? "Nothing to Preview." : "Nothing to Print.").answer("&Ok");
        ReportRunOptions o = options(preview);
        o.pdf = true;
        TestLineReport report(o);
        const module::ReportOutcome out = report.run();
        EXPECT_THAT(screen.failures(), IsEmpty());
        EXPECT_EQ(GLOBALRESPONSE, 2);
        EXPECT_FALSE(out.pdf_written);
        EXPECT_EQ(out.end, ReportOutcome::End::NothingSelected);
        EXPECT_FALSE(std::filesystem::exists(pdf_path()));
        EXPECT_EQ(screen.window("PRINTPREVIEW"), nullptr);
        // finished is set even for an empty run, while finished_completed stays false.
        EXPECT_TRUE(report.finished);
        EXPECT_FALSE(report.finished_completed) << "an empty run writes no CSV file and sets no flag";
    }
}

TEST_F(ReportFrameRun, ReadErrorEndsTheRunAsCancelled) {
    // The walk meets a page a failing disk left damaged after the first records: the warning
    // carries the driver's own words and code, and the run ends as cancelled.
    add_lines(100);
    // The file is closed and this thread's connections released before the page is damaged on
    // disk, so the run has to open the damaged file again.
    ACCESS.PO04PODetail.CLOSE();
    kov::release_thread_connections();
    kov::test::damage_database_page(kov::company_database().database, "PO04PODetail",
                                    kov::test::DamagedPage::LastLeaf);
    const std::string warning = "Error: (database disk image is malformed (11)) attempting to access a "
                                "record from the PO04PODetail file.  Returning to previous window.";
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "print");
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        screen.expect_message(warning).answer("&OK");
        if (preview) {
            screen.expect_message(Partial).answer("&Yes");
            // On the preview pass, the script answers the partial-preview question with yes, then
            // tries Print and exits.
            screen.on("PRINTPREVIEW").click("?Print").click("?Exit");
        }
        ReportRunOptions o = options(preview);
        o.pdf = !preview;
        TestLineReport report(o);
        const module::ReportOutcome out = report.run();

        EXPECT_EQ(GLOBALRESPONSE, 2);
        EXPECT_FALSE(report.finished_completed);
        EXPECT_GT(report.records_printed, 0);
        EXPECT_LT(report.records_printed, 100);
        EXPECT_FALSE(std::filesystem::exists(printed_path()));
        EXPECT_FALSE(std::filesystem::exists(pdf_path()));
        EXPECT_FALSE(out.pdf_written);
        if (preview) {
            const kov::WindowSnapshot* w = screen.window("PRINTPREVIEW");
            ASSERT_NE(w, nullptr) << "its pages can be looked at";
            // A preview of a run cut short by a read error disables Print and hides the PDF
            // button.
            EXPECT_FALSE(w->find("?Print")->enabled);
            EXPECT_FALSE(w->find("?CreatePdf")->visible);
        }
        // Script failures are allowed here only for the click on the disabled Print button, not
        // for any message.
        std::vector<std::string> failures = screen.failures();
        // Print is disabled, so the script's click on it goes nowhere; Exit closes.
        for (const std::string& f : failures)
            EXPECT_THAT(f, Not(HasSubstr("message")));
    }
}

TEST_F(ReportFrameRun, ViewErrorWarnsAndTheReportGoesOnWithoutItsView) {
    add_lines(5);
    // Opening the view fails with a file-system error; the report warns that filter and range
    // limits are ignored, then prints all five records on one page.
    kov::inject_fault("PO04PODetail", kov::FaultOperation::ViewOpen, kov::ErrFileSystem);
    screen_
        .expect_message("Error: (File System Error (90)) attempting to open the current VIEW. Filter and "
                        "Range Limits ignored.")
        .answer("&OK");
    TestLineReport report(options(false));
    report.run();
    expect_script_followed();
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_EQ(report.records_printed, 5);
    EXPECT_EQ(pdf_page_count(printed_path()), 1);
}

TEST_F(ReportFrameRun, ProgressBarMeasuresBytesAndReachesTheWhole) {
    add_lines(40);
    int bar = -1;
    std::string pct;
    screen_.on("TestLineReport").idle(1).inspect([&](kov::Window& w) {
        bar = w.control("?PROGRESS:THERMOMETER").progress;
        pct = w.control("?PROGRESS:PCTTEXT").text;
    });
    TestLineReport report(options(false));
    report.run();
    expect_script_followed();
    // One record at the opening and 25 at the first timer event: 26 of 40 records.
    EXPECT_EQ(bar, 65);
    EXPECT_EQ(pct, " 65% Completed");
    EXPECT_EQ(report.progress().percent(), 100);
    // The total equals 40 records times 400, and percent reaches 100 once all are read.
    EXPECT_EQ(report.progress().total(), 40LL * 400);
}

} // namespace
