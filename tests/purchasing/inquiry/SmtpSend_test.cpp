// Sending a vendor's purchase orders over SMTP, against a real SMTP server on 127.0.0.1: the
// settings record, the module's variables, the messages a person sees and the vendor count.
#include "purchasing/inquiry/SENDSMTPEMAILPURORD.h"

#include "common/LibraryGlobals.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/IniFile.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "tests/support/KitTestSupport.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/SmtpTestServer.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace inquiry {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Builds the test certificate once per suite. Per test, it makes a temporary folder whose data and
// ini subfolders the suite settings name as drive K and the ini folder. Members initialise in
// declaration order, so folder must come before data and ini, and those before settings. SetUp
// leaves the module's variables as a range run leaves them for one vendor.
class SendSmtpPurchaseOrderTest : public ::testing::Test {
protected:
    // Held by a pointer so TearDownTestSuite can remove the folder that the shared certificate's
    // files live in.
    static inline std::unique_ptr<kov::test::TempFolder> cert_folder;
    static inline kov::test::TestCertificate cert;

    static void SetUpTestSuite() {
        cert_folder = std::make_unique<kov::test::TempFolder>("cert");
        cert = kov::test::make_test_certificate(cert_folder->path());
    }
    static void TearDownTestSuite() { cert_folder.reset(); }

    kov::test::TempFolder folder{"smtpsend"};
    std::filesystem::path data = folder / "data";
    std::filesystem::path ini = folder / "ini";
    kov::test::ScopedSuiteSettings settings{"[Drives]\nK=" + data.string() + "\n[Folders]\nIni=" +
                                            ini.string() + "\n[Smtp]\nCAFile=" + cert.cert.string() + "\n"};
    kov::HeadlessDisplay screen;
    // Routes every message the send shows to screen for the length of the test.
    kov::ScopedDisplay use{screen};
    const std::string user = "kovuser";
    const std::string password = "S3cret-pw!";
    // Two binary samples of very different sizes, each compared byte for byte after delivery.
    std::string pdf1 = "%PDF-1.4\n" + kov::test::binary_sample(90000, 41);
    std::string pdf2 = "%PDF-1.4\n" + kov::test::binary_sample(2500, 42);

    void SetUp() override {
        // The PDFs go under data, the folder that drive K names, so the K: paths in AttachmentList
        // reach them.
        std::filesystem::create_directories(data / "REPORTS" / "PO");
        std::filesystem::create_directories(ini);
        kov::test::write_file(data / "REPORTS" / "PO" / "PURCHASEORD24030100101.PDF", pdf1);
        kov::test::write_file(data / "REPORTS" / "PO" / "PURCHASEORD24030100201.PDF", pdf2);
        GLO.DATADRV = "K:\\";
        GLO.CURRENTCODE = "01";
        // As the range run leaves them for one vendor.
        module::GLO.USESMTP = "Y";
        module::GLO.SMTPCODE = "MAIN";
        module::GLO.USERPASSWORD = password;
        MOD.EMAILADDRESS = "vendor@acme.example";
        MOD.EmailSubject = "Purchase Order";
        MOD.BODY = "Purchase orders attached.";
        // Semicolon-separated list of both files, in the order the attachments are expected to
        // arrive.
        MOD.AttachmentList =
            "K:\\REPORTS\\PO\\PURCHASEORD24030100101.PDF;K:\\REPORTS\\PO\\PURCHASEORD24030100201.PDF";
        // A successful send leaves this count alone, and a failed or incomplete one takes one off,
        // as the tests below check.
        MOD.EmailsSent = 3;
    }
    void TearDown() override { kov::release_thread_connections(); }

    // One SMTPSETTINGS record, as the settings maintenance writes it.
    void store_settings(const std::string& code, const std::string& server, int port, const std::string& ssl,
                        const std::string& login = "kovuser", const std::string& from = "po@kov.example") {
        // Opens and closes the file around one insert, so it works before or after any send. The
        // stored password never matches the one the server wants, so a successful login shows the
        // send used GLO's password.
        ASSERT_EQ(ACCESS.SMTPSETTINGS.OPEN(), 0);
        SMTP = SMTPSETTINGSRecord{};
        SMTP.Code = code;
        SMTP.Server = server;
        SMTP.Port = static_cast<std::uint16_t>(port);
        SMTP.UseSSL = ssl;
        SMTP.UserName = login;
        SMTP.Password = "stored-pw"; // the range window copies it; the send takes GLO's
        SMTP.FromAddress = from;
        ASSERT_EQ(ACCESS.SMTPSETTINGS.INSERT(), 0);
        ACCESS.SMTPSETTINGS.CLOSE();
    }

