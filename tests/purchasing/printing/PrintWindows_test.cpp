// The print windows run headless over a small data folder: what each button prints, where the
// PDF goes and when it is mailed, what a form-B company is offered, the adjustment window's
// settings file.
#include "common/ReportOutput.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Window.h"
#include "purchasing/entry/EntryPrintProcedures.h"
#include "purchasing/inquiry/InquiryPrintProcedures.h"
#include "purchasing/printing/CriteriaForPOLaserAdjustments.h"
#include "purchasing/printing/CriteriaForPrintingPO.h"
#include "purchasing/printing/CriteriaForPrintingPOEmail.h"
#include "purchasing/printing/FormAdjustments.h"
#include "tests/purchasing/printing/PrintTestSupport.h"

#include <gmock/gmock.h>

namespace printing::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The note expected after an unmailed PDF. It differs from WindowPdfDone only in the capital
// "Folder", so a test that expects one text fails on the other.
constexpr const char* PdfDone = "PDF File Created in DATA\\REPORTS\\PO Folder.";
// The form-B window words its own note with a small "folder".
constexpr const char* WindowPdfDone = "PDF File Created in DATA\\REPORTS\\PO folder.";

// Each test scripts a headless screen with on, type, click and inspect steps, then calls the
// window function, which plays those steps. The test then checks that the screen's failures() list
// is empty.
class PrintWindows : public PrintTest {
protected:
    // CaptureMail makes the mail hand-off write to the capture script, so MailHandedOver and
    // MailOption can read what would have been sent. The preview-PDF request counter is zeroed so
    // each test starts from no request.
    PrintWindows() {
        CaptureMail();
        module::PreviewPdfRequested = 0;
    }
    // The print variables as the PO form leaves them before it opens a print window.
    PrintVariables FromPoForm() const {
        // Only these four fields are set. PrintPO starts at "N", so a test sees whether its run
        // turned the PO into a printed one.
        PrintVariables v;
        v.LOCATION = "MAIN";
        v.POToPrint = "00001001";
        v.EMAILADDRESS = "orders@acme.example.com";
        v.PrintPO = "N";
        return v;
    }
    // The PDFs the windows named under the data folder's REPORTS\PO.
    std::vector<std::filesystem::path> NamedPdfs() const {
        std::vector<std::filesystem::path> found;
        // The printer's TEST.PDF lives in this same folder. Only names starting with PURCHASEORD
        // are counted, and a folder not yet created yields an empty list.
        const std::filesystem::path folder = data_path() / "REPORTS" / "PO";
        if (!std::filesystem::exists(folder)) return found;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().starts_with("PURCHASEORD")) found.push_back(e.path());
        return found;
    }
    // Which of these controls the window shows.
    static std::vector<std::string> Shown(kov::Window& w, std::vector<std::string> ids) {
        // The result keeps the order of ids as asked, not the window's order, so tests can compare
        // it with ElementsAre.
        std::vector<std::string> shown;
        for (const std::string& id : ids)
            if (w.visible(w.number(id))) shown.push_back(id);
        return shown;
    }
    // Most tests run the entry module. The inquiry tests fetch inquiry_printing themselves.
    const PrintModule& entry = entry::entry_printing();
};

