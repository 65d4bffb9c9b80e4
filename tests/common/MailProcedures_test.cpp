// The mail procedures end to end: defaults, selection, zip windows and both ways out, with the
// desktop mail client and the sendmail program replaced by capture scripts on the PATH.
#include "common/MailProcedures.h"
#include "common/SendPdfByEmail.h"

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/SharedLibrary.h"
#include "platform/runtime/TempFolder.h"
#include "tests/support/KitTestSupport.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ZipTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace module {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Values of the compose command's options, in order ("--to" -> every address).
std::multimap<std::string, std::string> options(const std::vector<std::string>& args) {
    // Pairs each "--" option with the argument after it; "--utf8" takes no value. For example,
    // {"--utf8", "--to", "a", "--to", "b"} gives to→a and to→b. Arguments that do not start with
    // "--" are skipped, and an option in last place with no value after it is dropped.
    std::multimap<std::string, std::string> out;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i].starts_with("--") && args[i] != "--utf8") {
            out.emplace(args[i], args[i + 1]);
            ++i;
        }
    return out;
}

// Equal keys of a multimap keep their insertion order, so the addresses come back in command
// order. An absent key gives an empty vector.
std::vector<std::string> values(const std::multimap<std::string, std::string>& m, const std::string& key) {
    std::vector<std::string> out;
    for (auto [it, end] = m.equal_range(key); it != end; ++it)
        out.push_back(it->second);
    return out;
}

class MailProceduresTest : public ::testing::Test {
protected:
    kov::test::TempFolder folder{"mailproc"};
    std::filesystem::path bin = folder / "bin";
    std::filesystem::path data = folder / "data";
    // The comma expression creates the bin folder first and then hands that path to
    // ScopedPathPrefix, which puts it ahead on the PATH. This lets the capture scripts that SetUp
    // writes there answer for xdg-email.
    kov::test::ScopedPathPrefix path{(std::filesystem::create_directories(folder / "bin"), folder / "bin")};
    // The K drive maps to the data folder, so "K:\\PO\\a.pdf" resolves to data/PO/a.pdf. Sendmail
    // points at the capture script, and the Account address is used as From and as the default To.
    kov::test::ScopedSuiteSettings settings{
        "[Drives]\nK=" + data.string() + "\n[Mail]\nCompose=xdg-email\nSendmail=" +
        (bin / "sendmail").string() + "\nAccount=purchasing@kov.example\n"};
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use{screen};
    // The three samples differ in size and seed, so each attachment comparison can tell which file
    // arrived.
    std::string pdf1 = "%PDF-1.4\n" + kov::test::binary_sample(70000, 31);
    std::string pdf2 = "%PDF-1.4\n" + kov::test::binary_sample(1234, 32);
    std::string pdf3 = "%PDF-1.4\n" + kov::test::binary_sample(77, 33);
    // The zip archives are written to this folder.
    std::filesystem::path temp = kov::private_temp_folder();

    void SetUp() override {
        kov::test::write_script(bin / "sendmail", kov::test::capture_script);
        kov::test::write_script(bin / "xdg-email", kov::test::capture_script);
        std::filesystem::create_directories(data / "PO");
        std::filesystem::create_directories(data / "X");
        kov::test::write_file(data / "PO" / "a.pdf", pdf1);
        kov::test::write_file(data / "PO" / "b.pdf", pdf2);
        kov::test::write_file(data / "PO" / "c.pdf", pdf3);
        kov::test::write_file(data / "X" / "report.pdf", pdf1);
        // Old archives are removed so that a later existence check or archive listing cannot see a
        // file left by an earlier test. remove() on a missing file just returns false.
        std::filesystem::remove(temp / "attachments.zip");
        std::filesystem::remove(temp / "report.zip");
    }

