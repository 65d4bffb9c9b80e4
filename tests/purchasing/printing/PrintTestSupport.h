// A small data folder for the purchase-order form tests: one company, two vendors (one with an
// alternate address), one purchase order with a few lines; the INI folder, the printer's PDF
// file and a headless screen. Golden pdftotext texts live beside the tests.
#pragma once

#include "platform/display/headless/HeadlessDisplay.h"
#include "purchasing/printing/PrintVariables.h"
#include "tests/support/PdfTestSupport.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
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
    // The whole PDF as pdftotext -layout reads it, against a golden text under this folder.
    void ExpectGolden(const std::filesystem::path& pdf, const std::string& golden_name) const;

    kov::test::TempFolder drive_{"drive"};
    kov::test::TempFolder ini_{"ini"};
    kov::test::TempFolder printed_{"printed"};
    std::unique_ptr<kov::test::ScopedSuiteSettings> settings_;
    kov::HeadlessDisplay screen_;
    std::unique_ptr<kov::ScopedDisplay> use_screen_;
};

// pdftotext -layout of a whole PDF.
std::string pdf_layout_text(const std::filesystem::path& pdf);

} // namespace printing::test