TEST_F(PrintWindows, EmailOnPdfWritesThePdfAndHandsItToTheMailClientForTheVendor) {
    // Setting the copy labels lets the test check that the mailed PDF carries "ORIGINAL".
    WriteCompany([] {
        POCO.CopyLabel1 = "ORIGINAL";
        POCO.CopyLabel2 = "VENDOR COPY";
    });
    WriteOrder(Lines(3));
    PrintVariables MOD = FromPoForm();
    bool print_disabled = false, address_enabled = false;
    // The inspect step runs after Email on PDF is ticked and before PDF is clicked. It records
    // that ticking disables Print and enables the address field.
    screen_.on("CriteriaForPrintingPOEmail")
        .type("?MOD:POMSG", "Rush order, please")
        .click("?MOD:EMAILPDF")
        .inspect([&](kov::Window& w) {
            print_disabled = !w.enabled(w.number("?Print"));
            address_enabled = w.enabled(w.number("?MOD:EMAILADDRESS"));
        })
        .click("?PDF");
    CriteriaForPrintingPOEmail(MOD, entry);

    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_TRUE(print_disabled && address_enabled);
    // A mailed PDF raises no PDF Done note, unlike a plain PDF run.
    EXPECT_THAT(message_texts(), IsEmpty()) << "no PDF Done note when the PDF is mailed";
    const std::vector<std::filesystem::path> pdfs = NamedPdfs();
    ASSERT_EQ(pdfs.size(), 1u);
    // Only the prefix, a run of six digits and the ending are pinned. The six digits vary from run
    // to run.
    EXPECT_THAT(pdfs[0].filename().string(), ::testing::MatchesRegex("PURCHASEORD[0-9]{6}00101\\.PDF"));
    EXPECT_THAT(pdf_text(pdfs[0]), HasSubstr("Rush order, please"));
    EXPECT_THAT(pdf_text(pdfs[0]), HasSubstr("ORIGINAL"));
    EXPECT_THAT(MailOption("--to"), ElementsAre("orders@acme.example.com"));
    EXPECT_THAT(MailOption("--subject"), ElementsAre("Purchase Order"));
    EXPECT_THAT(MailOption("--body"), ElementsAre("Purchase Order Attached"));
    EXPECT_THAT(MailOption("--attach"), ElementsAre(pdfs[0].string()));
    // Writing and mailing a PDF counts as printing: PrintPO becomes "Y" and the response is 1.
    EXPECT_EQ(MOD.PrintPO, "Y");
    EXPECT_EQ(GLOBALRESPONSE, 1);
}

TEST_F(PrintWindows, EachButtonOfTheFormAWindowDoesItsOwnRun) {
    struct Case {
        const char* button;
        bool email;            // "Email on PDF" ticked first
        const char* previewer; // what the person does in the previewer ("" = no previewer)
        bool printed;          // pages reached the printer
        bool pdf;              // a PDF was named and written
        bool mailed;
        const char* print_po; // MOD:PrintPO afterwards
        int response;
    } cases[] = {
        {"?Print", false, "", true, false, false, "Y", 1},
        {"?PDF", false, "", false, true, false, "Y", 1},
        {"?Preview", false, "?Exit", false, false, false, "N", 1},
        {"?Preview", true, "?CreatePdf", false, true, true, "Y", 1},
        {"?Preview", false, "?Print", true, false, false, "Y", 1},
        {"?Cancel", true, "", false, false, false, "N", 2},
    };
    WriteCompany([] { POCO.CopyLabel1 = "ORIGINAL"; });
    WriteOrder(Lines(2));
    // The PDFs, the printer file and the mail record are removed before each case, so the
    // existence checks reflect only that case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.email ? " with mail" : "") + " " + c.previewer);
        for (const auto& f : NamedPdfs())
            std::filesystem::remove(f);
        std::filesystem::remove(printed_path());
        std::filesystem::remove(bin_ / "xdg-email.args");
        // A fresh screen for each case keeps steps left over from one case from being played in
        // the next.
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        auto steps = screen.on("CriteriaForPrintingPOEmail");
        if (c.email) steps.click("?MOD:EMAILPDF");
        steps.click(c.button);
        // The previewer is scripted only for routes that open it. After Create PDF, Exit is
        // clicked as well to close it.
        if (*c.previewer) {
            auto preview = screen.on("PRINTPREVIEW").click(c.previewer);
            if (std::string(c.previewer) == "?CreatePdf") preview.click("?Exit");
        }
        // Only a PDF that is not mailed raises the note, so only that route expects and answers
        // it.
        if (c.pdf && !c.mailed) screen.expect_message(PdfDone).answer(1);
        PrintVariables MOD = FromPoForm();
        CriteriaForPrintingPOEmail(MOD, entry);
        EXPECT_THAT(screen.failures(), IsEmpty());
        EXPECT_EQ(std::filesystem::exists(printed_path()), c.printed);
        // A preview left by Exit names no PDF, and any name it reserved is not left as a file.
        EXPECT_EQ(NamedPdfs().size(), c.pdf ? 1u : 0u) << "a name not written into is given back";
        EXPECT_EQ(MailHandedOver(), c.mailed);
        EXPECT_EQ(MOD.PrintPO.clip(), c.print_po);
        EXPECT_EQ(GLOBALRESPONSE, c.response);
        // No route may leave a preview-PDF request set.
        EXPECT_EQ(module::PreviewPdfRequested, 0);
        if (c.printed) {
            // The labels reach the printer through the preview route too.
            EXPECT_THAT(pdf_text(printed_path()), HasSubstr("ORIGINAL")) << "labels taken for preview too";
        }
    }
}