    // A program counts as run when its capture script has left a .args file.
    bool ran(const std::string& program) const { return std::filesystem::exists(bin / (program + ".args")); }
    std::vector<std::string> args_of(const std::string& program) const {
        // The captured arguments are separated by NUL characters.
        return kov::test::split_nul(kov::test::read_file(bin / (program + ".args")));
    }
    kov::test::ParsedMail sent_mail() const {
        // Parses the message that sendmail received on its standard input.
        return kov::test::parse_mail(bin / "sendmail.stdin", folder / "parsed");
    }
    std::vector<std::string> message_texts() const {
        std::vector<std::string> out;
        for (const kov::ShownMessage& m : screen.messages())
            out.push_back(m.request.text);
        return out;
    }
};

// With every argument omitted, the file selector supplies the attachments. The K: paths reach the
// compose command as real paths under the data folder, and no message or failure is shown.
TEST_F(MailProceduresTest, EverythingOmittedAsksForAttachmentsAndUsesTheDefaults) {
    screen.choose_files({"K:\\PO\\a.pdf", "K:\\PO\\b.pdf"});
    // 1 means the message went out; the failure cases below return 0.
    EXPECT_EQ(JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE({}, {}, {}, {}, {}, {}, 0), 1);
    const auto o = options(args_of("xdg-email"));
    EXPECT_THAT(values(o, "--to"), ElementsAre("purchasing@kov.example")); // the account's own address
    EXPECT_THAT(values(o, "--subject"), ElementsAre("This is the message subject."));
    EXPECT_THAT(values(o, "--body"), ElementsAre("This is the message body."));
    EXPECT_THAT(values(o, "--cc"), IsEmpty());
    EXPECT_THAT(values(o, "--bcc"), IsEmpty());
    EXPECT_THAT(values(o, "--attach"),
                ElementsAre((data / "PO" / "a.pdf").string(), (data / "PO" / "b.pdf").string()));
    EXPECT_THAT(screen.messages(), IsEmpty());
    EXPECT_THAT(screen.failures(), IsEmpty());
}

// Texts of only spaces or a tab are treated like omitted ones: the defaults fill To, Subject and
// Body, and Cc and Bcc stay absent.
TEST_F(MailProceduresTest, BlankTextsCountAsOmitted) {
    EXPECT_EQ(
        JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE("   ", "     ", "", "   ", "\t", "K:\\PO\\a.pdf", 0),
        1);
    const auto o = options(args_of("xdg-email"));
    EXPECT_THAT(values(o, "--to"), ElementsAre("purchasing@kov.example"));
    EXPECT_THAT(values(o, "--subject"), ElementsAre("This is the message subject."));
    EXPECT_THAT(values(o, "--body"), ElementsAre("This is the message body."));
    EXPECT_THAT(values(o, "--cc"), IsEmpty());
    EXPECT_THAT(values(o, "--bcc"), IsEmpty()) << "a tab is no address either";
}

TEST_F(MailProceduresTest, DirectSendBuildsTheMimeMessageWithEveryAttachmentIntact) {
    // ";" and "," both separate the names of a list the caller gives.
    EXPECT_EQ(JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS(
                  "vendor@acme.example\r\nJ\xfcrgen <jm@acme.example>", "Purchase Order", "Orders attached.",
                  "audit@kov.example", "hidden@kov.example", "K:\\PO\\a.pdf;K:\\PO\\b.pdf,K:\\PO\\c.pdf", 1),
              1);
    // A zip flag of 1 does not zip a list the caller gives to the direct send.
    EXPECT_FALSE(std::filesystem::exists(temp / "attachments.zip"))
        << "a list the caller gives is never zipped";
    // The sendmail arguments are -i, --, and then every recipient from To, Cc and Bcc, with the
    // display name stripped. The "\r\n" inside To separates two addresses.
    EXPECT_THAT(args_of("sendmail"), ElementsAre("-i", "--", "vendor@acme.example", "jm@acme.example",
                                                 "audit@kov.example", "hidden@kov.example"));
    const kov::test::ParsedMail mail = sent_mail();
    EXPECT_EQ(mail.defects, 0);
    EXPECT_EQ(mail.header("From"), "purchasing@kov.example");
    // The To header keeps the display name, with the 0xFC byte shown as ü, and joins the two
    // addresses with ", ".
    EXPECT_EQ(mail.header("To"), "vendor@acme.example, Jürgen <jm@acme.example>");
    EXPECT_EQ(mail.header("Cc"), "audit@kov.example");
    // Bcc takes part only in the sendmail arguments; the parsed message has no Bcc header.
    EXPECT_EQ(mail.header("Bcc"), "<missing>");
    EXPECT_EQ(mail.header("Subject"), "Purchase Order");
    EXPECT_EQ(mail.body, "Orders attached.");
    ASSERT_EQ(mail.attachments.size(), 3u);
    EXPECT_EQ(mail.attachments[0].filename, "a.pdf");
    EXPECT_TRUE(mail.attachments[0].data == pdf1);
    EXPECT_EQ(mail.attachments[1].filename, "b.pdf");
    EXPECT_TRUE(mail.attachments[1].data == pdf2);
    EXPECT_EQ(mail.attachments[2].filename, "c.pdf");
    EXPECT_TRUE(mail.attachments[2].data == pdf3);
    // A direct send of a caller's list shows no window.
    EXPECT_THAT(screen.windows_shown(), IsEmpty());
}

