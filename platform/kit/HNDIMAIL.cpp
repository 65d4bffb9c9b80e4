/*
 * Sends an e-mail in one of two ways that share one preparation. prepare clears the last error,
 * parses the three recipient lists, converts subject and body from Windows-1252 to UTF-8 and
 * resolves the attachment list to files. send_with_compose then turns the result into a command
 * line for the desktop mail client. send_direct instead builds a MimeMessage and pipes its text to
 * the sendmail program. Each failure goes through fail, which records an error number and text for
 * error_number() and error_text().
 */
#include "platform/kit/HNDIMAIL.h"

#include "platform/kit/ChildProcess.h"
#include "platform/kit/HeaderText.h"
#include "platform/kit/MailAddress.h"
#include "platform/kit/MimeMessage.h"
#include "platform/runtime/Win1252.h"

#include <filesystem>

namespace kov {

// The message after checking, in UTF-8, for whichever way it is sent.
struct HNDIMAIL::Prepared {
    std::vector<MailAddress> to, cc, bcc;
    std::string subject; // UTF-8
    std::string body;    // UTF-8
    struct File {
        std::filesystem::path path;
        std::string name; // UTF-8, as the recipient sees it
    };
    std::vector<File> files;
};

// No path mapper, selector or message hook: file selection answers false and fail shows nothing.
HNDIMAIL::HNDIMAIL() : HNDIMAIL(MailSetup{load_kit_settings(), {}, {}, {}}) {}

// setup.select_files is still whole here, because the HNDDisk member is declared, and so built,
// before setup_ takes over setup.
HNDIMAIL::HNDIMAIL(MailSetup setup) : HNDDisk(setup.select_files), setup_(std::move(setup)) {}

void HNDIMAIL::clear_error() {
    error_number_ = NoError;
    error_text_.clear();
}

// The settings hold the address in UTF-8; callers get it back in Windows-1252.
std::string HNDIMAIL::default_address() const {
    return from_utf8(setup_.settings.account_address);
}

// Answers false, so callers can return fail(...) directly; a message is shown only when
// show_own_messages is on and a message hook exists.
bool HNDIMAIL::fail(int number, std::string text) {
    error_number_ = number;
    error_text_ = std::move(text);
    if (show_own_messages_ && setup_.show_message) setup_.show_message(error_text_, "Mail Error");
    return false;
}

bool HNDIMAIL::prepare(const std::string& to, const std::string& subject, const std::string& body,
                       const std::string& cc, const std::string& bcc, const std::string& attachments,
                       Prepared& out) {
    clear_error();
    // Receives the address that does not parse; the first list that fails stops the chain, so the
    // lists after it are not read.
    std::string bad;
    if (!parse_address_list(to, out.to, bad) || !parse_address_list(cc, out.cc, bad) ||
        !parse_address_list(bcc, out.bcc, bad))
        return fail(InvalidRecipients, "The address \"" + bad + "\" is not a valid e-mail address.");
    out.subject = single_line(to_utf8(subject)); // a subject is one line, whichever way it goes
    // Fixed-width texts arrive blank-padded; the padding is not part of the message.
    out.body = to_utf8(body.substr(0, body.find_last_not_of(' ') + 1));
    // Only trailing blanks are cut from the subject; leading ones stay.
    while (!out.subject.empty() && out.subject.back() == ' ')
        out.subject.pop_back();

    // The list is CR/LF-separated after a selection; a list the caller wrote may use the
    // selector's separator instead.
    for (const std::string& line : HNDUtil::split_list(attachments, "\r\n")) {
        // Each line is split again by the selector's separator, "," unless it was set.
        for (const std::string& entry : HNDUtil::split_list(line, HNDDisk.separator())) {
            std::string name = entry;
            // split_list already dropped the trailing blanks; the leading ones go here.
            while (!name.empty() && name.front() == ' ')
                name.erase(0, 1);
            if (name.empty()) continue;
            // The name is resolved through the setup's path mapper before the disk is checked.
            const std::filesystem::path path = map_system_path(setup_.map_path, name);
            std::error_code ec;
            // A missing file, a folder, or an error while checking all count as not found.
            if (!std::filesystem::is_regular_file(path, ec)) {
                if (stop_on_missing_)
                    return fail(AttachmentNotFound, "The attachment \"" + name + "\" was not found.");
                continue;
            }
            // The recipient sees only the file's own name, not its folder.
            out.files.push_back({path, path.filename().string()});
        }
    }
    return true;
}

bool HNDIMAIL::send_with_compose(const std::string& to, const std::string& subject, const std::string& body,
                                 const std::string& cc, const std::string& bcc,
                                 const std::string& attachments, bool, bool, bool) {
    Prepared message;
    if (!prepare(to, subject, body, cc, bcc, attachments, message)) return false;
    // Every value follows its option, so no text can be taken for an option of its own.
    std::vector<std::string> argv{setup_.settings.compose_command, "--utf8"};
    // An empty subject or body is left off the command line rather than passed as an empty value.
    if (!message.subject.empty()) argv.insert(argv.end(), {"--subject", message.subject});
    if (!message.body.empty()) argv.insert(argv.end(), {"--body", message.body});
    // Only each address's mailbox is passed to the client.
    for (const MailAddress& a : message.to)
        argv.insert(argv.end(), {"--to", a.mailbox});
    for (const MailAddress& a : message.cc)
        argv.insert(argv.end(), {"--cc", a.mailbox});
    for (const MailAddress& a : message.bcc)
        argv.insert(argv.end(), {"--bcc", a.mailbox});
    for (const Prepared::File& f : message.files)
        argv.insert(argv.end(), {"--attach", f.path.string()});

    // No input is given, so the client's standard input is empty.
    const ProgramRun run = run_program(argv, std::nullopt);
    if (!run.started)
        return fail(Failure, "The desktop mail client could not be started (" + run.error + ").");
    // Status 2 is taken as a missing attachment; any other non-zero status is a general failure.
    if (run.exit_status == 2)
        return fail(AttachmentNotFound, "The desktop mail client did not find an attachment.");
    if (run.exit_status != 0)
        return fail(Failure, "The desktop mail client reported an error (status " +
                                 std::to_string(run.exit_status) + ").");
    return true;
}

bool HNDIMAIL::send_direct(const std::string& to, const std::string& subject, const std::string& body,
                           const std::string& cc, const std::string& bcc, const std::string& attachments,
                           bool, bool, bool) {
    Prepared prepared;
    if (!prepare(to, subject, body, cc, bcc, attachments, prepared)) return false;
    MimeMessage message;
    // Without a parsable account address the message gets no From set here.
    if (auto from = MailAddress::parse(setup_.settings.account_address)) message.set_from(*from);
    // The prepared lists are moved, since nothing reads them after this.
    for (MailAddress& a : prepared.to)
        message.add_to(std::move(a));
    for (MailAddress& a : prepared.cc)
        message.add_cc(std::move(a));
    for (MailAddress& a : prepared.bcc)
        message.add_bcc(std::move(a));
    message.set_subject(prepared.subject);
    message.set_body(prepared.body);
    for (const Prepared::File& f : prepared.files)
        message.add_attachment(f.path, f.name);

    const std::vector<std::string> recipients = message.envelope_recipients();
    // prepare accepts empty lists, so a message with no recipient is caught only here.
    if (recipients.empty()) return fail(InvalidRecipients, "The message has no recipient.");
    std::string text;
    try {
        text = with_unix_line_ends(message.render());
    } catch (const MailError& e) {
        // The exception text is UTF-8 and is converted like the other texts the caller reads.
        return fail(AttachmentOpenFailure, from_utf8(e.what()));
    }
    // "-i": a line of a single dot is text, not the end; "--": no address is read as an option.
    std::vector<std::string> argv{setup_.settings.sendmail_program, "-i", "--"};
    argv.insert(argv.end(), recipients.begin(), recipients.end());
    // The message text goes to the program's standard input; run.error is set if not all of it
    // could be written.
    const ProgramRun run = run_program(argv, text);
    if (!run.started) return fail(Failure, "The mail program could not be started (" + run.error + ").");
    // Checked in order: not started, input cut short, then a non-zero exit status.
    if (!run.error.empty())
        return fail(Failure, "The mail program did not take the whole message (" + run.error + ").");
    if (run.exit_status != 0)
        return fail(Failure,
                    "The mail program reported an error (status " + std::to_string(run.exit_status) + ").");
    return true;
}

} // namespace kov
