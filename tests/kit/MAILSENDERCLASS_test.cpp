/*
 * Checks sending through SMTP. plan_smtp_route uses the server name, port, SSL flag and whether
 * credentials are given to choose the port, TLS mode and URL of a send, or it refuses the server.
 * MAILSENDERCLASS::SENDMAIL then runs against a local SmtpTestServer and returns one of three
 * kinds of result: 0, a curl error code for failures on the wire, or one of the class's own
 * numbers for input it refuses before connecting. The certificate is made once for the suite, and
 * each test gets its own folder holding two PDFs reached through "K:\PO\". The server's events
 * record what reached it as "auth <TLS> <accepted>" and "data <TLS> <authenticated> <from> <to>".
 */
#include "platform/kit/MAILSENDERCLASS.h"

#include "platform/kit/SmtpRoute.h"
#include "tests/support/KitTestSupport.h"
#include "tests/support/SmtpTestServer.h"
#include "tests/support/TestSupport.h"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kov {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

TEST(SmtpRoute, SslFlagPortAndCredentialsDecideTheTls) {
    using Tls = SmtpRoute::Tls;
    struct Case {
        long port;
        bool ssl, credentials;
        long expected_port;
        Tls tls;
        const char* url;
    };
    const Case cases[] = {
        {0, false, false, 25, Tls::WhenOffered, "smtp://mail.example:25/"}, // 0 is the standard port, not 80
        {0, true, true, 465, Tls::Implicit, "smtps://mail.example:465/"},
        {465, true, true, 465, Tls::Implicit, "smtps://mail.example:465/"},
        {587, true, true, 587, Tls::Required, "smtp://mail.example:587/"},
        {25, true, false, 25, Tls::Required, "smtp://mail.example:25/"},
        {25, false, true, 25, Tls::Required, "smtp://mail.example:25/"}, // a password needs TLS
        {587, false, false, 587, Tls::WhenOffered, "smtp://mail.example:587/"},
        {465, false, true, 465, Tls::Required, "smtp://mail.example:465/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto route = plan_smtp_route("mail.example", c.port, c.ssl, c.credentials);
        ASSERT_TRUE(route);
        EXPECT_EQ(route->port, c.expected_port);
        EXPECT_EQ(route->tls, c.tls);
        EXPECT_EQ(route->url, c.url);
    }
    // A bracketed IPv6 literal is accepted, and the fifth argument becomes the URL's path.
    EXPECT_EQ(plan_smtp_route("[::1]", 25, false, false, "station7")->url, "smtp://[::1]:25/station7");
    // Refused hosts: empty, or holding a slash, an @, a blank, a leading '-', a port, or a CR LF
    // that could start another SMTP command.
    for (const char* bad : {"", "evil.example/x", "user@evil.example", "a b", "-x", "host:25", "h\r\nRSET"})
        EXPECT_FALSE(plan_smtp_route(bad, 25, false, false)) << bad;
    // A name holding a slash is refused, and so is a port above 65535.
    EXPECT_FALSE(plan_smtp_route("mail.example", 25, false, false, "bad/name"));
    EXPECT_FALSE(plan_smtp_route("mail.example", 70000, false, false));
}

class SmtpSendTest : public ::testing::Test {
protected:
    // Shared by every test in the suite: the certificate is made once in SetUpTestSuite and its
    // folder is released in TearDownTestSuite.
    static inline std::unique_ptr<test::TempFolder> cert_folder;
    static inline test::TestCertificate cert;

    static void SetUpTestSuite() {
        cert_folder = std::make_unique<test::TempFolder>("cert");
        cert = test::make_test_certificate(cert_folder->path());
    }
    static void TearDownTestSuite() { cert_folder.reset(); }

    test::TempFolder folder{"smtp"};
    std::vector<std::string> shown;
    std::string pdf1 = "%PDF-1.4\n" + test::binary_sample(120000, 21);
    std::string pdf2 = "%PDF-1.4\n" + test::binary_sample(3001, 22);
    const std::string user = "kovuser";
    const std::string password = "S3cret-pw!";

    void SetUp() override {
        std::filesystem::create_directories(folder / "po");
        test::write_file(folder / "po" / "PO000101.pdf", pdf1);
        test::write_file(folder / "po" / "PO000102.pdf", pdf2);
    }

    // The sender, trusting the test certificate besides the system store unless told otherwise.
    MAILSENDERCLASS sender(std::optional<std::string> ca_file = std::nullopt) {
        SmtpSetup setup;
        // With no argument the test certificate is trusted; passing "" gives no extra CA file at
        // all.
        setup.ca_file = ca_file.value_or(cert.cert.string());
        setup.map_path = [this](const std::string& p) {
            // The same six-character "K:\PO\" prefix: "K:\PO\PO000102.pdf" maps to
            // folder/po/PO000102.pdf.
            return folder / "po" / (p.starts_with("K:\\PO\\") ? p.substr(6) : p);
        };
        setup.show_message = [this](const std::string& text, const std::string&) { shown.push_back(text); };
        return MAILSENDERCLASS(setup);
    }

    // The call as the SMTP send procedure makes it.
    long send(MAILSENDERCLASS& mail, int port, long ssl, const std::string& login, const std::string& pass,
              const std::string& to = "vendor@acme.example",
              const std::string& attachments = "K:\\PO\\PO000101.pdf;K:\\PO\\PO000102.pdf") {
        const std::string body = "Purchase orders attached.";
        // The text field after the three numbers is 50 blanks, the way a fixed-width field
        // arrives; the same body is passed in both body positions, and the attachment list is
        // split on ';'.
        return mail.SENDMAIL("127.0.0.1", login, pass, port, ssl, 1, 0, std::string(50, ' '),
                             "po@kov.example", to, "po@kov.example", "Purchase Order", body, "", body,
                             attachments, "", "");
    }

    // Whatever fails, the password may appear neither in error_text nor in any message handed to
    // show_message.
    void expect_password_never_shown(const MAILSENDERCLASS& mail) {
        EXPECT_THAT(mail.error_text(), Not(HasSubstr(password)));
        for (const std::string& text : shown)
            EXPECT_THAT(text, Not(HasSubstr(password)));
    }
};

TEST_F(SmtpSendTest, DeliversTwoPdfsWithAuthOverStartTls) {
    test::SmtpTestServer server(folder / "server", {&cert, user, password});
    for (long ssl : {0L, 1L}) { // 'Y' demands STARTTLS; otherwise it is used because it is offered
        SCOPED_TRACE(ssl);
        MAILSENDERCLASS mail = sender();
        ASSERT_EQ(send(mail, server.port(), ssl, user, password), 0) << mail.error_text();
    }
    EXPECT_THAT(server.events(), ElementsAre("auth 1 1", "data 1 1 po@kov.example vendor@acme.example",
                                             "auth 1 1", "data 1 1 po@kov.example vendor@acme.example"));

    // message(1) is the first delivered message, the one sent with ssl 0.
    const test::ParsedMail parsed = test::parse_mail(server.message(1), folder / "parsed");
    EXPECT_EQ(parsed.defects, 0);
    EXPECT_EQ(parsed.header("From"), "po@kov.example");
    EXPECT_EQ(parsed.header("To"), "vendor@acme.example");
    EXPECT_EQ(parsed.header("Reply-To"), "po@kov.example");
    EXPECT_EQ(parsed.header("Subject"), "Purchase Order");
    EXPECT_EQ(parsed.body, "Purchase orders attached.");
    ASSERT_EQ(parsed.attachments.size(), 2u);
    EXPECT_EQ(parsed.attachments[0].filename, "PO000101.pdf");
    EXPECT_EQ(parsed.attachments[0].content_type, "application/pdf");
    EXPECT_TRUE(parsed.attachments[0].data == pdf1);
    EXPECT_EQ(parsed.attachments[1].filename, "PO000102.pdf");
    EXPECT_TRUE(parsed.attachments[1].data == pdf2);
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(SmtpSendTest, StartTlsIsUsedWhenOfferedEvenWithoutAPassword) {
    test::SmtpTestServer server(folder / "server", {&cert, "", ""});
    MAILSENDERCLASS mail = sender();
    ASSERT_EQ(send(mail, server.port(), 0, "", ""), 0) << mail.error_text();
    // "data 1 0": the message went over TLS and no AUTH took place.
    EXPECT_THAT(server.events(), ElementsAre("data 1 0 po@kov.example vendor@acme.example"));
}

TEST_F(SmtpSendTest, APasswordIsNeverSentWithoutTls) {
    // This server takes AUTH in clear text: only the client can keep the password safe.
    test::SmtpTestServer server(folder / "server", {nullptr, user, password});
    for (long ssl : {0L, 1L}) {
        SCOPED_TRACE(ssl);
        shown.clear();
        MAILSENDERCLASS mail = sender();
        // Credentials are present and the server offers no TLS, so with either flag the client
        // stops with CURLE_USE_SSL_FAILED and shows one message naming TLS.
        EXPECT_EQ(send(mail, server.port(), ssl, user, password), CURLE_USE_SSL_FAILED);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_THAT(shown[0], HasSubstr("TLS"));
        expect_password_never_shown(mail);
    }
    EXPECT_THAT(server.events(), IsEmpty()) << "no AUTH was tried, nothing was delivered";

    // Without credentials there is nothing to protect, and the message goes in clear.
    MAILSENDERCLASS open = sender();
    // A second server, again without a certificate but needing no login; "data 0 0" means the
    // message went in clear without AUTH.
    test::SmtpTestServer plain(folder / "plain", {nullptr, "", ""});
    ASSERT_EQ(send(open, plain.port(), 0, "", ""), 0) << open.error_text();
    EXPECT_THAT(plain.events(), ElementsAre("data 0 0 po@kov.example vendor@acme.example"));
}

TEST_F(SmtpSendTest, FailuresComeBackAsErrorNumbers) {
    test::SmtpTestServer server(folder / "server", {&cert, user, password});
    {
        MAILSENDERCLASS mail = sender();
        // A wrong password gets CURLE_LOGIN_DENIED and leaves "auth 1 0" on the server, an AUTH
        // over TLS that was refused.
        EXPECT_EQ(send(mail, server.port(), 1, user, "wrong-password"), CURLE_LOGIN_DENIED);
        expect_password_never_shown(mail);
    }
    {
        MAILSENDERCLASS untrusting = sender(""); // the test certificate is in no trusted store
        // With no CA file the server's certificate fails verification before AUTH, so this send
        // leaves no event.
        EXPECT_EQ(send(untrusting, server.port(), 1, user, password), CURLE_PEER_FAILED_VERIFICATION);
        expect_password_never_shown(untrusting);
    }
    EXPECT_THAT(server.events(), ElementsAre("auth 1 0")) << "only the wrong password reached the server";
    {
        MAILSENDERCLASS mail = sender();
        // Nothing listens on closed_port, so the send fails at connect.
        EXPECT_EQ(send(mail, test::closed_port(), 1, user, password), CURLE_COULDNT_CONNECT);
        expect_password_never_shown(mail);
    }
}

TEST_F(SmtpSendTest, BadInputIsRefusedBeforeTheServerIsAsked) {
    test::SmtpTestServer server(folder / "server", {&cert, user, password});
    struct Case {
        const char* what;
        std::string to;
        std::string attachments;
        long error;
    };
    // Each case is refused before connecting: a CR LF in an address that would smuggle in a second
    // RCPT command, a recipient field of blanks only, and one listed attachment that is missing.
    const Case cases[] = {
        {"command smuggled in an address", "vendor@acme.example>\r\nRCPT TO:<thief@evil.example",
         "K:\\PO\\PO000101.pdf", MAILSENDERCLASS::BadAddress},
        {"no recipient", "   ", "K:\\PO\\PO000101.pdf", MAILSENDERCLASS::NoRecipient},
        {"missing attachment", "vendor@acme.example", "K:\\PO\\PO000101.pdf;K:\\PO\\GONE.pdf",
         MAILSENDERCLASS::AttachmentMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MAILSENDERCLASS mail = sender();
        EXPECT_EQ(send(mail, server.port(), 1, user, password, c.to, c.attachments), c.error);
    }
    MAILSENDERCLASS mail = sender();
    // A server name holding a path fails route planning and comes back as BadServer.
    EXPECT_EQ(mail.SENDMAIL("evil.example/path", user, password, server.port(), 1, 1, 0, "", "po@kov.example",
                            "vendor@acme.example", "", "s", "t", "", "", "", "", ""),
              MAILSENDERCLASS::BadServer);
    // None of the refused sends above left an event on the server.
    EXPECT_THAT(server.events(), IsEmpty());

    MAILSENDERCLASS no_ca = sender((folder / "no-such-ca.pem").string());
    // A CA file that cannot be read has its own error number, and even then the password stays out
    // of every text.
    EXPECT_EQ(send(no_ca, server.port(), 1, user, password), MAILSENDERCLASS::CaFileUnreadable);
    expect_password_never_shown(no_ca);
}

} // namespace
} // namespace kov
