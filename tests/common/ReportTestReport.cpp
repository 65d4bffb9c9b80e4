/*
 * Implements the test report and the fixture its tests share. TestLineReport fills the ReportFrame
 * hooks: a declaration built once, a record walk over PO04PODetail through a keyed view (or the
 * bare file if the view won't open), and band printing. Its public fields (records_printed,
 * extra_copy_steps, finished, finished_completed) record what the frame called, so tests can check
 * them afterwards. ReportFrameTest maps drive K: and the INI folder to temporary folders and sends
 * the printer's output to a PDF file. It also opens the detail file, so add_lines can insert
 * records before any run.
 */
#include "tests/common/ReportTestReport.h"

#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/output/ASSGNPGOFPG.h"
#include "platform/output/Printer.h"

namespace module::test {

TestLineReport::TestLineReport(ReportRunOptions options) : ReportFrame(std::move(options)) {}

const kov::ReportDeclaration& TestLineReport::declaration() const {
    // Built by the lambda on first use only, then shared by every TestLineReport in every test, so
    // nothing in it may depend on a run's options.
    static const kov::ReportDeclaration decl = [] {
        using kov::ReportControl;
        kov::ReportDeclaration r;
        r.name = "Test Line Report";
        // The last value, ReportTestLinesPerPage × 200 = 2000, is ten detail bands of height 200,
        // which is what gives each page ten lines; add_lines(12) therefore yields two pages.
        r.lines = {500, 1000, 7500, ReportTestLinesPerPage * 200};
        r.font = {"Arial", 10, kov::FontRegular};
        kov::ReportBand header;
        header.id = "HEADER";
        header.kind = kov::BandKind::PageHeader;
        header.x = 500, header.y = 300, header.w = 7500, header.h = 500;
        header.controls = {ReportControl::Text("", 0, 0, "Test Line Report"),
                           ReportControl::Text("?COPY", 3000, 0, ""),
                           ReportControl::Text("?PAGE", 6000, 0, "Page {page} of {pages}")
                               .with_role(kov::TextRole::PageOfPages)};
        kov::ReportBand detail;
        detail.id = "DETAIL";
        detail.h = 200;
        detail.controls = {ReportControl::Text("?POD:ITEMNUMBER", 0, 0),
                           ReportControl::Text("?POD:DESC", 2500, 0)};
        kov::ReportBand end;
        end.id = "END";
        end.h = 200;
        end.controls = {ReportControl::Text("?COUNT", 0, 0)};
        r.bands = {header, detail, end};
        return r;
    }();
    return decl;
}

FILEMANAGER& TestLineReport::process_file() {
    return ACCESS.PO04PODetail;
}

int TestLineReport::open_process() {
    // The view walks the lines in PKLOCPOLINE order; view_opened decides which walk next_record
    // and close_process use.
    view_ = std::make_unique<ViewClass>(ACCESS.PO04PODetail);
    view_->SETORDER(POD.PKLOCPOLINE);
    int e = view_->OPEN();
    view_opened = e == 0;
    // As the warning says: without its view the report walks the whole file.
    if (!view_opened) ACCESS.PO04PODetail.SET(POD.PKLOCPOLINE);
    return e;
}

int TestLineReport::next_record() {
    return view_opened ? view_->NEXT() : ACCESS.PO04PODetail.TRYNEXT();
}

void TestLineReport::close_process() {
    // Only a view that opened is closed, but the pointer is released either way, so a failed open
    // leaves nothing behind.
    if (view_opened) view_->CLOSE();
    view_.reset();
}

void TestLineReport::set_up_report(kov::Report& report) {
    report.show("?COPY", "ORIGINAL");
    // copies is set by a test before the run, and it reaches the frame here when the report opens.
    set_report_copies(copies);
}

// The item number shows by its control's name (a field of the process file); the description's
// first part is the report's own.
void TestLineReport::print_record(kov::Report& report) {
    report.show("?POD:DESC", POD.DESCRIPTION_1_50().clip());
    report.print("DETAIL");
    ++records_printed;
}

void TestLineReport::print_end(kov::Report& report) {
    report.show("?COUNT", std::to_string(records_printed) + " lines");
    report.print("END");
}

void TestLineReport::print_extra_copies() {
    ++extra_copy_steps;
    // The step is counted even with no label, so tests can see the frame called this hook without
    // any copy being printed.
    if (copy_label.empty()) return;
    kov::PageList copy = saved_pages();
    // Pages are numbered from 1; each page's "ORIGINAL" copy text is swapped on the saved copy,
    // leaving the first copy's pages untouched.
    for (long p = 1; p <= static_cast<long>(copy.size()); ++p)
        kov::replace_copy_label(copy, p, "ORIGINAL", copy_label);
    flush_to_printer(copy);
}

void TestLineReport::finish(bool completed) {
    finished = true;
    finished_completed = completed;
}

ReportFrameTest::ReportFrameTest() {
    // K= makes paths on drive K: resolve inside data_, and Ini= makes INI files resolve inside
    // ini_.
    settings_ = std::make_unique<kov::test::ScopedSuiteSettings>(
        "[Drives]\nK=" + data_.path().string() + "\n[Folders]\nIni=" + ini_.path().string() + "\n");
    // With DATADRV at K:\, pdf_name() (K:\REPORTS\PO\TEST.PDF) lands at pdf_path() inside the data
    // folder.
    GLO.DATADRV = "K:\\";
    GLO.CURRENTCODE = "01";
    // Printed pages go to printed_path(), so a test can see whether anything was printed by
    // whether that file exists.
    kov::Printer::current().set_pdf_file(printed_path());
    use_screen_ = std::make_unique<kov::ScopedDisplay>(screen_);
    ACCESS.PO04PODetail.OPEN();
}

ReportFrameTest::~ReportFrameTest() {
    // Closes until the file reports closed, which also undoes any extra OPEN a run left behind.
    while (ACCESS.PO04PODetail.opened())
        ACCESS.PO04PODetail.CLOSE();
    kov::Printer::current().set_pdf_file({});
    kov::release_thread_connections();
}

void ReportFrameTest::add_lines(int count) {
    for (int i = 1; i <= count; ++i) {
        // Clearing first keeps fields from the previous record out of this one.
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = "MAIN";
        POD.PONumber = "00000001";
        // LINE runs 1..count, so each record has its own key under the same location and PO
        // number.
        POD.LINE = i;
        char item[32];
        // For example, i = 7 gives "ITEM-0007".
        std::snprintf(item, sizeof item, "ITEM-%04d", i);
        POD.ITEMNUMBER = item;
        POD.DESCRIPTION = std::string("Widget number ") + std::to_string(i);
        // ASSERT_EQ in this void helper only returns from add_lines; the test goes on unless it
        // checks HasFatalFailure.
        ASSERT_EQ(ACCESS.PO04PODetail.INSERT(), 0);
    }
}

ReportRunOptions ReportFrameTest::options(bool preview) const {
    ReportRunOptions o;
    o.procedure = "TestLineReport";
    o.previewer_ini = "KOVCPCS.INI";
    o.text_output = "TestLine.TXT";
    o.preview = preview;
    o.pdf_file = pdf_name();
    return o;
}

std::vector<std::string> ReportFrameTest::message_texts() const {
    std::vector<std::string> texts;
    for (const kov::ShownMessage& m : screen_.messages())
        texts.push_back(m.request.text);
    return texts;
}

} // namespace module::test
