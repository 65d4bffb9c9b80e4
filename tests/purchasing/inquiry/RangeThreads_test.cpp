// Two windows of the inquiry at once: the range window mails its vendors on one thread while the
// inquiry's e-mail print window writes and mails a PO of another vendor on a second thread. The
// two share the module's variables, so each must mail the PDF it made to the address it was
// given: every message reaches its own vendor with its own purchase orders.
#include "platform/runtime/Threads.h"
#include "purchasing/inquiry/CriteriaForReprintOrEmailPORange.h"
#include "purchasing/inquiry/InquiryPrintProcedures.h"
#include "tests/purchasing/inquiry/RangeFixture.h"
#include "tests/support/PdfTestSupport.h"

#include <gmock/gmock.h>

using namespace kov;
using ::testing::ElementsAre;

namespace inquiry::test {
namespace {

class RangeThreadsTest : public RangeTest {
protected:
    // The POs a PDF shows.
    std::string pos_in(const std::filesystem::path& pdf) const {
        const std::string text = kov::test::pdf_text(pdf);
        std::string found;
        for (const char* po : {"00000901", "00000902", "00000903", "00000950"})
            if (text.find(po) != std::string::npos) found += std::string(found.empty() ? "" : " ") + po;
        return found;
    }
};

TEST_F(RangeThreadsTest, EachMessageReachesItsOwnVendorWithItsOwnPdfs) {
    // Both mail clients take their time, so the other thread gets in while a message goes out.
    kov::test::write_script(bin_ / "sendmail", std::string(KeepingSendmail) + "sleep 0.2\n");
    kov::test::write_script(bin_ / "xdg-email",
                            std::string(kov::test::capture_script).insert(10, "sleep 0.2\n"));
    add_dated("00000901", "ACME", 1);
    add_dated("00000902", "DELTA", 2);
    add_dated("00000903", "ACME", 3);
    add_dated("00000950", "BOLTCO", 4);
    screen.on("CriteriaForPrintingPOfromInquiryEmail")
        .click("?MOD:EMAILPDF")
        .type("?MOD:EMAILADDRESS", "bea@boltco.test")
        .click("?PDF");
    screen.on("CriteriaForReprintOrEmailPORange")
        .pick_row("?MOD:ACTIONTOTAKE", 2)
        .type("?MOD:POFROM", "00000901")
        .type("?MOD:POTO", "00000903")
        .click("?PDF")
        .click("?Cancel");
    screen.on("EmailPurOrderConfirmationsWindow").click("?OK");
    screen.expect_message("Emailing Complete").answer(1);

    START([] {
        MOD.LOCATION = "MAIN";
        MOD.POToPrint = "00000950";
        MOD.PrintPO = "N";
        CriteriaForPrintingPOfromInquiryEmail();
    });
    CriteriaForReprintOrEmailPORange();
    wait_for_started_threads();
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());

    std::vector<std::string> range_mail;
    int n = 0;
    for (const kov::test::ParsedMail& m : sent_mail()) {
        std::string line = m.header("To") + ":";
        for (const auto& a : m.attachments) {
            const auto file = mail_.path() / ("attached" + std::to_string(++n) + ".pdf");
            kov::test::write_file(file, a.data);
            line += " " + pos_in(file);
        }
        range_mail.push_back(line);
    }
    EXPECT_THAT(range_mail, ElementsAre("orders@acme.test: 00000901 00000903", "buy@delta.test: 00000902"));

    const auto args = kov::test::split_nul(kov::test::read_file(bin_ / "xdg-email.args"));
    std::string to, attached;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--to") to = args[i + 1];
        if (args[i] == "--attach") attached = pos_in(args[i + 1]);
    }
    EXPECT_EQ(to, "bea@boltco.test");
    EXPECT_EQ(attached, "00000950");
    EXPECT_EQ(MOD.PrintPO.clip(), "Y");
}

} // namespace
} // namespace inquiry::test