    std::vector<std::string> message_texts() const {
        std::vector<std::string> out;
        for (const kov::ShownMessage& m : screen.messages())
            out.push_back(m.request.text);
        return out;
    }
    // The placeholder file's whole text, read so that no value in it can hide the password.
    std::string placeholder_text() const { return kov::test::read_file(ini / "SMTPMAIL.INI"); }
};

// Three records on one server differ only in UseSSL. Every send must log in with GLO's password
// and deliver, with no message shown.
TEST_F(SendSmtpPurchaseOrderTest, DeliversTheVendorsPdfsOverStartTlsWithAuth) {
    kov::test::SmtpTestServer server(folder / "server", {&cert, user, password});
    // "Y" and "y" both demand TLS; "N" still takes STARTTLS when the server offers it.
    store_settings("MAIN", "127.0.0.1", server.port(), "Y");
    store_settings("LOWER", "127.0.0.1", server.port(), "y");
    store_settings("PLAIN", "127.0.0.1", server.port(), "N");
    for (const char* code : {"MAIN", "LOWER", "PLAIN"}) {
        module::GLO.SMTPCODE = code;
        SENDSMTPEMAILPURORD();
    }
    EXPECT_EQ(MOD.EmailsSent, 3) << "every vendor counts";
    EXPECT_THAT(screen.messages(), IsEmpty());
    // One login and one delivery per send, in code order.
    EXPECT_THAT(server.events(), ElementsAre("auth 1 1", "data 1 1 po@kov.example vendor@acme.example",
                                             "auth 1 1", "data 1 1 po@kov.example vendor@acme.example",
                                             "auth 1 1", "data 1 1 po@kov.example vendor@acme.example"));

    const kov::test::ParsedMail mail = kov::test::parse_mail(server.message(1), folder / "parsed");
    EXPECT_EQ(mail.defects, 0);
    EXPECT_EQ(mail.header("From"), "po@kov.example");
    EXPECT_EQ(mail.header("To"), "vendor@acme.example");
    EXPECT_EQ(mail.header("Reply-To"), "po@kov.example");
    EXPECT_EQ(mail.header("Subject"), "Purchase Order");
    EXPECT_EQ(mail.body, "Purchase orders attached.");
    ASSERT_EQ(mail.attachments.size(), 2u);
    EXPECT_EQ(mail.attachments[0].filename, "PURCHASEORD24030100101.PDF");
    // Compared with == inside EXPECT_TRUE so that a mismatch prints no byte dump of the sample.
    EXPECT_TRUE(mail.attachments[0].data == pdf1);
    EXPECT_EQ(mail.attachments[1].filename, "PURCHASEORD24030100201.PDF");
    EXPECT_TRUE(mail.attachments[1].data == pdf2);
    // No placeholder file is left by a complete send.
    EXPECT_FALSE(std::filesystem::exists(ini / "SMTPMAIL.INI"));
}

// Each case gets its own code and its own display, so the last message is that case's. The count
// goes from 5 to 4 whatever the failure.
TEST_F(SendSmtpPurchaseOrderTest, AFailedSendShowsItsNumberAndTheVendorDoesNotCount) {
    kov::test::SmtpTestServer tls(folder / "tls", {&cert, user, password});
    // This one takes AUTH in clear text: only the sender can keep the password off the wire.
    kov::test::SmtpTestServer clear(folder / "clear", {nullptr, user, password});
    struct Case {
        const char* what;
        int port;
        std::string ssl;
        std::string password;
        int error;
    };
    // The error numbers are the ones the test expects in the message, case by case.
    const Case cases[] = {
        {"wrong password", tls.port(), "Y", "wrong-password", 67},
        {"connection refused", kov::test::closed_port(), "Y", password, 7},
        {"no TLS offered, SSL asked", clear.port(), "Y", password, 64},
        {"no TLS offered, SSL not asked", clear.port(), "N", password, 64},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string code = "C" + std::to_string(++n);
        store_settings(code, "127.0.0.1", c.port, c.ssl);
        module::GLO.SMTPCODE = code;
        module::GLO.USERPASSWORD = c.password;
        MOD.EmailsSent = 5;
        kov::HeadlessDisplay s;
        kov::ScopedDisplay here(s);
        SENDSMTPEMAILPURORD();
        EXPECT_EQ(MOD.EmailsSent, 4);
        ASSERT_FALSE(s.messages().empty());
        const kov::MessageRequest& last = s.messages().back().request;
        EXPECT_EQ(last.text, "Error reported on sending the email. error# = " + std::to_string(c.error));
        EXPECT_EQ(last.caption, "");
        EXPECT_EQ(last.icon, kov::MessageIcon::None);
        // No message may show the password that was tried.
        for (const kov::ShownMessage& m : s.messages())
            EXPECT_THAT(m.request.text, Not(HasSubstr(c.password)));
    }
    // Only the wrong-password case reached a login; the refused connection reached no server.
    EXPECT_THAT(tls.events(), ElementsAre("auth 1 0"));
    EXPECT_THAT(clear.events(), IsEmpty()) << "no password crossed an unencrypted connection";
    EXPECT_FALSE(std::filesystem::exists(ini / "SMTPMAIL.INI"));
}