// The inquiry's windows mark a PO printed after their own Print and PDF only: pages printed or
// written from their previewer, or by the alignment window, leave the flag as it was.
TEST_F(PrintWindows, InquiryWindowsCountTheirOwnPrintAndPdfOnly) {
    WriteCompany();
    WriteOrder(Lines(1));
    const struct {
        const char* route;
        std::vector<const char*> window, previewer, adjustments;
        const char* print_po;
    } cases[] = {
        {"Print", {"?Print"}, {}, {}, "Y"},
        {"Preview, Print", {"?Preview"}, {"?Print"}, {}, "N"},
        {"Preview, Create PDF on Exit", {"?Preview"}, {"?CreatePdf", "?Exit"}, {}, "N"},
        {"Align, Prt Invoice", {"?Align"}, {}, {"?PrtInvoice"}, "N"},
    };
    // The same window is scripted along four routes. Only the window's own Print button should set
    // PrintPO to "Y".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        auto steps = screen.on("CriteriaForPrintingPOfromInquiryEmail");
        for (const char* b : c.window)
            steps.click(b);
        if (!c.previewer.empty()) {
            auto p = screen.on("PRINTPREVIEW");
            for (const char* b : c.previewer)
                p.click(b);
        }
        // Only the first adjustments button is clicked.
        if (!c.adjustments.empty()) screen.on("CriteriaForPOLaserAdjustmentsFromInq").click(c.adjustments[0]);
        // Only the two-click previewer route (Create PDF, then Exit) writes a PDF and so raises
        // the note.
        if (c.previewer.size() == 2) screen.expect_message(PdfDone).answer(1);
        PrintVariables MOD = FromPoForm();
        CriteriaForPrintingPOEmail(MOD, inquiry::inquiry_printing());
        EXPECT_THAT(screen.failures(), IsEmpty());
        EXPECT_EQ(MOD.PrintPO.clip(), c.print_po);
    }
}

TEST_F(PrintWindows, FormBCompanyIsOfferedPreviewPrintAndCancelOnly) {
    WriteCompany([] { POCO.FormType = "B"; });
    WriteOrder(Lines(2));
    std::vector<std::string> shown;
    // The inspect step runs before Print is clicked, so it sees the buttons as the window first
    // shows them.
    screen_.on("CriteriaForPrintingPOEmail")
        .inspect([&](kov::Window& w) {
            shown = Shown(
                w, {"?Preview", "?Print", "?PDF", "?Align", "?Cancel", "?MOD:EMAILPDF", "?MOD:EMAILADDRESS"});
        })
        .click("?Print");
    PrintVariables MOD = FromPoForm();
    CriteriaForPrintingPOEmail(MOD, entry);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    // On form B, PDF, Align, the mail box and the address field are all hidden.
    EXPECT_THAT(shown, ElementsAre("?Preview", "?Print", "?Cancel"));
    // "PURCHASE AMT" in the printed text is what marks the pages as form B.
    EXPECT_THAT(pdf_text(printed_path()), HasSubstr("PURCHASE AMT")) << "printed on form B";
    EXPECT_EQ(MOD.PrintPO, "Y");
}

