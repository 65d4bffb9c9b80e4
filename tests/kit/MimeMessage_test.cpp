/*
 * Exercises address parsing and MIME message rendering end to end. MailAddress::parse is checked
 * against a table of accepted and refused inputs, and split_address_list against CRLF-separated
 * lists. MimeMessage is checked through the fixture, which renders a message, writes it into a
 * per-test temporary folder and hands it to test::parse_mail, so headers, body and attachments are
 * compared as a mail parser sees them. Other checks scan the raw rendered text for header lines
 * built from caller data. They also require render to throw MailError when an attachment file is
 * absent, and pin with_unix_line_ends to turning CRLF into LF.
 */
#include "platform/kit/MimeMessage.h"

#include "platform/kit/MailAddress.h"
#include "tests/support/KitTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kov {
namespace {

using test::ParsedMail;
using ::testing::ElementsAre;

// Removes every carriage return so a body compares the same whether the parser kept CRLF or LF
// ends: a, CR, LF, b becomes a, LF, b.
std::string strip_cr(std::string text) {
    std::erase(text, '\r');
    return text;
}

// Parses an address the test expects to be valid; a failed parse records a non-fatal failure
// naming the text and yields a default MailAddress so the rest of the test still runs.
MailAddress address(const std::string& text) {
    auto a = MailAddress::parse(text);
    EXPECT_TRUE(a) << text;
    return a.value_or(MailAddress{});
}

// Each row gives the input, whether it must parse and, if so, the expected mailbox and display
// name. Surrounding blanks are trimmed and the quotes around a display name are dropped. More than
// one address, a line break, a leading dash, a blank in the mailbox, a doubled dot or at-sign, or
// an unbalanced angle bracket is refused.
TEST(MailAddress, AcceptsOnlyOneCleanAddress) {
    struct Case {
        const char* text;
        bool valid;
        const char* mailbox;
        const char* display;
    };
    const Case cases[] = {
        {"vendor@example.com", true, "vendor@example.com", ""},
        {"  vendor@example.com   ", true, "vendor@example.com", ""},
        {"Acme Supply <orders@acme.example>", true, "orders@acme.example", "Acme Supply"},
        {"\"Smith, John\" <js@x.example>", true, "js@x.example", "Smith, John"},
        {"o'brien+po@x-y.example", true, "o'brien+po@x-y.example", ""},
        {"", false, "", ""},
        {"no-at-sign", false, "", ""},
        {"a@b.example, c@d.example", false, "", ""},        // two addresses
        {"a@b.example\r\nBcc: e@f.example", false, "", ""}, // header smuggled in
        {"Name\n <a@b.example>", false, "", ""},
        {"-oQ/tmp/x@b.example", false, "", ""}, // would read as a program option
        {"a b@c.example", false, "", ""},
        {"a@b..example", false, "", ""},
        {"a@@b.example", false, "", ""},
        {"<a@b.example", false, "", ""},
        {"a@b.example>", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto a = MailAddress::parse(c.text);
        // ASSERT stops at the first row whose validity is wrong, so mailbox and display name are
        // only read from a value that parsed.
        ASSERT_EQ(a.has_value(), c.valid);
        if (a) {
            EXPECT_EQ(a->mailbox, c.mailbox);
            EXPECT_EQ(a->display_name, c.display);
        }
    }
}

TEST(MailAddress, SplitsCrLfListsAndDropsBlankEntries) {
    EXPECT_THAT(split_address_list("a@x.example\r\nb@y.example  \r\n\r\n c@z.example"),
                ElementsAre("a@x.example", "b@y.example", "c@z.example"));
    EXPECT_TRUE(split_address_list(" ").empty());
    EXPECT_TRUE(split_address_list("").empty());
}

class MimeMessageTest : public ::testing::Test {
protected:
    test::TempFolder folder{"mime"};

    // Goes through a file because test::parse_mail reads the message from disk and unpacks it
    // under folder/parsed; each call overwrites message.eml.
    ParsedMail read_back(const MimeMessage& message) {
        const std::string text = message.render();
        test::write_file(folder / "message.eml", text);
        return test::parse_mail(folder / "message.eml", folder / "parsed");
    }
};

TEST_F(MimeMessageTest, ReadsBackWithHeadersBodyAndByteIdenticalAttachments) {
    // Three samples from test::binary_sample plus an empty one, each written to its own source
    // file and attached under a name with spaces or non-ASCII letters.
    const std::vector<std::string> contents{test::binary_sample(1, 1), test::binary_sample(58, 2),
                                            test::binary_sample(300000, 3), ""};
    MimeMessage m;
    m.set_from(address("Purchasing Dept <po@kov.example>"));
    m.add_to(address("vendor@acme.example"));
    m.add_to(address("Jürgen Müller <jm@acme.example>"));
    m.add_cc(address("\"Smith, John\" <js@acme.example>"));
    m.add_bcc(address("audit@kov.example"));
    // A subject with non-ASCII characters and a run of 80 letters is longer than one header line,
    // so it must survive encoding and folding unchanged.
    m.set_subject("Bestellung für Müller – 100 € " + std::string(80, 'x') + " end");
    m.set_body("Line one\nLine two\r\nLast line");
    const char* names[] = {"one.pdf", "PO 000123.pdf", "große Bestellung.pdf", "empty.bin"};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        test::write_file(folder / ("src" + std::to_string(i)), contents[i]);
        m.add_attachment(folder / ("src" + std::to_string(i)), names[i]);
    }

    const ParsedMail mail = read_back(m);
    EXPECT_EQ(mail.defects, 0);
    EXPECT_EQ(mail.header("From"), "Purchasing Dept <po@kov.example>");
    EXPECT_EQ(mail.header("To"), "vendor@acme.example, Jürgen Müller <jm@acme.example>");
    EXPECT_EQ(mail.header("Cc"), "\"Smith, John\" <js@acme.example>");
    // Bcc must not appear in the rendered headers, yet its address still ends the envelope
    // recipient list checked below, after To and Cc in the order they were added.
    EXPECT_EQ(mail.header("Bcc"), "<missing>");
    EXPECT_EQ(mail.header("Subject"), "Bestellung für Müller – 100 € " + std::string(80, 'x') + " end");
    EXPECT_EQ(mail.header("MIME-Version"), "1.0");
    EXPECT_NE(mail.header("Date"), "<missing>");
    EXPECT_NE(mail.header("Message-ID"), "<missing>");
    EXPECT_EQ(mail.body_type, "text/plain");
    EXPECT_EQ(strip_cr(mail.body), "Line one\nLine two\nLast line");
    ASSERT_EQ(mail.attachments.size(), contents.size());
    for (std::size_t i = 0; i < contents.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(mail.attachments[i].filename, names[i]);
        EXPECT_TRUE(mail.attachments[i].data == contents[i]);
    }
    EXPECT_EQ(mail.attachments[0].content_type, "application/pdf");
    EXPECT_EQ(mail.attachments[3].content_type, "application/octet-stream");
    EXPECT_THAT(m.envelope_recipients(), ElementsAre("vendor@acme.example", "jm@acme.example",
                                                     "js@acme.example", "audit@kov.example"));
}

TEST_F(MimeMessageTest, NoTextFromDataStartsAHeaderLine) {
    test::write_file(folder / "a.pdf", "%PDF-1.4 data");
    MimeMessage m;
    m.set_from(address("po@kov.example"));
    m.add_to(address("vendor@acme.example"));
    m.set_subject("Order\r\nBcc: thief@evil.example\nX-Injected: 1");
    m.add_attachment(folder / "a.pdf", "x\r\nX-Injected: 2\r\n\r\nname\".pdf");
    const std::string raw = m.render();

    // Every line of the message's header block is a header we wrote or a folded continuation.
    const std::string head = raw.substr(0, raw.find("\r\n\r\n"));
    // The header block ends at the first empty line; each pass takes one line, and adding two to
    // end moves past its CRLF.
    std::size_t start = 0;
    while (start < head.size()) {
        std::size_t end = head.find("\r\n", start);
        if (end == std::string::npos) end = head.size();
        const std::string line = head.substr(start, end - start);
        EXPECT_TRUE(line.starts_with(" ") || line.find(':') != std::string::npos) << line;
        EXPECT_FALSE(line.starts_with("Bcc") || line.starts_with("X-Injected")) << line;
        start = end + 2;
    }
    // Searches the whole rendered text, body and attachment parts included, for an injected header
    // begun by a bare LF.
    EXPECT_EQ(raw.find("\nX-Injected"), std::string::npos);

    const ParsedMail mail = read_back(m);
    EXPECT_EQ(mail.defects, 0);
    EXPECT_THAT(mail.header_names(),
                ElementsAre("Date", "From", "To", "Subject", "Message-ID", "MIME-Version", "Content-Type"));
    // Each CR and each LF became one space: the CR LF after Order reads back as two spaces, the
    // lone LF before X-Injected as one.
    EXPECT_EQ(mail.header("Subject"), "Order  Bcc: thief@evil.example X-Injected: 1");
    ASSERT_EQ(mail.attachments.size(), 1u);
    // Same rule in the filename: one CRLF gives two spaces, the doubled CRLF four, and the
    // embedded quote is kept.
    EXPECT_EQ(mail.attachments[0].filename, "x  X-Injected: 2    name\".pdf");
    EXPECT_EQ(mail.attachments[0].data, "%PDF-1.4 data");
}

// The attachment's file is never written, so render throws MailError instead of producing a
// message without it.
TEST_F(MimeMessageTest, AMissingAttachmentFailsTheWholeMessage) {
    MimeMessage m;
    m.add_to(address("vendor@acme.example"));
    m.add_attachment(folder / "gone.pdf", "gone.pdf");
    EXPECT_THROW(m.render(), MailError);
}

TEST(MimeMessage, LocalProgramsGetLfLineEnds) {
    // Each CRLF pair becomes LF, while a CR not followed by LF is left as it is, as in c, CR, d.
    EXPECT_EQ(with_unix_line_ends("a\r\nb\r\n\r\nc\rd"), "a\nb\n\nc\rd");
}

} // namespace
} // namespace kov
