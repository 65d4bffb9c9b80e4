// The range run over SMTP: the password the window copies from a settings record follows the
// settings code (a typed one stays), and the EMAIL run delivers one message per vendor to a real
// SMTP server on 127.0.0.1 with the password of the settings it was saved for.
#include "purchasing/inquiry/CriteriaForReprintOrEmailPORange.h"
#include "purchasing/inquiry/SmtpPassword.h"
#include "tests/purchasing/inquiry/RangeFixture.h"
#include "tests/support/SmtpTestServer.h"

#include <gmock/gmock.h>

using namespace kov;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace inquiry::test {
namespace {

// Fixture on RangeTest that keeps SMTPSETTINGS open from SetUp to TearDown, so store_settings,
// which only inserts, can be called anywhere inside a test.
class RangeSmtpTest : public RangeTest {
protected:
    // Resets the shared SMTP record before filling it, so no field of an earlier record carries
    // into this one. Every record gets the same local server, SSL flag, user name and sender, and
    // differs only in code, port and password. A failed insert fails the test but returns only
    // from this helper.
    static void store_settings(const std::string& code, int port, const std::string& password) {
        SMTP = SMTPSETTINGSRecord{};
        SMTP.Code = code;
        SMTP.Server = "127.0.0.1";
        SMTP.Port = static_cast<std::uint16_t>(port);
        SMTP.UseSSL = "Y";
        SMTP.UserName = "kovuser";
        SMTP.FromAddress = "po@kestrel.example";
        SMTP.Password = password;
        ASSERT_EQ(ACCESS.SMTPSETTINGS.INSERT(), 0);
    }
    void SetUp() override { ASSERT_EQ(ACCESS.SMTPSETTINGS.OPEN(), 0); }
    void TearDown() override { ACCESS.SMTPSETTINGS.CLOSE(); }
};

TEST_F(RangeSmtpTest, ThePasswordFollowsTheCodeItWasCopiedFromAndATypedOneStays) {
    // NONE holds an empty password, the case where a copied password has nothing to follow.
    store_settings("FIRST", 25, "first-pw");
    store_settings("SECOND", 25, "second-pw");
    store_settings("NONE", 25, "");
    // Each step: what the person does, then the password and whose copy it is.
    struct Step {
        const char* what;
        const char* code;     // chosen code ("" keeps it)
        const char* typed;    // typed password (nullptr: none typed)
        const char* password; // GLO:USERPASSWORD afterwards
        // The code MOD.password_from_code names afterwards; empty means the password in use is not
        // a copy.
        const char* copied_from;
    };
    // Traced: once my-own is typed nothing is a copy, so the change to SECOND keeps it. Retyping
    // second-pw still counts as typed, though it equals SECOND's stored one, so the change to
    // FIRST keeps second-pw too.
    const std::vector<Step> steps{
        {"first code, no password yet: copied", "FIRST", nullptr, "first-pw", "FIRST"},
        {"code changed: the copy follows", "SECOND", nullptr, "second-pw", "SECOND"},
        {"code without a password: the copy goes", "NONE", nullptr, "", ""},
        {"back to a code with one: copied again", "FIRST", nullptr, "first-pw", "FIRST"},
        {"a password typed over the copy", "", "my-own", "my-own", ""},
        {"code changed: the typed one stays", "SECOND", nullptr, "my-own", ""},
        {"retyping the stored one keeps it as typed", "", "second-pw", "second-pw", ""},
        {"and it stays on a change", "FIRST", nullptr, "second-pw", ""},
    };
    // Both start empty so the first step is a first copy with nothing typed before it.
    module::GLO.USERPASSWORD.clear();
    MOD.password_from_code = "";
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // An empty code means the step only types.
        if (*s.code) {
            module::GLO.SMTPCODE = s.code;
            take_smtp_code();
        }
        if (s.typed) {
            module::GLO.USERPASSWORD = s.typed;
            take_typed_password();
        }
        EXPECT_EQ(module::GLO.USERPASSWORD, s.password);
        EXPECT_EQ(MOD.password_from_code.clip(), s.copied_from);
    }
}

// Three purchase orders of two vendors, with ACME holding two, must give two messages, and MAIN's
// password must be the one that authenticates.
TEST_F(RangeSmtpTest, EmailOverSmtpSendsEachVendorOneMessageWithThePasswordOfItsOwnSettings) {
    kov::test::TempFolder work("rangesmtp");
    const kov::test::TestCertificate cert = kov::test::make_test_certificate(work.path());
    kov::test::ScopedSuiteSettings smtp_settings("[Drives]\nK=" + data_.path().string() +
                                                 "\n[Folders]\nIni=" + ini_.string() +
                                                 "\n[Smtp]\nCAFile=" + cert.cert.string() + "\n");
    // The server takes only the user and password given here, so a send with OLD's password could
    // not log in.
    kov::test::SmtpTestServer server(work.path() / "server", {&cert, "kovuser", "main-pw"});
    // OLD points at a server where nothing listens; its password must never reach MAIN's server.
    store_settings("OLD", kov::test::closed_port(), "old-pw");
    store_settings("MAIN", server.port(), "main-pw");
    add_dated("00000801", "ACME", 1);
    add_dated("00000802", "DELTA", 2);
    add_dated("00000803", "ACME", 3);
    std::string after_old;
    // Focusing MOD:POMSG takes the cursor off the code field, so OLD is taken and its password
    // copied before inspect reads it. MAIN is typed next and, since the password is still a copy,
    // the password follows to MAIN's.
    screen.on("CriteriaForReprintOrEmailPORange")
        .pick_row("?MOD:ACTIONTOTAKE", 2)
        .type("?MOD:POFROM", "00000801")
        .type("?MOD:POTO", "00000803")
        .type("?MOD:BODY", "Our orders of this week.")
        .click("?GLO:USESMTP")
        .type("?GLO:SMTPCODE", "OLD")
        .focus("?MOD:POMSG")
        .inspect([&](Window&) { after_old = module::GLO.USERPASSWORD; })
        .type("?GLO:SMTPCODE", "MAIN")
        .click("?PDF")
        .click("?Cancel");
    screen.on("EmailPurOrderConfirmationsWindow").click("?OK");
    screen.expect_message("Emailing Complete").answer(1);
    CriteriaForReprintOrEmailPORange();
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    EXPECT_EQ(after_old, "old-pw");
    // Each message is authenticated before its data, ACME first and then DELTA, with the sender
    // address from MAIN's record.
    EXPECT_THAT(server.events(), ElementsAre("auth 1 1", "data 1 1 po@kestrel.example orders@acme.test",
                                             "auth 1 1", "data 1 1 po@kestrel.example buy@delta.test"));
    const kov::test::ParsedMail acme = kov::test::parse_mail(server.message(1), work.path() / "p1");
    EXPECT_EQ(acme.header("Subject"), "Purchase Order");
    EXPECT_EQ(std::string(kov::clip(acme.body)), "Our orders of this week.");
    // One attachment per purchase order: ACME gets two and DELTA gets one.
    EXPECT_EQ(acme.attachments.size(), 2u);
    const kov::test::ParsedMail delta = kov::test::parse_mail(server.message(2), work.path() / "p2");
    EXPECT_EQ(delta.attachments.size(), 1u);
    EXPECT_THAT(pdfs(), IsEmpty());
    EXPECT_EQ(MOD.EmailsSent, 2);
}

} // namespace
} // namespace inquiry::test
