// A small report over PO04PODetail for the frame's tests: one detail band per line (item
// number and description), a page header with "Page n", and an end band with the line count.
// Each page holds ReportTestLinesPerPage lines. The data folder, INI folder and printer file of
// the test live in a fixture of their own.
#pragma once

#include "common/ReportFrame.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/data/ViewClass.h"
#include "tests/support/PdfTestSupport.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace module::test {

inline constexpr int ReportTestLinesPerPage = 10;

// PDFs are read back with the shared helpers of tests/support (poppler's pdfinfo and pdftotext).
using kov::test::pdf_page_count;
using kov::test::pdf_page_size;
using kov::test::pdf_text;
using kov::test::run_command;

class TestLineReport : public ReportFrame {
public:
    explicit TestLineReport(ReportRunOptions options);
    int records_printed = 0;
    bool finished = false;
    bool finished_completed = false;
    int extra_copy_steps = 0;
    std::string copy_label; // with a label, print_extra_copies prints a second copy labelled so
    int copies = 1;         // the report's copy count, set when it opens
    bool view_opened = false;

protected:
    const kov::ReportDeclaration& declaration() const override;
    FILEMANAGER& process_file() override;
    int open_process() override;
    int next_record() override;
    void close_process() override;
    void set_up_report(kov::Report& report) override;
    void print_record(kov::Report& report) override;
    void print_end(kov::Report& report) override;
    void print_extra_copies() override;
    void finish(bool completed) override;

private:
    std::unique_ptr<ViewClass> view_;
};

// A data folder on drive K:, the INI folder and the printer's PDF file.
class ReportFrameTest : public ::testing::Test {
protected:
    ReportFrameTest();
    ~ReportFrameTest() override;

    void add_lines(int count);
    ReportRunOptions options(bool preview) const;
    // The PDF file as the system names it, and where it is on this host.
    std::string pdf_name() const { return "K:\\REPORTS\\PO\\TEST.PDF"; }
    std::filesystem::path pdf_path() const { return data_.path() / "REPORTS" / "PO" / "TEST.PDF"; }
    std::filesystem::path printed_path() const { return printed_.path() / "printed.pdf"; }
    std::vector<std::string> message_texts() const;

    kov::test::TempFolder data_{"data"};
    kov::test::TempFolder ini_{"ini"};
    kov::test::TempFolder printed_{"printed"};
    std::unique_ptr<kov::test::ScopedSuiteSettings> settings_;
    kov::HeadlessDisplay screen_;
    std::unique_ptr<kov::ScopedDisplay> use_screen_;
};

} // namespace module::test
