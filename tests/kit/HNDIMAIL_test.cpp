/*
 * Checks the mail kit's two ways of sending: send_direct writes a MIME message into the sendmail
 * program's input, and send_with_compose passes every field to xdg-email as an argument of its
 * own. The fixture makes a bin folder of scripts that record their arguments (NUL-separated, in a
 * .args file) and sendmail's input (in sendmail.stdin). It also makes a files folder that the
 * setup's path mapping puts behind "K:\PO\". Each test builds an HNDIMAIL from setup() after SetUp
 * has written those files and calls one send. It then checks the error number and text, the
 * recorded arguments and the parsed message.
 */
#include "platform/kit/HNDIMAIL.h"

#include "tests/support/KitTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kov {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class HNDIMAILTest : public ::testing::Test {
protected:
    test::TempFolder folder{"mail"};
    std::filesystem::path bin = folder / "bin";
    std::filesystem::path files = folder / "files";
    // Every (text, caption) pair the mail object hands to show_message, in order; tests that
    // switch on the object's own messages compare it with error_text.
    std::vector<std::pair<std::string, std::string>> shown;
    std::string pdf1 = test::binary_sample(70000, 11);
    // Both samples are compared byte for byte with the attachments taken back out of the parsed
    // message.
    std::string pdf2 = "%PDF-1.4\n" + test::binary_sample(999, 12);

    void SetUp() override {
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(files);
        // Both programs get the same recording script; sendmail is reached by the full path in the
        // settings, xdg-email only through PATH, which is why the compose tests put bin in front
        // of PATH with ScopedPathPrefix.
        test::write_script(bin / "sendmail", test::capture_script);
        test::write_script(bin / "xdg-email", test::capture_script);
        test::write_file(files / "PO000101.pdf", pdf1);
        test::write_file(files / "PO000102.pdf", pdf2);
    }

    MailSetup setup() {
        MailSetup s;
        s.settings.sendmail_program = (bin / "sendmail").string();
        s.settings.compose_command = "xdg-email"; // found on the PATH, as in the suite
        s.settings.account_address = "purchasing@kov.example";
        // The system's "K:\PO\" is the test's files folder.
        s.map_path = [this](const std::string& p) {
            // "K:\PO\" is six characters, so "K:\PO\PO000101.pdf" leaves "PO000101.pdf" and maps
            // to files/PO000101.pdf; any other text is joined to files unchanged.
            std::string rest = p.starts_with("K:\\PO\\") ? p.substr(6) : p;
            return files / rest;
        };
        s.show_message = [this](const std::string& text, const std::string& caption) {
            shown.emplace_back(text, caption);
        };
        return s;
    }

    // A program counts as run once its .args file exists, since the recording script writes that
    // file when it starts.
    bool ran(const std::string& program) const { return std::filesystem::exists(bin / (program + ".args")); }
    std::vector<std::string> args_of(const std::string& program) const {
        return test::split_nul(test::read_file(bin / (program + ".args")));
    }
};