// With the zip flag set, the compose command gets a single attachments.zip holding both files. The
// zip window is shown with the caption checked below.
TEST_F(MailProceduresTest, TheComposeWindowGetsTheZippedListInItsWindow) {
    EXPECT_EQ(JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE("vendor@acme.example", "POs", "Zipped", {}, {},
                                                            "K:\\PO\\a.pdf,K:\\PO\\b.pdf", 1),
              1);
    EXPECT_THAT(values(options(args_of("xdg-email")), "--attach"),
                ElementsAre((temp / "attachments.zip").string()));
    const auto entries = kov::test::list_archive(temp / "attachments.zip");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries.at("a.pdf") == pdf1);
    EXPECT_TRUE(entries.at("b.pdf") == pdf2);
    const kov::WindowSnapshot* window = screen.window("ZipAttachmentsWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption, "Zipping files...");
    EXPECT_THAT(screen.messages(), IsEmpty());
    EXPECT_THAT(screen.failures(), IsEmpty());
}

// With the zip flag set, the selection is packed into attachments.zip, and that archive is the
// message's one attachment.
TEST_F(MailProceduresTest, ASelectionIsZippedBeforeADirectSend) {
    screen.choose_files({"K:\\PO\\b.pdf", "K:\\PO\\c.pdf"});
    EXPECT_EQ(
        JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS("vendor@acme.example", {}, {}, {}, {}, {}, 1),
        1);
    const kov::test::ParsedMail mail = sent_mail();
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].filename, "attachments.zip");
    const auto entries = kov::test::list_archive(temp / "attachments.zip");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries.at("b.pdf") == pdf2);
    EXPECT_TRUE(entries.at("c.pdf") == pdf3);
    // The attachment's bytes equal the archive left in the temp folder.
    EXPECT_TRUE(mail.attachments[0].data == kov::test::read_file(temp / "attachments.zip"));
}

// The one-attachment procedure names the zip after the chosen file, so report.pdf becomes
// report.zip holding report.pdf.
TEST_F(MailProceduresTest, TheOneAttachmentProcedureZipsTheChosenFileUnderItsOwnName) {
    screen.choose_files({"K:\\X\\report.pdf"});
    EXPECT_EQ(
        JUMPSTARTMAPISENDPROCEDUREWITHONEATTACHMENTEMAILPOS("vendor@acme.example", {}, {}, {}, {}, {}, 1), 1);
    const kov::test::ParsedMail mail = sent_mail();
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].filename, "report.zip");
    const auto entries = kov::test::list_archive(temp / "report.zip");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries.at("report.pdf") == pdf1);
    EXPECT_THAT(screen.windows_shown(), IsEmpty()) << "its window is hidden";
}