TEST_F(PrintWindows, AlignRunsTheAdjustmentWindowAndClosesWithoutPrintingItself) {
    WriteCompany();
    WriteOrder(Lines(1));
    screen_.on("CriteriaForPrintingPOEmail").click("?Align");
    // The adjustment window takes COLLEFT 3 and prints the PO through Prt Invoice. The form window
    // then closes without a print of its own.
    screen_.on("CriteriaForPOLaserAdjustments").type("?MOD:COLLEFT", "3").click("?PrtInvoice");
    PrintVariables MOD = FromPoForm();
    CriteriaForPrintingPOEmail(MOD, entry);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    // The caller's variables keep zero. The typed offset lives only in the settings file.
    EXPECT_EQ(MOD.COLLEFT, 0);
    EXPECT_EQ(MOD.LINEUP, 0);
    EXPECT_EQ(read_form_adjustments().COLLEFT, 3) << "kept in the settings file";
    EXPECT_TRUE(std::filesystem::exists(printed_path())) << "Prt Invoice printed the PO";
    EXPECT_EQ(MOD.PrintPO, "Y") << "a PO on paper is a printed PO, whichever window printed it";
}

TEST_F(PrintWindows, FormBWindowShowsTheButtonsOfTheFormType) {
    struct Case {
        const char* type;
        std::vector<std::string> shown;
    } cases[] = {
        {"B", {"?Preview", "?Print", "?Cancel", "?MaskHint"}},
        {"A", {"?Print", "?PDF", "?Align", "?Cancel"}},
        {" ", {"?Print", "?PDF", "?Align", "?Cancel"}}, // any type but B prints form A
    };
    // The company is rewritten for each case, so each window opening reads that case's form type.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        WriteCompany([&] { POCO.FormType = c.type; });
        std::vector<std::string> shown;
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        screen.on("CriteriaForPrintingPO")
            .inspect([&](kov::Window& w) {
                shown = Shown(w, {"?Preview", "?Print", "?PDF", "?Align", "?Cancel", "?MaskHint"});
            })
            .click("?Cancel");
        PrintVariables MOD = FromPoForm();
        CriteriaForPrintingPO(MOD, entry);
        EXPECT_EQ(shown, c.shown);
        // Cancel leaves a response of 2 whatever the form type.
        EXPECT_EQ(GLOBALRESPONSE, 2);
    }
}