TEST_F(HNDIMAILTest, DirectSendPipesAMimeMessageToSendmail) {
    HNDIMAIL mail(setup());
    mail.stop_on_missing_attachment(true);
    // Texts as the runtime holds them: Windows-1252, blank-padded fixed widths.
    const bool sent =
        mail.send_direct("vendor@acme.example\r\nJ\xfcrgen <jm@acme.example>   ",
                         "Purchase Order f\xfcr \x80 100   ", "Purchase Order Attached\r\nThanks", " ",
                         "audit@kov.example", "K:\\PO\\PO000101.pdf\r\nK:\\PO\\PO000102.pdf   ");
    ASSERT_TRUE(sent) << mail.error_text();
    EXPECT_EQ(mail.error_number(), 0);
    // "--" ends sendmail's options, so no address can be read as one; the display name is left off
    // the command line, and the bcc address reaches sendmail here while no Bcc header is written.
    EXPECT_THAT(args_of("sendmail"),
                ElementsAre("-i", "--", "vendor@acme.example", "jm@acme.example", "audit@kov.example"));

    const std::string input = test::read_file(bin / "sendmail.stdin");
    EXPECT_EQ(input.find('\r'), std::string::npos) << "local mail programs take LF line ends";
    const test::ParsedMail parsed = test::parse_mail(bin / "sendmail.stdin", folder / "parsed");
    EXPECT_EQ(parsed.defects, 0);
    EXPECT_EQ(parsed.header("From"), "purchasing@kov.example");
    // The Windows-1252 byte \xfc comes back as ü, so the headers are written in a form that
    // decodes to the UTF-8 text.
    EXPECT_EQ(parsed.header("To"), "vendor@acme.example, Jürgen <jm@acme.example>");
    EXPECT_EQ(parsed.header("Cc"), "<missing>");
    EXPECT_EQ(parsed.header("Bcc"), "<missing>");
    EXPECT_EQ(parsed.header("Subject"), "Purchase Order für € 100");
    EXPECT_EQ(parsed.body, "Purchase Order Attached\r\nThanks") << "text parts travel with CR LF";
    ASSERT_EQ(parsed.attachments.size(), 2u);
    EXPECT_EQ(parsed.attachments[0].filename, "PO000101.pdf");
    EXPECT_TRUE(parsed.attachments[0].data == pdf1);
    EXPECT_EQ(parsed.attachments[1].filename, "PO000102.pdf");
    EXPECT_TRUE(parsed.attachments[1].data == pdf2);
}

TEST_F(HNDIMAILTest, SendmailFailureIsTheSendsResult) {
    // The recording script ends with the status it finds in this file, so sendmail exits with 75
    // here and the send must fail with that status in its text.
    test::write_file(bin / "sendmail.status", "75");
    HNDIMAIL mail(setup());
    // With its own messages switched on, the object also shows the failure once through
    // show_message, with the same text as error_text.
    mail.show_own_messages(true);
    EXPECT_FALSE(mail.send_direct("vendor@acme.example", "s", "b", " ", " ", "K:\\PO\\PO000101.pdf"));
    EXPECT_EQ(mail.error_number(), HNDIMAIL::Failure);
    EXPECT_THAT(mail.error_text(), ::testing::HasSubstr("status 75"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, mail.error_text());

    MailSetup missing = setup();
    // A sendmail path that names no program counts as the same Failure as a program that runs and
    // fails.
    missing.settings.sendmail_program = (folder / "no-such-sendmail").string();
    HNDIMAIL nowhere(missing);
    EXPECT_FALSE(nowhere.send_direct("vendor@acme.example", "s", "b", " ", " ", "K:\\PO\\PO000101.pdf"));
    EXPECT_EQ(nowhere.error_number(), HNDIMAIL::Failure);
}

TEST_F(HNDIMAILTest, AMailProgramThatStopsReadingHasNotSentTheMessage) {
    // It ends "successfully" without reading: the message is far larger than a pipe holds, so the
    // suite sees the broken pipe (and must survive it) instead of reporting a sent message.
    test::write_script(bin / "sendmail", "#!/bin/sh\nexit 0\n");
    test::write_file(files / "big.pdf", test::binary_sample(2'000'000, 13));
    HNDIMAIL mail(setup());
    EXPECT_FALSE(mail.send_direct("vendor@acme.example", "s", "b", " ", " ", "K:\\PO\\big.pdf"));
    EXPECT_EQ(mail.error_number(), HNDIMAIL::Failure);
    EXPECT_THAT(mail.error_text(), ::testing::HasSubstr("did not take the whole message"));
}

TEST_F(HNDIMAILTest, BadInputStopsBeforeAnythingIsHandedOver) {
    struct Case {
        const char* what;
        std::string to;
        std::string attachments;
        bool stop_on_missing;
        int error;
    };
    // Each case is refused by send_direct and by send_with_compose with the same number: a listed
    // file missing while the stop is on, a recipient starting with '-' that a program would take
    // as an option, and two addresses sharing one line of the list.
    const Case cases[] = {
        {"missing attachment", "vendor@acme.example", "K:\\PO\\PO000101.pdf\r\nK:\\PO\\GONE.pdf", true,
         HNDIMAIL::AttachmentNotFound},
        {"address read as an option", "-oQ/tmp/evil@acme.example", "K:\\PO\\PO000101.pdf", true,
         HNDIMAIL::InvalidRecipients},
        {"two addresses on one line", "a@acme.example; b@acme.example", "K:\\PO\\PO000101.pdf", true,
         HNDIMAIL::InvalidRecipients},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool compose : {false, true}) {
            // The PATH prefix is set up for each route, so xdg-email would be found if it were
            // started, which gives the check below its meaning.
            test::ScopedPathPrefix path(bin);
            HNDIMAIL mail(setup());
            mail.stop_on_missing_attachment(c.stop_on_missing);
            const bool sent = compose ? mail.send_with_compose(c.to, "s", "b", " ", " ", c.attachments)
                                      : mail.send_direct(c.to, "s", "b", " ", " ", c.attachments);
            EXPECT_FALSE(sent);
            EXPECT_EQ(mail.error_number(), c.error);
            // Neither script left a .args file, so the input is checked before either program
            // starts.
            EXPECT_FALSE(ran("sendmail") || ran("xdg-email"));
        }
    }
    // With the stop switched off a missing file is left out and the rest goes.
    HNDIMAIL lenient(setup());
    // sendmail is reached by its full path from the settings, so this send needs no PATH prefix.
    EXPECT_TRUE(lenient.send_direct("vendor@acme.example", "s", "b", " ", " ",
                                    "K:\\PO\\GONE.pdf\r\nK:\\PO\\PO000102.pdf"));
    const auto parsed = test::parse_mail(bin / "sendmail.stdin", folder / "parsed");
    ASSERT_EQ(parsed.attachments.size(), 1u);
    EXPECT_EQ(parsed.attachments[0].filename, "PO000102.pdf");
}

