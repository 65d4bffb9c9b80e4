// The kit's classes built without arguments take their programs, account, CA file and drive
// mapping from the suite settings.
#include "platform/kit/HNDIMAIL.h"
#include "platform/kit/MAILSENDERCLASS.h"

#include "tests/support/KitTestSupport.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/SmtpTestServer.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kov {
namespace {

TEST(KitSettings, MailAndSmtpFollowTheSuiteSettings) {
    test::TempFolder folder{"kitset"};
    std::filesystem::create_directories(folder / "data" / "REPORTS" / "PO");
    std::filesystem::create_directories(folder / "bin");
    test::write_file(folder / "data" / "REPORTS" / "PO" / "PO000101.pdf", "%PDF-1.4 one");
    // The script writes its arguments, each ended by a NUL, into sendmail.args beside itself and
    // its input into sendmail.stdin; the checks below read both back.
    test::write_script(folder / "bin" / "sendmail",
                       "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.args\"\ncat > \"$0.stdin\"\n");
    const test::TestCertificate cert = test::make_test_certificate(folder.path());
    // The settings put drive K at folder/data, name the sendmail script and the sending account,
    // and give the test certificate as the CA file.
    test::ScopedSuiteSettings settings("[Drives]\nK=" + (folder / "data").string() +
                                       "\n[Mail]\nSendmail=" + (folder / "bin" / "sendmail").string() +
                                       "\nAccount=po@kov.example\n[Smtp]\nCAFile=" + cert.cert.string() +
                                       "\n");

    HNDIMAIL mail;
    EXPECT_EQ(mail.default_address(), "po@kov.example");
    mail.stop_on_missing_attachment(true);
    // The system's own spelling of the path, case and all.
    ASSERT_TRUE(mail.send_direct("vendor@acme.example", "Purchase Order", "Attached", " ", " ",
                                 "K:\\reports\\po\\PO000101.PDF"))
        << mail.error_text();
    // With the stop on, reaching sendmail means the file was found, although on disk it is
    // REPORTS/PO/PO000101.pdf; the mapping of drive K matches folder and file names without regard
    // to case.
    EXPECT_THAT(test::split_nul(test::read_file(folder / "bin" / "sendmail.args")),
                ::testing::ElementsAre("-i", "--", "vendor@acme.example"));
    const auto parsed = test::parse_mail(folder / "bin" / "sendmail.stdin", folder / "parsed");
    EXPECT_EQ(parsed.header("From"), "po@kov.example");
    ASSERT_EQ(parsed.attachments.size(), 1u);
    EXPECT_EQ(parsed.attachments[0].data, "%PDF-1.4 one");

    // The settings' CA file is trusted: the test server's certificate verifies.
    test::SmtpTestServer server(folder / "server", {&cert, "kovuser", "pw-123"});
    MAILSENDERCLASS sender;
    // The port comes from the server and the SSL flag is 1; a result of 0 means the message was
    // delivered.
    EXPECT_EQ(sender.SENDMAIL("127.0.0.1", "kovuser", "pw-123", server.port(), 1, 0, 0, "", "po@kov.example",
                              "vendor@acme.example", "", "Purchase Order", "Attached", "", "",
                              "K:\\REPORTS\\PO\\PO000101.pdf", "", ""),
              0)
        << sender.error_text();
    // The server saw one accepted AUTH over TLS, then one message from the account to the vendor.
    EXPECT_THAT(server.events(),
                ::testing::ElementsAre("auth 1 1", "data 1 1 po@kov.example vendor@acme.example"));
}

} // namespace
} // namespace kov