// What the person sees when no message goes out, and that nothing was handed over then.
TEST_F(MailProceduresTest, NothingIsSentWithoutAttachments) {
    // Shown when zipping has no files.
    const std::string nothing = "No files provided. Nothing to zip.";
    struct Case {
        const char* what;
        std::function<void(kov::HeadlessDisplay&)> script;
        MailProcedure* procedure;
        MailText attachments;
        unsigned char zip;
        std::vector<std::string> messages;
        const char* caption; // of the first message
    };
    // A compose call whose list has no entries or a missing file shows the "nothing" message after
    // any file error. With ", ," that means the message twice.
    const Case cases[] = {
        {"selection cancelled",
         [](kov::HeadlessDisplay& s) { s.cancel_selector(); },
         &JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE,
         {},
         0,
         {"Email Send Attachments Cancelled."},
         "Operation Cancelled..."},
        {"nothing selected, compose",
         [](kov::HeadlessDisplay& s) { s.choose_files({}); },
         &JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE,
         {},
         0,
         {nothing},
         "Zip Error"},
        {"nothing selected, direct",
         [](kov::HeadlessDisplay& s) { s.choose_files({}); },
         &JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS,
         {},
         0,
         {"Email Send Attachments Cancelled."},
         "Operation Cancelled..."},
        {"one file cancelled",
         [](kov::HeadlessDisplay& s) { s.cancel_selector(); },
         &JUMPSTARTMAPISENDPROCEDUREWITHONEATTACHMENTEMAILPOS,
         {},
         1,
         {"Email Send Attachment Cancelled."},
         "Operation Cancelled..."},
        {"zip list without entries",
         {},
         &JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE,
         ", ,",
         1,
         {nothing, nothing},
         "Zip Error"},
        {"zip of a missing file",
         {},
         &JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE,
         "K:\\PO\\GONE.pdf",
         1,
         {"A file to zip was not found. (K:\\PO\\GONE.pdf)", nothing},
         "Zip Error"},
    };
    // Each case gets a fresh headless display, which becomes the one in use instead of the
    // fixture's screen for the body of the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kov::HeadlessDisplay s;
        kov::ScopedDisplay here(s);
        // Only the selector cases need a script; the cases with a caller's list do their zipping
        // without the selector.
        if (c.script) c.script(s);
        // Each expected message is announced to the display before the call.
        for (const std::string& m : c.messages)
            s.expect_message(m);
        // Every case returns 0, meaning nothing was sent.
        EXPECT_EQ(c.procedure("vendor@acme.example", {}, {}, {}, {}, c.attachments, c.zip), 0);
        std::vector<std::string> texts;
        for (const kov::ShownMessage& m : s.messages())
            texts.push_back(m.request.text);
        EXPECT_EQ(texts, c.messages);
        if (!s.messages().empty()) {
            EXPECT_EQ(s.messages()[0].request.caption, c.caption);
        }
        // Neither capture script left a .args file, so nothing was handed over in any case.
        EXPECT_FALSE(ran("xdg-email"));
        EXPECT_FALSE(ran("sendmail"));
        EXPECT_THAT(s.failures(), IsEmpty());
    }
}

TEST_F(MailProceduresTest, AFailedSendShowsTheErrorNumberAndText) {
    // The capture script's status file holds 75, and the send reports status 75.
    kov::test::write_file(bin / "sendmail.status", "75");
    EXPECT_EQ(JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS("vendor@acme.example", {}, {}, {}, {},
                                                                   "K:\\PO\\a.pdf", 0),
              0);
    const std::string kit = "The mail program reported an error (status 75).";
    // Two messages appear: the mail program's own text first, then the send failure with Error (2)
    // and the same text.
    ASSERT_THAT(message_texts(), ElementsAre(kit, "MAPI.SendMessage() failed:| Error (2) " + kit));
    EXPECT_EQ(screen.messages()[1].request.caption, "Send Error...");
    EXPECT_EQ(screen.messages()[1].request.icon, kov::MessageIcon::Information);

    // A file that is not there stops the send instead of being left out.
    kov::HeadlessDisplay again;
    kov::ScopedDisplay here(again);
    // The missing second file stops the send with Error (11), and the compose command is never
    // started.
    EXPECT_EQ(JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE("vendor@acme.example", {}, {}, {}, {},
                                                            "K:\\PO\\a.pdf,K:\\PO\\GONE.pdf", 0),
              0);
    ASSERT_EQ(again.messages().size(), 2u);
    EXPECT_EQ(again.messages()[1].request.text,
              "MAPI.SendMessage() failed:| Error (11) The attachment \"K:\\PO\\GONE.pdf\" was not found.");
    EXPECT_FALSE(ran("xdg-email"));
}