TEST_F(PrintWindows, FormBWindowPreviewsFormBAndWritesFormAPdfsWithOneNote) {
    WriteCompany([] {
        POCO.FormType = "B";
        POCO.DefaultPOMessage = "Deliver to the back door";
    });
    WriteOrder(Lines(2));
    std::string previewed;
    // The typed message must survive a preview-only run; the check follows the call.
    screen_.on("CriteriaForPrintingPO").type("?MOD:POMSG", "typed").click("?Preview");
    screen_.on("PRINTPREVIEW").inspect([&](kov::Window& w) { previewed = w.caption(); }).click("?Exit");
    PrintVariables MOD = FromPoForm();
    // The window must reset EMAILPDF, since it never mails.
    MOD.EMAILPDF = "Y"; // left by another window: this one sets it to "N"
    CriteriaForPrintingPO(MOD, entry);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_EQ(MOD.POMSG, "typed");
    EXPECT_EQ(MOD.EMAILPDF, "N");
    EXPECT_EQ(MOD.PrintPO, "N") << "a preview prints nothing";

    // The next opening: the company's default message replaces what was typed.
    WriteCompany([] { POCO.DefaultPOMessage = "Deliver to the back door"; });
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use(screen);
    screen.on("CriteriaForPrintingPO").click("?PDF");
    // This window's note has a lowercase "folder", unlike PdfDone.
    screen.expect_message(WindowPdfDone).answer(1);
    CriteriaForPrintingPO(MOD, entry);
    EXPECT_THAT(screen.failures(), IsEmpty());
    EXPECT_EQ(screen.messages().size(), 1u) << "one note for one PDF";
    ASSERT_EQ(NamedPdfs().size(), 1u);
    EXPECT_THAT(pdf_text(NamedPdfs()[0]), HasSubstr("Deliver to the back door"));
    EXPECT_EQ(MOD.PrintPO, "Y");
    EXPECT_FALSE(MailHandedOver());

    // A PO gone meanwhile writes nothing: no note, nothing counts as printed.
    MOD.POToPrint = "00000999";
    MOD.PrintPO = "N";
    kov::HeadlessDisplay gone;
    kov::ScopedDisplay use_gone(gone);
    gone.on("CriteriaForPrintingPO").click("?PDF");
    // The not-on-file message is the only note expected; no PDF Done follows it.
    gone.expect_message("Purchase Order 00000999 of location MAIN is not on file, so it cannot be printed.")
        .answer(1);
    CriteriaForPrintingPO(MOD, entry);
    EXPECT_THAT(gone.failures(), IsEmpty());
    EXPECT_EQ(gone.messages().size(), 1u) << "no PDF Done note for a PDF not written";
    EXPECT_EQ(MOD.PrintPO, "N");
}

// A PO deleted or purged by another station after the list was read: the report never starts,
// and the name the window reserved for its PDF is not left behind as an empty file.
TEST_F(PrintWindows, APdfNameWhoseReportNeverStartedIsReleased) {
    WriteCompany();
    WriteOrder(Lines(1));
    const PrintModule& inquiry = inquiry::inquiry_printing();
    using Window = void (*)(PrintVariables&, const PrintModule&);
    const struct {
        const char* route;
        const char* form_type;
        const char* window;
        Window run;
        const PrintModule* module;
        std::vector<const char*> buttons;
    } cases[] = {
        {"entry, form A, PDF",
         "A",
         "CriteriaForPrintingPOEmail",
         &CriteriaForPrintingPOEmail,
         &entry,
         {"?PDF"}},
        {"entry, form A, PDF mailed",
         "A",
         "CriteriaForPrintingPOEmail",
         &CriteriaForPrintingPOEmail,
         &entry,
         {"?MOD:EMAILPDF", "?PDF"}},
        {"entry, form A, Preview",
         "A",
         "CriteriaForPrintingPOEmail",
         &CriteriaForPrintingPOEmail,
         &entry,
         {"?Preview"}},
        {"entry, message window, PDF",
         "A",
         "CriteriaForPrintingPO",
         &CriteriaForPrintingPO,
         &entry,
         {"?PDF"}},
        {"inquiry, form A, PDF",
         "A",
         "CriteriaForPrintingPOfromInquiryEmail",
         &CriteriaForPrintingPOEmail,
         &inquiry,
         {"?PDF"}},
        {"inquiry, form A, Preview",
         "A",
         "CriteriaForPrintingPOfromInquiryEmail",
         &CriteriaForPrintingPOEmail,
         &inquiry,
         {"?Preview"}},
        {"inquiry, message window, PDF",
         "A",
         "CriteriaForPrintingPOfromInquiry",
         &CriteriaForPrintingPO,
         &inquiry,
         {"?PDF"}},
    };
    // Each route asks for a PO that was never written. The run must stop with the not-on-file
    // message, name no PDF, leave PrintPO at "N" and mail nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        // Every case uses form A, which keeps the PDF button visible in both window kinds.
        WriteCompany([&] { POCO.FormType = c.form_type; });
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        auto steps = screen.on(c.window);
        for (const char* b : c.buttons)
            steps.click(b);
        // Every route, including Preview, ends on the same not-on-file message.
        screen
            .expect_message(
                "Purchase Order 00000999 of location MAIN is not on file, so it cannot be printed.")
            .answer(1);
        PrintVariables MOD = FromPoForm();
        MOD.POToPrint = "00000999";
        c.run(MOD, *c.module);
        EXPECT_THAT(screen.failures(), IsEmpty());
        // A name reserved before the report failed to start must not remain as an empty file.
        EXPECT_THAT(NamedPdfs(), IsEmpty());
        EXPECT_EQ(MOD.PrintPO, "N");
        EXPECT_FALSE(MailHandedOver());
    }
}