TEST_F(HNDIMAILTest, ComposeHandsEverythingToXdgEmailAsSeparateArguments) {
    test::ScopedPathPrefix path(bin);
    HNDIMAIL mail(setup());
    mail.stop_on_missing_attachment(true);
    // The subject "--attach /etc/passwd" follows "--subject" as one argument, so xdg-email reads
    // it as subject text; the attachment list here is split on commas, the selector's default
    // separator.
    ASSERT_TRUE(mail.send_with_compose("vendor@acme.example\r\nsecond@acme.example", "--attach /etc/passwd",
                                       "Purchase Order Attached", "cc@acme.example", " ",
                                       "K:\\PO\\PO000101.pdf,K:\\PO\\PO000102.pdf"))
        << mail.error_text();
    // Expected order: --utf8, then subject and body, one --to for each address of the CR LF list,
    // --cc, and one --attach for each file with its mapped path; the blank bcc adds nothing.
    EXPECT_THAT(
        args_of("xdg-email"),
        ElementsAreArray(std::vector<std::string>{
            "--utf8", "--subject", "--attach /etc/passwd", "--body", "Purchase Order Attached", "--to",
            "vendor@acme.example", "--to", "second@acme.example", "--cc", "cc@acme.example", "--attach",
            (files / "PO000101.pdf").string(), "--attach", (files / "PO000102.pdf").string()}));

    // The desktop client's own failure is the send's failure.
    test::write_file(bin / "xdg-email.status", "4");
    // The same object sends again after a success; the xdg-email.status file makes the script exit
    // with 4.
    EXPECT_FALSE(mail.send_with_compose("vendor@acme.example", "s", "b", " ", " ", "K:\\PO\\PO000101.pdf"));
    EXPECT_EQ(mail.error_number(), HNDIMAIL::Failure);
}

TEST_F(HNDIMAILTest, AttachmentListsSplitOnCrLfAndOnTheSelectorsSeparator) {
    test::ScopedPathPrefix path(bin);
    HNDIMAIL mail(setup());
    mail.stop_on_missing_attachment(true);
    // send_with_compose splits the attachment list on the separator of the object's own HNDDisk
    // selector, so changing it here changes how the list is read.
    mail.HNDDisk.set_separator("\r\n");
    // After the separator is CR/LF a comma is part of a name: this one names no file.
    EXPECT_FALSE(mail.send_with_compose("v@acme.example", "s", "b", " ", " ", "K:\\PO\\PO000101.pdf,x"));
    EXPECT_EQ(mail.error_number(), HNDIMAIL::AttachmentNotFound);
    mail.clear_error();
    EXPECT_EQ(mail.error_number(), 0);
    EXPECT_EQ(mail.error_text(), "");
    EXPECT_EQ(mail.default_address(), "purchasing@kov.example");
}

