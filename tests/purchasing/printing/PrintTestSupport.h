// A small data folder for the purchase-order form tests: one company, two vendors (one with an
// alternate address), one purchase order with a few lines; the INI folder, the printer's PDF
// file and a headless screen. Golden pdftotext texts live beside the tests.
#pragma once

#include "platform/display/headless/HeadlessDisplay.h"
#include "purchasing/printing/PrintVariables.h"
#include "tests/support/KitTestSupport.h"
#include "tests/support/PdfTestSupport.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace printing::test {

using kov::test::pdf_page_count;
using kov::test::pdf_page_size;
using kov::test::pdf_text;

// One line of a test PO: quantity, unit cost and description (up to 150 characters).
struct TestLine {
    std::string description;
    long long qty_hundredths = 100;
    long long cost_thousandths = 1000;
};

class PrintTest : public ::testing::Test {
protected:
    PrintTest();
    ~PrintTest() override;

    // The company record (form A, printing the company block, no labels, no logo).
    void WriteCompany(const std::function<void()>& change = {});
    // PO 00001001 of location MAIN for vendor ACME with these lines; freight 10, tax 5.
    void WriteOrder(const std::vector<TestLine>& lines, const std::string& address_code = "");
    std::vector<TestLine> Lines(int count) const; // count one-band lines
    // The print variables of a PDF run of that PO.
    PrintVariables PdfRun() const;

    std::string pdf_name() const { return "K:\\DATA\\REPORTS\\PO\\TEST.PDF"; }
    std::filesystem::path pdf_path() const { return drive_.path() / "DATA" / "REPORTS" / "PO" / "TEST.PDF"; }
    std::filesystem::path printed_path() const { return printed_.path() / "printed.pdf"; }
    std::filesystem::path data_path() const { return drive_.path() / "DATA"; }
    std::vector<std::string> message_texts() const;
    // Mail goes to a capture script standing in for the desktop's mail client (xdg-email).
    void CaptureMail();
    bool MailHandedOver() const { return std::filesystem::exists(bin_ / "xdg-email.args"); }
    // The compose command's option values, in order ("--to" -> the addresses).
    std::vector<std::string> MailOption(const std::string& option) const;

    // The whole PDF as pdftotext -layout reads it, against a golden text under this folder.
    void ExpectGolden(const std::filesystem::path& pdf, const std::string& golden_name) const;

    kov::test::TempFolder drive_{"drive"};
    kov::test::TempFolder ini_{"ini"};
    kov::test::TempFolder printed_{"printed"};
    std::unique_ptr<kov::test::ScopedSuiteSettings> settings_;
    std::filesystem::path bin_ = ini_.path() / "bin";
    std::unique_ptr<kov::test::ScopedPathPrefix> path_;
    kov::HeadlessDisplay screen_;
    std::unique_ptr<kov::ScopedDisplay> use_screen_;
};

// Where a word starts on a PDF page, in points from the top left (pdftotext -bbox).
struct PdfWord {
    bool found = false;
    double x = 0, y = 0;
};
PdfWord word_box(const std::filesystem::path& pdf, const std::string& word, int page = 1);

// A 192 x 48 pixel PNG (2 x 0.5 inch at 96 dpi).
inline constexpr std::string_view WideLogoPng{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\xc0\x00\x00\x00\x30\x08\x02"
    "\x00\x00\x00\xc8\x2c\xe2\x49\x00\x00\x00\x71\x49\x44\x41\x54\x78\xda\xed\xd2\x31\x0d\x00\x00\x08\x04\xb1"
    "\x97\x82\x34\xa4\x21\x15\x07\x0c\xcc\x4d\xaa\xe0\x72\xa9\x1e\x78\x8b\x04\x18\x08\x03\x61\x20\x0c\x04\x06"
    "\xc2\x40\x18\x08\x03\x81\x81\x30\x10\x06\xc2\x40\x60\x20\x0c\x84\x81\x30\x10\x18\x08\x03\x61\x20\x0c\x84"
    "\x81\xc0\x40\x18\x08\x03\x61\x20\x30\x10\x06\xc2\x40\x18\x08\x0c\x84\x81\x30\x10\x06\x02\x03\x61\x20\x0c"
    "\x84\x81\x30\x10\x18\x08\x03\x61\x20\x0c\x04\x06\xc2\x40\x18\x08\x03\xc1\x65\x01\xd0\x96\x82\x59\xd2\x05"
    "\xa0\xce\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    170};

// pdftotext -layout of a whole PDF.
std::string pdf_layout_text(const std::filesystem::path& pdf);

} // namespace printing::test
