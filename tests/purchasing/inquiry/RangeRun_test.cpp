// The range window: its checks and their messages in order, the walks over vendor, PO-number
// and date ranges, the EMAIL run end to end through the mail client's sendmail path (one message
// per vendor with its own PDFs, a PO without lines left out, a void PO left out and named, a vendor
// without an address told, the PDFs removed, the log record), a REPRINT PDF run keeping its files,
// a PO gone before its report ran, and the day's PDF names running out in the middle of a run.
#include "common/ReportFileName.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "purchasing/inquiry/CriteriaForReprintOrEmailPORange.h"
#include "purchasing/inquiry/RangeWalk.h"
#include "tests/purchasing/inquiry/RangeFixture.h"
#include "tests/support/PdfTestSupport.h"

#include <gmock/gmock.h>

#include <memory>

using namespace kov;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace inquiry::test {
namespace {

// Gives the run tests a month of POs and helpers that read one control's state from a fresh window
// snapshot.
class RangeRunTest : public RangeTest {
protected:
    // Seven POs of three vendors in March and April 2024; a void and a closed one among them.
    void add_month() {
        // By date: 401 is 1 March, 402 is 11 March, 403 is 6 March, 404 is 21 March, 405 is 5
        // April, 406 is 31 March (void) and 407 is 16 March (closed).
        add_dated("00000401", "ACME", 0);
        add_dated("00000402", "ACME", 10);
        add_dated("00000403", "BOLTCO", 5);
        add_dated("00000404", "DELTA", 20);
        add_dated("00000405", "ACME", 35);
        add_dated("00000406", "BOLTCO", 30, "V");
        add_dated("00000407", "DELTA", 15, "C");
    }
    static std::string text(Window& w, const char* id) {
        return std::string(kov::clip(w.snapshot().find(id)->state.text));
    }
    static bool enabled(Window& w, const char* id) { return w.snapshot().find(id)->enabled; }
    static bool visible(Window& w, const char* id) { return w.snapshot().find(id)->visible; }
};

TEST_F(RangeRunTest, WalksVisitTheRangesPosInKeyOrder) {
    add_month();
    const auto d = [](int day) { return kov::date_of(3, day, 2024); };
    struct Case {
        const char* what;
        PORange range;
        std::vector<std::string> visited;
    };
    const auto range = [](const char* v1, const char* v2, const char* p1, const char* p2, std::int32_t d1,
                          std::int32_t d2) {
        PORange r;
        r.VENDORFROM = v1, r.VENDORTO = v2, r.POFROM = p1, r.POTO = p2, r.PODATEFROM = d1, r.PODATETO = d2;
        return r;
    };
    // "vendor range" covers 401, 402 and 405, then 403 and 406: vendor order, then PO order, with
    // void 406 kept. The March dates run newest first (31, 21, 16, 11, 6, 1), and 405 drops out on
    // 5 April. "vendor with date" (5–20 March) keeps 402 (11th), 403 (6th) and 407 (16th). Adding
    // the PO range 402–404 removes 407.
    const std::vector<Case> cases{
        {"vendor-from alone", range("ACME", "ACME", "", "", 0, 0), {"401", "402", "405"}},
        {"vendor range", range("ACME", "BOLTCO", "", "", 0, 0), {"401", "402", "405", "403", "406"}},
        {"PO range", range("", "", "00000402", "00000404", 0, 0), {"402", "403", "404"}},
        {"date range, newest first",
         range("", "", "", "", d(1), d(31)),
         {"406", "404", "407", "402", "403", "401"}},
        {"vendor with date", range("ACME", "DELTA", "", "", d(5), d(20)), {"402", "403", "407"}},
        {"vendor with PO and date",
         range("ACME", "DELTA", "00000402", "00000404", d(5), d(20)),
         {"402", "403"}},
        {"reversed", range("DELTA", "ACME", "", "", 0, 0), {}},
    };
    // The same month is walked once per case, because the walk only reads and never changes the
    // POs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> visited;
        EXPECT_TRUE(WalkPORange(c.range, [&] {
            // substr(5) keeps the last three digits of the eight-digit number, so 00000401 is
            // recorded as 401.
            visited.push_back(POH.PONUMBER.clip().substr(5));
            // What a report does to the file: the walk must go on where it was.
            ACCESS.PO03POHEADER.SET(POH.PKLOCPONUM);
            ACCESS.PO03POHEADER.TRYNEXT();
            return true;
        }));
        EXPECT_EQ(visited, c.visited);
    }
}

// One window session in which each check fires in turn. The expectations below list the messages
// in the order the clicks raise them.
TEST_F(RangeRunTest, ChecksAndTheirMessagesInOrder) {
    add_month();
    // An SMTP record with a server but no password, under the code typed later, so that choosing
    // it raises the password message. The file is closed again right away.
    ASSERT_EQ(ACCESS.SMTPSETTINGS.OPEN(), 0);
    SMTP = SMTPSETTINGSRecord{};
    SMTP.Code = "NOPW";
    SMTP.Server = "smtp.kestrel.example";
    ASSERT_EQ(ACCESS.SMTPSETTINGS.INSERT(), 0);
    ACCESS.SMTPSETTINGS.CLOSE(); // the next test opens its own company's file
    std::vector<std::string> lines;
    bool print_on = false, preview_on = false, pdf_shown = false, align_shown = false;
    bool print_off = true, preview_off = true;
    std::string vendor_to;
    // The first Print has no range, so it gets the range message. Choosing EMAIL disables Print
    // and Preview. PDF is then clicked three times: with SMTP checked and no code, with a code
    // whose record lacks a password, and with SMTP off, which opens the confirmation. Finally
    // REPRINT with vendor BOLTCO and POs 401–402, which are both another vendor's, gives "Nothing"
    // for Print, Preview and PDF.
    screen.on("CriteriaForReprintOrEmailPORange")
        .inspect([&](Window& w) {
            print_on = enabled(w, "?Print");
            preview_on = enabled(w, "?Preview");
            pdf_shown = visible(w, "?PDF");
            align_shown = visible(w, "?Align");
        })
        .click("?Print")
        .pick_row("?MOD:ACTIONTOTAKE", 2)
        .inspect([&](Window& w) {
            print_off = !enabled(w, "?Print");
            preview_off = !enabled(w, "?Preview");
        })
        .type("?MOD:VENDORFROM", "ACME")
        .click("?GLO:USESMTP")
        .click("?PDF")
        .inspect([&](Window&) { vendor_to = MOD.VENDORTO.clip(); })
        .type("?GLO:SMTPCODE", "NOPW")
        .click("?PDF")
        .click("?GLO:USESMTP")
        .type("?MOD:PODATEFROM", "03/01/24")
        .click("?PDF")
        .pick_row("?MOD:ACTIONTOTAKE", 1)
        .type("?MOD:VENDORFROM", "BOLTCO")
        .type("?MOD:VENDORTO", "BOLTCO")
        .type("?MOD:PODATEFROM", "")
        .type("?MOD:PODATETO", "")
        .type("?MOD:POFROM", "00000401")
        .type("?MOD:POTO", "00000402")
        .click("?Print")
        .click("?Preview")
        .click("?PDF")
        .click("?Cancel");
    screen.expect_message("You must select Vendor, Date or PO Number range.").answer(1);
    screen.expect_message("Please Select Your SMTP Settings.").answer(1);
    screen.expect_message("Your SMTP settings require a user password.").answer(1);
    // The inspected lines show the empty last vendor and last date both filled from their first
    // values.
    screen.on("EmailPurOrderConfirmationsWindow")
        .inspect([&](Window& w) {
            for (const char* id :
                 {"?LOC:MESSAGELINE1", "?LOC:MESSAGELINE2", "?LOC:MESSAGELINE3", "?LOC:MESSAGELINE4"})
                lines.push_back(text(w, id));
        })
        .click("?Cancel");
    screen.expect_message("Emailing Canceled.").answer(1);
    screen.expect_message("Nothing to Print").answer(1);
    screen.expect_message("Nothing to Preview").answer(1);
    screen.expect_message("Nothing to PDF").answer(1);
    CriteriaForReprintOrEmailPORange();
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    EXPECT_TRUE(print_on && preview_on && pdf_shown && align_shown);
    EXPECT_TRUE(print_off && preview_off) << "EMAIL runs only as PDF";
    EXPECT_EQ(vendor_to, "ACME") << "an empty last value takes the first";
    EXPECT_THAT(lines, ElementsAre("MAPI. (Use MAPI if you have not setup SMTP.)", "None.",
                                   "ACME through ACME", "03/01/24 through 03/01/24"));
    // Nothing ran, so no PDF was kept and no log record was written.
    EXPECT_THAT(pdfs(), IsEmpty());
    EXPECT_EQ(ACCESS.KOVUSERACTIONS.RECORDS(), 0);
}

// Among the form types A, B, blank and L, only B hides PDF and Align, while Preview shows for
// every type.
TEST_F(RangeRunTest, EveryFormTypeButBPrintsFormAWithPdfAndAlign) {
    for (const char* type : {"A", "B", "", "L"}) {
        SCOPED_TRACE(std::string("form type '") + type + "'");
        // The company record is rewritten before each session so that the window reads the new
        // form type.
        ACCESS.PO01POCompany.TRYFETCHFIRST();
        POCO.FormType = type;
        ASSERT_EQ(ACCESS.PO01POCompany.UPDATE(), 0);
        bool pdf = false, align = false, preview = false;
        screen.on("CriteriaForReprintOrEmailPORange")
            .inspect([&](Window& w) {
                pdf = visible(w, "?PDF");
                align = visible(w, "?Align");
                preview = visible(w, "?Preview");
            })
            .click("?Cancel");
        CriteriaForReprintOrEmailPORange();
        const bool form_a = std::string(type) != "B";
        EXPECT_EQ(pdf, form_a);
        EXPECT_EQ(align, form_a);
        EXPECT_TRUE(preview);
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

TEST_F(RangeRunTest, AlignOpensTheAdjustmentWindowWithoutAPoAndClosesTheWindow) {
    add_dated("00000451", "ACME", 1);
    // Both start at true, so a false result can only come from the inspection.
    bool invoice_on = true, help_shown = true;
    screen.on("CriteriaForReprintOrEmailPORange")
        .type("?MOD:POFROM", "00000451")
        .click("?Print")
        .click("?Align");
    screen.on("CriteriaForPOLaserAdjustmentsFromInq")
        .inspect([&](Window& w) {
            invoice_on = enabled(w, "?PrtInvoice");
            help_shown = visible(w, "?Help");
        })
        .click("?Cancel");
    CriteriaForReprintOrEmailPORange();
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    EXPECT_FALSE(invoice_on) << "the range window names no PO, even after printing one";
    EXPECT_FALSE(help_shown);
    // After Align the range window returns RequestCompleted.
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
}

TEST_F(RangeRunTest, EmailSendsEachVendorItsOwnPdfsThenRemovesThemAndLogsTheRun) {
    // Sets up a user whose password matches the global one. The global is blanked after the run so
    // it does not reach later tests.
    ACCESS.KOVUSERS.CLEAR();
    KUSERS.UserID = "BUYER";
    KUSERS.Password = "pw";
    ASSERT_EQ(ACCESS.KOVUSERS.INSERT(), 0);
    GLO.SECUSERPASSWORD = "pw";
    // Vendors ACME through DELTA. 501 has two lines. 502 is closed yet still mailed. 503 has no
    // lines, so "Nothing to Print.". 504's vendor has no address. 505 and 507 are void and listed
    // together. 506 is mailed.
    add_dated("00000501", "ACME", 1, "O", {"BOLT:2:0", "NUT:1:0"});
    add_dated("00000502", "ACME", 2, "C");
    add_dated("00000503", "ACME", 3, "O", {}); // no lines: nothing printed, nothing attached
    add_dated("00000504", "BOLTCO", 4);        // a vendor without an e-mail address
    add_dated("00000505", "DELTA", 5, "V");    // void: never mailed
    add_dated("00000506", "DELTA", 6);
    add_dated("00000507", "DELTA", 7, "V");
    std::vector<std::string> written_before_mail;
    screen.on("CriteriaForReprintOrEmailPORange")
        .pick_row("?MOD:ACTIONTOTAKE", 2)
        .type("?MOD:VENDORFROM", "ACME")
        .type("?MOD:VENDORTO", "DELTA")
        .click("?PDF")
        .click("?Cancel");
    screen.on("EmailPurOrderConfirmationsWindow").click("?OK");
    screen.expect_message("Nothing to Print.").answer(1);
    screen.expect_message("These purchase orders are void and were not emailed:|00000505, 00000507.")
        .answer(1);
    screen.expect_message("Email address not found for BOLTCO").answer(1);
    screen.expect_message("Emailing Complete").answer(1);
    CriteriaForReprintOrEmailPORange();
    GLO.SECUSERPASSWORD = "";
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());

    const auto mail = sent_mail();
    // Two messages: the vendor without an address gets none, and the void POs add none.
    ASSERT_EQ(mail.size(), 2u);
    // Each message: recipient, subject, text, then the PO each attached PDF shows.
    std::vector<std::string> seen;
    int n = 0;
    for (const kov::test::ParsedMail& m : mail) {
        std::string line =
            m.header("To") + " " + m.header("Subject") + " [" + std::string(kov::clip(m.body)) + "]";
        // Each attachment is written out and searched for the PO numbers, so every PDF is tied to
        // the PO it prints. n keeps counting across messages so the file names do not clash.
        for (const auto& a : m.attachments) {
            const auto file = mail_.path() / ("attached" + std::to_string(++n) + ".pdf");
            kov::test::write_file(file, a.data);
            const std::string text = kov::test::pdf_text(file);
            for (const char* po : {"00000501", "00000502", "00000503", "00000504", "00000505", "00000506"})
                if (text.find(po) != std::string::npos) line += std::string(" ") + po;
            line += ":" + a.content_type;
        }
        seen.push_back(line);
    }
    EXPECT_THAT(
        seen,
        ElementsAre("orders@acme.test Purchase Order [This is the message body.] "
                    "00000501:application/pdf 00000502:application/pdf",
                    "buy@delta.test Purchase Order [This is the message body.] 00000506:application/pdf"));
    EXPECT_THAT(pdfs(), IsEmpty()) << "the PDFs of the run are removed, mailed or not";
    // One log record for the whole run, holding the vendor range. EmailsSent counts messages, not
    // POs.
    ASSERT_EQ(ACCESS.KOVUSERACTIONS.RECORDS(), 1);
    ACCESS.KOVUSERACTIONS.SET();
    ASSERT_EQ(ACCESS.KOVUSERACTIONS.TRYNEXT(), 0);
    EXPECT_EQ(KACTS.Action.clip(), "EMAIL PO");
    EXPECT_EQ(KACTS.Details.clip(), "VENDORS ACME THRU DELTA");
    EXPECT_EQ(MOD.EmailsSent, 2);
}

// An EMAIL run whose POs are all void has nothing to PDF: they are named, nothing is written.
TEST_F(RangeRunTest, EmailRunOfVoidPosOnlyHasNothingToPdf) {
    add_dated("00000511", "ACME", 1, "V");
    screen.on("CriteriaForReprintOrEmailPORange")
        .pick_row("?MOD:ACTIONTOTAKE", 2)
        .type("?MOD:POFROM", "00000511")
        .click("?PDF")
        .click("?Cancel");
    screen.on("EmailPurOrderConfirmationsWindow").click("?OK");
    screen.expect_message("These purchase orders are void and were not emailed:|00000511.").answer(1);
    screen.expect_message("Nothing to PDF").answer(1);
    CriteriaForReprintOrEmailPORange();
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    // The mail script never ran, so its mail folder was never created.
    EXPECT_FALSE(std::filesystem::exists(bin_ / "mail"));
    EXPECT_EQ(ACCESS.KOVUSERACTIONS.RECORDS(), 0);
}

// A PO read by the walk but gone when its report starts: its report does not run, so nothing of
// it is attached or left behind (the name reserved for it is given back), and it is named as not
// printed; the PO before it keeps its own PDF, and its vendor is still mailed.
TEST_F(RangeRunTest, PoGoneBeforeItsReportRanLeavesNoEmptyPdf) {
    const struct {
        const char* action;
        const char* first;
        const char* gone;
    } cases[] = {{"EMAIL", "00000701", "00000702"}, {"REPRINT", "00000711", "00000712"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const bool email = std::string(c.action) == "EMAIL";
        // Cleared per case so the REPRINT case counts only its own file.
        std::filesystem::remove_all(pdf_folder());
        add_dated(c.first, "ACME", 1);
        add_dated(c.gone, "DELTA", 2);
        // The report's own read of the second PO finds nothing, as if another station removed it.
        const std::string gone = c.gone;
        // (Armed once the walk reads: the window's own check of the typed PO finds it.)
        auto walking = std::make_shared<bool>(false);
        // The probe sees every operation, but it acts only on PO03POHEADER. Once armed, a Fetch
        // while the buffer holds the gone PO's number fails with record-not-found. walking is
        // shared so that every copy of the lambda sees the same flag.
        kov::set_fault_probe([gone, walking](std::string_view file, kov::FaultOperation op) {
            if (file != "PO03POHEADER") return;
            if (op == kov::FaultOperation::Next) *walking = true;
            if (*walking && op == kov::FaultOperation::Fetch && POH.PONUMBER == gone)
                kov::inject_fault(file, op, kov::ErrRecordNotFound);
        });
        // A display of its own per case keeps each case's expectations and failures apart from the
        // fixture's screen and from the other case.
        kov::HeadlessDisplay s;
        kov::ScopedDisplay use(s);
        auto steps = s.on("CriteriaForReprintOrEmailPORange");
        if (email) steps.pick_row("?MOD:ACTIONTOTAKE", 2);
        steps.type("?MOD:POFROM", c.first).type("?MOD:POTO", c.gone).click("?PDF").click("?Cancel");
        if (email)
            s.on("EmailPurOrderConfirmationsWindow").click("?OK");
        else
            s.expect_message("PDF File Created in REPORTS\\PO Folder.").answer(1);
        s.expect_message("Purchase Order " + gone +
                         " of location MAIN is not on file, so it cannot be printed.")
            .answer(1);
        if (email) s.expect_message("Emailing Complete").answer(1);
        CriteriaForReprintOrEmailPORange();
        // The probe is removed before the checks, so later reads of the file behave normally.
        kov::set_fault_probe({});
        EXPECT_TRUE(s.failures().empty()) << ::testing::PrintToString(s.failures());
        std::vector<std::string> files;
        // Empty files are listed and marked too, so a zero-length PDF left for the gone PO would
        // fail the check.
        if (std::filesystem::exists(pdf_folder()))
            for (const auto& e : std::filesystem::directory_iterator(pdf_folder()))
                files.push_back(e.path().filename().string() +
                                (std::filesystem::file_size(e.path()) ? "" : " (empty)"));
        // For EMAIL, every PDF is removed and one message goes to the first PO's vendor with a
        // non-empty PDF. For REPRINT, exactly one file remains, and it holds the first PO.
        if (email) {
            EXPECT_THAT(files, IsEmpty());
            const auto mail = sent_mail();
            ASSERT_EQ(mail.size(), 1u) << "nothing of DELTA's is sent";
            EXPECT_EQ(mail[0].header("To"), "orders@acme.test");
            ASSERT_EQ(mail[0].attachments.size(), 1u);
            EXPECT_GT(mail[0].attachments[0].data.size(), 0u);
        } else {
            ASSERT_EQ(files.size(), 1u) << ::testing::PrintToString(files);
            EXPECT_THAT(kov::test::pdf_text(pdf_folder() / files[0]), ::testing::HasSubstr(c.first));
        }
    }
}

// Printed with no printer but the print file, a range is one print run: the file holds every
// purchase order of it, not the last alone.
TEST_F(RangeRunTest, PrintingARangeIntoThePrintFileKeepsEveryOrder) {
    add_dated("00000701", "ACME", 1);
    add_dated("00000702", "DELTA", 2);
    screen.on("CriteriaForReprintOrEmailPORange")
        .type("?MOD:POFROM", "00000701")
        .type("?MOD:POTO", "00000702")
        .click("?Print")
        .click("?Cancel");
    CriteriaForReprintOrEmailPORange();
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    // Both numbers must be in the one print file. A run that restarted the file per PO would keep
    // only 00000702.
    const std::string text = kov::test::pdf_text(printed());
    EXPECT_THAT(text, ::testing::HasSubstr("00000701"));
    EXPECT_THAT(text, ::testing::HasSubstr("00000702"));
}

TEST_F(RangeRunTest, ReprintPdfKeepsItsFilesAndTheDaysNamesRunningOutEndTheRun) {
    add_dated("00000601", "ACME", 1);
    add_dated("00000602", "ACME", 2);
    add_dated("00000603", "DELTA", 3);
    // Between the two runs every name of the day but the last is taken.
    const auto take_all_but_one = [&](Window&) {
        module::ReportFileName names("CriteriaForReprintOrEmailPORange");
        names.GetTodayDateParts();
        const std::string day = names.date_parts().short_year.clip() + names.date_parts().month.clip() +
                                names.date_parts().day.clip();
        for (int n = 1; n <= 998; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, "PURCHASEORD%s%03d01.PDF", day.c_str(), n);
            if (!std::filesystem::exists(pdf_folder() / name)) kov::test::write_file(pdf_folder() / name, "");
        }
    };
    screen.on("CriteriaForReprintOrEmailPORange")
        .type("?MOD:POFROM", "00000601")
        .type("?MOD:POTO", "00000603")
        .click("?PDF")
        .inspect(take_all_but_one)
        .click("?PDF")
        .click("?Cancel");
    const std::string done = "PDF File Created in REPORTS\\PO Folder.";
    // Three messages come from the first run and one from the second run's first PO, which takes
    // 999. The second PO then finds no name, and the run ends there.
    for (int i = 0; i < 4; ++i)
        screen.expect_message(done).answer(1);
    screen.expect_message("You Have 999 reports with this name. Erase/Move some and try again.").answer(1);
    CriteriaForReprintOrEmailPORange();
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    const std::vector<std::string> written = pdfs();
    ASSERT_EQ(written.size(), 4u)
        << "three of the first run kept, one of the second before the names ran out";
    // The names sort by sequence, so the fourth is the 999 file. Characters 17 to 19 are the
    // sequence after the 11-letter prefix and the six date characters.
    EXPECT_EQ(written[3].substr(17, 3), "999");
    EXPECT_FALSE(std::filesystem::exists(bin_ / "mail")) << "REPRINT mails nothing";
    EXPECT_EQ(ACCESS.KOVUSERACTIONS.RECORDS(), 0);
}

} // namespace
} // namespace inquiry::test