TEST_F(PrintWindows, AdjustmentWindowReadsAndSavesTheSettingsFileAsUnsignedNumbers) {
    WriteCompany();
    WriteOrder(Lines(1));
    // The folder is created first so that writing the settings file can succeed.
    kov::IniFile file = kov::IniFile::named(form_adjustments_file());
    std::filesystem::create_directories(file.path().parent_path());
    // LEFT holds -2 in its stored form: stored_adjustment(-2) gives "65534". UP is 2.
    file.write("POPO", {{"LEFT", "65534"}, {"UP", "2"}});
    std::string left_shown, up_shown;
    // 150 is refused with the range message. -3 is then accepted, the mask is printed into a
    // previewer that is exited, and Prt Invoice prints the PO.
    screen_.on("CriteriaForPOLaserAdjustments")
        .inspect([&](kov::Window& w) {
            left_shown = w.screen_text(w.number("?MOD:COLLEFT"));
            up_shown = w.screen_text(w.number("?MOD:LINEUP"));
        })
        .type("?MOD:COLLEFT", "150")
        .click("?PrintMask") // refused: out of range
        .type("?MOD:COLLEFT", "-3")
        .click("?PrintMask")
        .click("?PrtInvoice");
    screen_.expect_message("Enter a number from -99 to 99.").answer(1);
    screen_.on("PRINTPREVIEW").click("?Exit");
    PrintVariables MOD = FromPoForm();
    CriteriaForPOLaserAdjustments(MOD, entry);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    EXPECT_THAT(left_shown, HasSubstr("-2"));
    EXPECT_THAT(up_shown, HasSubstr("2"));
    // -3 is saved in stored form: 65536 - 3 = 65533, matching 65534 for -2.
    EXPECT_EQ(file.read("POPO", "LEFT", ""), "65533");
    EXPECT_EQ(file.read("POPO", "UP", ""), "2");
    EXPECT_TRUE(std::filesystem::exists(printed_path()));
}

TEST_F(PrintWindows, AdjustmentWindowWithoutAPoOffersTheMaskOnly) {
    WriteCompany();
    // Starting at true means the test fails if the inspect step never runs.
    bool prt_invoice = true;
    screen_.on("CriteriaForPOLaserAdjustments")
        .inspect([&](kov::Window& w) { prt_invoice = w.enabled(w.number("?PrtInvoice")); })
        .type("?MOD:LINEUP", "4")
        .click("?Cancel");
    // A default MOD has no PO, so Prt Invoice is disabled and only the mask can be printed.
    PrintVariables MOD; // the generation window's Align: no PO
    CriteriaForPOLaserAdjustments(MOD, entry);
    EXPECT_FALSE(prt_invoice);
    EXPECT_EQ(read_form_adjustments().LINEUP, 0) << "Cancel writes nothing";
    // Conversion works both ways: -2 is stored as "65534" and read back as -2. Spaces around a
    // number are ignored, and text that is not a number reads as 0.
    EXPECT_EQ(stored_adjustment(-2), "65534");
    EXPECT_EQ(adjustment_from_stored("65534"), -2);
    EXPECT_EQ(adjustment_from_stored(" 7 "), 7);
    EXPECT_EQ(adjustment_from_stored("x"), 0);
}

} // namespace
} // namespace printing::test
