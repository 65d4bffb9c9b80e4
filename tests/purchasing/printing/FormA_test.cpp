// Form A of one purchase order: the PDF as a vendor reads it (golden text), paging, totals,
// copies by count and by label, the logo and the adjustments.
#include "common/ReportOutput.h"
#include "platform/global/Files.h"
#include "platform/global/Globals.h"
#include "purchasing/printing/PrintPOFormALaserReport.h"
#include "tests/purchasing/printing/PrintTestSupport.h"

#include <gmock/gmock.h>

namespace printing::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* PdfDone = "PDF File Created in DATA\\REPORTS\\PO Folder.";

class FormA : public PrintTest {};

TEST_F(FormA, PdfOfAnOrderShowsEveryBlockAsTheVendorReadsIt) {
    WriteCompany([] { POCO.LABEL = "FOB POINT"; });
    WriteOrder({{"Copy paper, letter, 20 lb, case of 10 reams", 250, 42500},
                {std::string(50, 'A') + std::string(50, 'B') + std::string(50, 'C'), 100, 1000},
                {"Toner cartridge", 300, 89990}});
    PrintVariables MOD = PdfRun();
    MOD.POMSG = "Please show our PO number on every invoice.";
    MOD.CopyLabel[0] = "ORIGINAL";
    screen_.expect_message(PdfDone).answer("&Ok");
    PrintPOFormALaserReport(MOD);

    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_TRUE(module::ReportPdfWritten);
    EXPECT_EQ(pdf_page_count(pdf_path()), 1);
    EXPECT_EQ(pdf_page_size(pdf_path()), "612 x 792");
    ExpectGolden(pdf_path(), "FormA.golden.txt");
}

} // namespace
} // namespace printing::test