TEST_F(MailProceduresTest, SendPdfByEmailHandsThePdfToTheComposeWindowAndAlwaysAnswersFalse) {
    // The lookup maps a window name to its send routine and gives nullptr for a name it does not
    // know.
    EXPECT_EQ(send_pdf_member_for("CriteriaForGLReport"), &SendPdfForGLReport);
    EXPECT_EQ(send_pdf_member_for("BrowsePO03PurchaseOrders"), nullptr);

    // Trailing spaces on the address and the file name are trimmed. The routine answers false even
    // though the compose command ran.
    EXPECT_FALSE(
        SendPdfByEmail(SendPdfForMonthlyTrialBalance, "controller@kov.example   ", "K:\\PO\\a.pdf   "));
    const auto o = options(args_of("xdg-email"));
    EXPECT_THAT(values(o, "--to"), ElementsAre("controller@kov.example"));
    EXPECT_THAT(values(o, "--subject"), ElementsAre("Trial Balance Report"));
    EXPECT_THAT(values(o, "--body"), ElementsAre("Trial Balance Report Attached"));
    EXPECT_THAT(values(o, "--attach"), ElementsAre((data / "PO" / "a.pdf").string()));
    const kov::WindowSnapshot* window = screen.window("CriteriaForMonthlyTrialBalance");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption, "Preparing Email...Please be patient");
    EXPECT_THAT(screen.messages(), IsEmpty());

    // A failure is the mail procedure's to show; the routine adds nothing.
    kov::test::write_file(bin / "xdg-email.status", "1");
    EXPECT_FALSE(SendPdfByEmail(SendPdfForPrintingPOEmail, "vendor@acme.example", "K:\\PO\\b.pdf"));
    ASSERT_EQ(screen.messages().size(), 2u);
    EXPECT_EQ(screen.messages()[1].request.caption, "Send Error...");
}

TEST_F(MailProceduresTest, BothLibrariesExportTheirCopiesUnderTheirOwnNames) {
    // TAMBRILL exports its compose procedure under a name ending in TAMBRILL, the two send
    // procedures under their plain names, and SENDSMTPEMAILPURORD.
    kov::SharedLibrary tambrill(kov::test::binary_folder() / "libTAMBRILL.so", "TAMBRILL");
    for (const char* name : {"JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACETAMBRILL",
                             "JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS",
                             "JUMPSTARTMAPISENDPROCEDUREWITHONEATTACHMENTEMAILPOS"})
        EXPECT_NO_THROW(tambrill.exports().function<MailProcedure>(name)) << name;
    EXPECT_NO_THROW(tambrill.exports().function<void()>("SENDSMTPEMAILPURORD"));

    kov::SharedLibrary vornex(kov::test::binary_folder() / "libVORNEX.so", "VORNEX");
    // VORNEX has no direct send export. Its compose procedure, called through the export, fills in
    // the default body.
    EXPECT_FALSE(vornex.exports().has("JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS"));
    const unsigned char sent = vornex.exports().call<MailProcedure>(
        "JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACEVORNEX", MailText("controller@kov.example"),
        MailText("General Ledger Report"), MailText{}, MailText{}, MailText{}, MailText("K:\\PO\\a.pdf"),
        static_cast<unsigned char>(0));
    EXPECT_EQ(sent, 1);
    const auto o = options(args_of("xdg-email"));
    EXPECT_THAT(values(o, "--to"), ElementsAre("controller@kov.example"));
    EXPECT_THAT(values(o, "--body"), ElementsAre("This is the message body."));
}

} // namespace
} // namespace module
