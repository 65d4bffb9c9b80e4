// The inquiry's copies of the forms as they come out (golden texts, pdfinfo): form A and its mask
// in the inquiry's own layout, form B with its lines in stored order; the inquiry's paging (25
// bands on a page) and the "PDF Done" note left out when the range run mails the PDF.
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "purchasing/inquiry/InquiryPrintProcedures.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "tests/purchasing/printing/PrintTestSupport.h"

#include <gmock/gmock.h>

namespace printing::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class InquiryForms : public PrintTest {
protected:
    // inquiry::MOD is a global, so it is reset on entry and exit and no test sees inquiry state
    // left by another.
    InquiryForms() { inquiry::MOD = inquiry::ModuleVariables(); }
    ~InquiryForms() override { inquiry::MOD = inquiry::ModuleVariables(); }

    static std::vector<TestLine> Sample() {
        // The second description runs past 100 characters, so its tail prints as a further
        // description part.
        return {{"Copy paper, letter, 20 lb, case of 10 reams", 250, 42500},
                {std::string(50, 'A') + std::string(50, 'B') + "third part of the description", 100, 1000},
                {"Toner cartridge", 300, 89990}};
    }
    // Stores line 1 again as line 9: it stays first in stored order, last by line number.
    static void RenumberFirstLine() {
        ACCESS.PO04PODetail.OPEN();
        POD.Location = "MAIN";
        POD.PONumber = "00001001";
        POD.LINE = 1;
        ASSERT_EQ(ACCESS.PO04PODetail.TRYFETCH(PO04PODetailRecord::PKLOCPOLINE), 0);
        POD.LINE = 9;
        ASSERT_EQ(ACCESS.PO04PODetail.UPDATE(), 0);
        ACCESS.PO04PODetail.CLOSE();
    }
    // The inquiry's print module, whose form_a, form_b and mask_a entries the tests call directly.
    const PrintModule& inquiry_forms() const { return inquiry::inquiry_printing(); }
};

TEST_F(InquiryForms, FormAInTheInquiryLayoutPrintsTheLinesByNumber) {
    WriteCompany([] { POCO.Address2 = "Building C"; });
    WriteOrder(Sample(), "W");
    // Form A in the inquiry layout sorts by line number, so the renumbered first line prints last.
    RenumberFirstLine();
    PrintVariables MOD = PdfRun();
    MOD.POMSG = "Call before delivery";
    screen_.expect_message("PDF File Created in DATA\\REPORTS\\PO Folder.").answer(1);
    inquiry_forms().form_a(MOD);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_EQ(pdf_page_count(pdf_path()), 1);
    EXPECT_EQ(pdf_page_size(pdf_path()), "612 x 792");
    ExpectGolden(pdf_path(), "InquiryFormA.golden.txt");
}

TEST_F(InquiryForms, FormBPrintsTheLinesInStoredOrder) {
    WriteCompany([] {
        POCO.FormType = "B";
        POCO.Address2 = "Building C";
    });
    WriteOrder(Sample(), "W");
    // Form B keeps stored order, so the record renumbered to 9 still prints first.
    RenumberFirstLine();
    PrintVariables MOD = PdfRun();
    MOD.PDF = "N";
    MOD.POMSG = "Call before delivery";
    inquiry_forms().form_b(MOD);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_EQ(pdf_page_count(printed_path()), 1);
    EXPECT_EQ(pdf_page_size(printed_path()), "612 x 792");
    ExpectGolden(printed_path(), "InquiryFormB.golden.txt");
}

TEST_F(InquiryForms, MaskPrintsWhenNotPreviewed) {
    WriteCompany();
    PrintVariables MOD = PdfRun();
    MOD.PDF = "N";
    MOD.Preview = 0;
    inquiry_forms().mask_a(MOD);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(pdf_page_count(printed_path()), 1);
    EXPECT_EQ(pdf_page_size(printed_path()), "612 x 792");
    ExpectGolden(printed_path(), "InquiryFormAMask.golden.txt");
}

TEST_F(InquiryForms, TwentyFiveBandsToAPageOnBothForms) {
    // 30 single lines: 25 on page 1. A line with a description band of its own after 23 bands
    // starts page 2.
    for (const char* type : {"A", "B"}) {
        SCOPED_TRACE(type);
        WriteCompany([&] { POCO.FormType = type; });
        std::vector<TestLine> lines = Lines(30);
        WriteOrder(lines);
        std::filesystem::remove(printed_path());
        PrintVariables MOD = PdfRun();
        MOD.PDF = "N";
        // print_by_form_type picks form A or B from POCO.FormType, which this loop sets.
        print_by_form_type(MOD, inquiry_forms());
        ASSERT_EQ(pdf_page_count(printed_path()), 2);
        EXPECT_THAT(pdf_text(printed_path(), 1), HasSubstr("case 25"));
        EXPECT_THAT(pdf_text(printed_path(), 1), Not(HasSubstr("case 26")));

        lines = Lines(24);
        lines[23].description = "Copy paper, case 24" + std::string(40, ' ') + "second part";
        WriteOrder(lines);
        std::filesystem::remove(printed_path());
        print_by_form_type(MOD, inquiry_forms());
        ASSERT_EQ(pdf_page_count(printed_path()), 2);
        EXPECT_THAT(pdf_text(printed_path(), 1), HasSubstr("case 23"));
        EXPECT_THAT(pdf_text(printed_path(), 2), HasSubstr("case 24"));
    }
}

TEST_F(InquiryForms, NoPdfDoneNoteWhenTheRangeRunMailsThePdf) {
    WriteCompany();
    WriteOrder(Lines(2));
    // "email" in lower case also suppresses the note, so the action is matched without regard to
    // case.
    const std::vector<std::pair<const char*, bool>> cases{
        {"REPRINT", true}, {"EMAIL", false}, {"email", false}};
    for (const auto& [action, note] : cases) {
        SCOPED_TRACE(action);
        // Assigns only the PrintVariables part of inquiry::MOD, so its inquiry fields keep their
        // reset values until ACTIONTOTAKE is set.
        static_cast<PrintVariables&>(inquiry::MOD) = PdfRun();
        inquiry::MOD.ACTIONTOTAKE = action;
        // The note is expected only for REPRINT; the mailing actions register no answer, and the
        // failures list must stay empty.
        if (note) screen_.expect_message("PDF File Created in DATA\\REPORTS\\PO Folder.").answer(1);
        inquiry::PrintPOFormALaserReportFromInquiry();
        EXPECT_THAT(screen_.failures(), IsEmpty());
        EXPECT_TRUE(std::filesystem::exists(pdf_path()));
        // The PDF is written in every case and removed, so the next case cannot pass on an old
        // file.
        std::filesystem::remove(pdf_path());
    }
}

} // namespace
} // namespace printing::test