// When the settings can't make a send, placeholders for the missing keys are written to
// SMTPMAIL.INI under MailSettings. One message is shown and the count goes from 1 to 0.
TEST_F(SendSmtpPurchaseOrderTest, MissingSettingsAreNotedAsPlaceholdersAndNothingIsSent) {
    kov::test::SmtpTestServer server(folder / "server", {&cert, user, password});
    store_settings("MAIN", "127.0.0.1", server.port(), "Y");
    struct Case {
        const char* what;
        std::string code;
        std::string password;
        std::string recipient;
        std::vector<std::string> keys;
    };
    // With no record, the server, user name and sender are missing while the password and
    // recipient are set. With MAIN's record, a blank password and a recipient of only blanks are
    // the two missing.
    const Case cases[] = {
        {"no settings record",
         "NOSUCH",
         password,
         "vendor@acme.example",
         {"SmtpServer", "SmtpUserName", "SmtpFromAddr"}},
        {"blank password and recipient", "MAIN", "", "   ", {"SmtpUserPass", "SmtpToAddr"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed first so each case's keys are its own.
        std::filesystem::remove(ini / "SMTPMAIL.INI");
        module::GLO.SMTPCODE = c.code;
        module::GLO.USERPASSWORD = c.password;
        MOD.EMAILADDRESS = c.recipient;
        MOD.EmailsSent = 1;
        kov::HeadlessDisplay s;
        kov::ScopedDisplay here(s);
        // Registered before the call that shows it.
        s.expect_message("Incomplete email settings!");
        SENDSMTPEMAILPURORD();
        EXPECT_EQ(MOD.EmailsSent, 0);
        EXPECT_THAT(s.failures(), IsEmpty());
        ASSERT_EQ(s.messages().size(), 1u);
        EXPECT_EQ(s.messages()[0].request.caption, "");
        const kov::IniFile file(ini / "SMTPMAIL.INI");
        EXPECT_EQ(file.keys("MailSettings"), c.keys);
        EXPECT_THAT(placeholder_text(), Not(HasSubstr(password)));
    }
    // The file left by the second case holds placeholder values, not real ones.
    const kov::IniFile file(ini / "SMTPMAIL.INI");
    EXPECT_EQ(file.read("MailSettings", "SmtpUserPass", ""), "MailWord");
    EXPECT_EQ(file.read("MailSettings", "SmtpToAddr", ""), "ToAddr");
    // Neither case opened a connection.
    EXPECT_THAT(server.events(), IsEmpty());
}

// LoadSmtpSettings turns the record and the module variables into send values, and
// CheckSmtpSettings accepts each. The port is passed as stored; of the four SSL values, Y and y
// give 1 and N and a blank give 0.
TEST_F(SendSmtpPurchaseOrderTest, SettingsBecomeSendValues) {
    struct Case {
        int port;
        std::string ssl;
        long port_sent; // 0: the standard port of the connection
        long ssl_sent;
    };
    const Case cases[] = {{0, "Y", 0, 1}, {25, "N", 25, 0}, {587, "y", 587, 1}, {465, " ", 465, 0}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string code = "S" + std::to_string(++n);
        store_settings(code, "  smtp.kov.example", c.port, c.ssl, "kovuser", "po@kov.example");
        module::GLO.SMTPCODE = code;
        const SmtpSendValues v = LoadSmtpSettings();
        EXPECT_EQ(v.port, c.port_sent) << code;
        EXPECT_EQ(v.ssl, c.ssl_sent) << code;
        EXPECT_EQ(v.server, "  smtp.kov.example") << "leading blanks are the sender's to refuse";
        EXPECT_EQ(v.user, "kovuser");
        // The password comes from GLO, not the stored-pw of the record.
        EXPECT_EQ(v.password, password);
        EXPECT_EQ(v.from, "po@kov.example");
        EXPECT_EQ(v.to, "vendor@acme.example");
        EXPECT_EQ(v.subject, "Purchase Order");
        EXPECT_EQ(v.attachments, MOD.AttachmentList);
        EXPECT_TRUE(CheckSmtpSettings(v));
    }
}

} // namespace
} // namespace inquiry