// The hook gets a FileSelection for each request and returns the chosen paths, or nullopt for a
// cancel; asked keeps every request so the test can see whether several files were allowed.
TEST(HNDDisk, SelectorsAnswerThroughTheHookAndJoinWithTheSeparator) {
    std::vector<FileSelection> asked;
    std::optional<std::vector<std::string>> answer = std::vector<std::string>{"C:\\A\\x.pdf", "C:\\A\\y.pdf"};
    HNDDisk disk([&](const FileSelection& s) {
        asked.push_back(s);
        return answer;
    });
    // The separator starts as a comma; select_files joins the answer with whatever separator is
    // current when it runs.
    EXPECT_EQ(disk.separator(), ",");
    ASSERT_TRUE(disk.select_files("C:\\A\\", "Attachments", "All files|*.*"));
    EXPECT_EQ(disk.selected(), "C:\\A\\x.pdf,C:\\A\\y.pdf");
    disk.set_separator("\r\n");
    ASSERT_TRUE(disk.select_files("C:\\A\\", "Attachments", "All files|*.*"));
    EXPECT_EQ(disk.selected(), "C:\\A\\x.pdf\r\nC:\\A\\y.pdf");
    EXPECT_TRUE(asked.back().multiple);

    std::string name;
    // select_file asks for one file (multiple is false) and copies the first answer into name,
    // within the limit of 256 characters.
    ASSERT_TRUE(disk.select_file(name, 256, "Attachment", "*.*"));
    EXPECT_EQ(name, "C:\\A\\x.pdf");
    EXPECT_FALSE(asked.back().multiple);
    // A 257-character answer is one over the limit; select_file returns false instead of cutting
    // it.
    answer = std::vector<std::string>{std::string(257, 'n')};
    EXPECT_FALSE(disk.select_file(name, 256, "Attachment", "*.*")) << "a cut name is another file";
    // nullopt from the hook counts as a cancel, so select_files returns false.
    answer = std::nullopt;
    EXPECT_FALSE(disk.select_files("C:\\", "t", "f"));
    EXPECT_FALSE(HNDDisk().select_files("C:\\", "t", "f")) << "nobody to ask counts as cancelled";
}

TEST(HNDUtil, ReplaceAllAndNameParts) {
    struct Case {
        std::string text, find, with, expected;
    };
    // Traced: ";" becomes CR LF once and the comma stays; ",," gives two CR LFs in a row; an empty
    // find leaves the text as it is; an empty text stays empty.
    const Case cases[] = {
        {"a.pdf;b.pdf,c.pdf", ";", "\r\n", "a.pdf\r\nb.pdf,c.pdf"},
        {"a,,b", ",", "\r\n", "a\r\n\r\nb"},
        {"aaa", "a", "aa", "aaaaaa"}, // text put in is not searched again
        {"abc", "", "x", "abc"},
        {"", ",", "x", ""},
    };
    for (const Case& c : cases) {
        std::string buffer = c.text;
        HNDUtil::ReplaceAll(buffer, c.find, c.with);
        EXPECT_EQ(buffer, c.expected) << c.text;
    }
    // folder_of keeps the trailing backslash; bare_name_without_extension drops ".pdf" from
    // report.pdf, but a name whose only dot comes first, such as ".hidden", stays whole.
    EXPECT_EQ(HNDUtil::folder_of("C:\\X\\report.pdf"), "C:\\X\\");
    EXPECT_EQ(HNDUtil::bare_name("C:\\X\\report.pdf"), "report.pdf");
    EXPECT_EQ(HNDUtil::bare_name_without_extension("C:\\X\\report.pdf"), "report");
    EXPECT_EQ(HNDUtil::bare_name_without_extension("/t/.hidden"), ".hidden");
    // split_list trims trailing blanks from an item ("b.pdf  ") and drops the empty items left by
    // the trailing CR LFs.
    EXPECT_THAT(HNDUtil::split_list("a.pdf\r\nb.pdf  \r\n\r\n", "\r\n"), ElementsAre("a.pdf", "b.pdf"));
}

} // namespace
} // namespace kov
