/*
 * Sends one message per SENDMAIL call. The route, addresses and attachments are checked and the
 * MIME text rendered before libcurl is started, so a bad argument fails without any network
 * traffic. fail() records the text, shows it when asked, and returns the number. A CA file, if
 * set, is merged with libcurl's default bundle in memory. The upload callback then feeds the
 * rendered message to libcurl.
 */
#include "platform/kit/MAILSENDERCLASS.h"

#include "platform/kit/HNDUtil.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/MailAddress.h"
#include "platform/kit/MimeMessage.h"
#include "platform/kit/SmtpRoute.h"
#include "platform/runtime/Win1252.h"

#include <curl/curl.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace kov {

namespace {

std::string trimmed(std::string_view text) {
    // Trims only blanks, not tabs. All-blank text gives an empty string.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Appends the whole file and a newline, so the next PEM file starts on its own line. Returns false
// only when the file cannot be opened.
bool read_text_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream data;
    data << in.rdbuf();
    out += data.str();
    out += '\n';
    return true;
}

struct Upload {
    const std::string* data;
    std::size_t sent = 0;
};

// libcurl calls this until it returns 0, which ends the upload. With a 100-byte message and a
// 64-byte buffer, the calls return 64, 36 and 0.
std::size_t read_upload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const std::size_t n = std::min(size * count, upload->data->size() - upload->sent);
    std::memcpy(buffer, upload->data->data() + upload->sent, n);
    upload->sent += n;
    return n;
}

// One overload for the easy handle and one for the recipient list.
struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

// Only the CA file comes from the suite settings. The default path mapping is used and no message
// hook is set.
MAILSENDERCLASS::MAILSENDERCLASS() : MAILSENDERCLASS(SmtpSetup{load_kit_settings().smtp_ca_file, {}, {}}) {}

MAILSENDERCLASS::MAILSENDERCLASS(SmtpSetup setup) : setup_(std::move(setup)) {}

long MAILSENDERCLASS::fail(long number, std::string text, bool show) {
    error_text_ = std::move(text);
    if (show && setup_.show_message) setup_.show_message(error_text_, "SMTP Error");
    return number;
}

long MAILSENDERCLASS::SENDMAIL(const std::string& server, const std::string& user,
                               const std::string& password, long port, long ssl, long show_errors,
                               long timeout, const std::string& client_name, const std::string& from,
                               const std::string& to, const std::string& reply_to, const std::string& subject,
                               const std::string& text, const std::string&, const std::string& alt_text,
                               const std::string& attachments, const std::string& cc,
                               const std::string& bcc) {
    // Cleared at the start, so error_text() describes only this call.
    error_text_.clear();
    const bool show = show_errors != 0;
    const std::string host = trimmed(server);
    const std::string login = to_utf8(trimmed(user));
    // Credentials are used only when the user name is not blank; otherwise the password is
    // ignored.
    const bool credentials = !login.empty();

    const auto route = plan_smtp_route(host, port, ssl != 0, credentials, trimmed(client_name));
    if (!route)
        return fail(BadServer,
                    "The SMTP server \"" + host + "\" or the client name is not a valid host name.", show);

    MimeMessage message;
    std::string bad;
    const auto sender = MailAddress::parse(to_utf8(from));
    if (!sender)
        return fail(BadAddress, "The sender address \"" + trimmed(from) + "\" is not a valid e-mail address.",
                    show);
    message.set_from(*sender);
    if (!trimmed(reply_to).empty()) {
        const auto reply = MailAddress::parse(to_utf8(reply_to));
        if (!reply)
            return fail(BadAddress, "The reply address \"" + trimmed(reply_to) + "\" is not valid.", show);
        message.set_reply_to(*reply);
    }
    std::vector<MailAddress> to_list, cc_list, bcc_list;
    // Short-circuit evaluation stops at the first list that fails, and `bad` holds the entry that
    // failed.
    if (!parse_address_list(to, to_list, bad) || !parse_address_list(cc, cc_list, bad) ||
        !parse_address_list(bcc, bcc_list, bad))
        return fail(BadAddress, "The address \"" + bad + "\" is not a valid e-mail address.", show);
    for (MailAddress& a : to_list)
        message.add_to(std::move(a));
    for (MailAddress& a : cc_list)
        message.add_cc(std::move(a));
    for (MailAddress& a : bcc_list)
        message.add_bcc(std::move(a));
    const std::vector<std::string> recipients = message.envelope_recipients();
    if (recipients.empty()) return fail(NoRecipient, "The message has no recipient.", show);

    message.set_subject(to_utf8(trimmed(subject)));
    const std::string body = trimmed(text).empty() ? alt_text : text;
    // Trailing blanks are cut: "Hi  " becomes "Hi". For an all-blank body, npos + 1 wraps to 0,
    // giving an empty body.
    message.set_body(to_utf8(body.substr(0, body.find_last_not_of(' ') + 1)));

    std::string list = attachments;
    // Both separators split alike: "A.PDF\r\nB.PDF;C.PDF" gives three entries.
    HNDUtil::ReplaceAll(list, "\r\n", ";");
    for (const std::string& entry : HNDUtil::split_list(list, ";")) {
        const std::string name = trimmed(entry);
        if (name.empty()) continue;
        const std::filesystem::path path = map_system_path(setup_.map_path, name);
        std::error_code ec;
        // The error_code form does not throw. An unmappable name maps to an empty path and counts
        // as missing.
        if (!std::filesystem::is_regular_file(path, ec))
            return fail(AttachmentMissing, "The attachment \"" + name + "\" was not found.", show);
        message.add_attachment(path, path.filename().string());
    }
    std::string mime;
    try {
        mime = message.render();
    } catch (const MailError& e) {
        // Rendering errors come back as UTF-8 and are converted to Windows-1252 for the caller.
        return fail(AttachmentMissing, from_utf8(e.what()), show);
    }

    static std::once_flag curl_ready;
    // call_once runs the global init once per process, even when several threads send at once.
    std::call_once(curl_ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) return fail(CURLE_FAILED_INIT, "The SMTP component could not be started.", show);
    CURL* h = handle.get();

    // The extra CA file is trusted besides the system store, not instead of it: both go into one
    // bundle in memory.
    std::string bundle;
    if (!setup_.ca_file.empty()) {
        char* system_bundle = nullptr;
        // libcurl's default bundle is added when it has one. If that file cannot be read, it is
        // skipped; only the extra file is required.
        if (curl_easy_getinfo(h, CURLINFO_CAINFO, &system_bundle) == CURLE_OK && system_bundle)
            read_text_file(system_bundle, bundle);
        if (!read_text_file(setup_.ca_file, bundle))
            return fail(CaFileUnreadable, "The CA file " + setup_.ca_file + " could not be read.", show);
        // CURL_BLOB_COPY makes libcurl take its own copy of the bundle.
        curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_COPY};
        curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &blob);
    }

    // libcurl writes into this buffer during curl_easy_perform, so it must live until the call
    // returns.
    char error_buffer[CURL_ERROR_SIZE] = {};
    Upload upload{&mime};
    std::unique_ptr<curl_slist, CurlDeleter> rcpt;
    for (const std::string& r : recipients)
        rcpt.reset(curl_slist_append(rcpt.release(), ("<" + r + ">").c_str()));
    const std::string mail_from = "<" + sender->mailbox + ">";

    curl_easy_setopt(h, CURLOPT_URL, route->url.c_str());
    // URLs for any other protocol are refused.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(h, CURLOPT_USE_SSL,
                     route->tls == SmtpRoute::Tls::WhenOffered ? CURLUSESSL_TRY : CURLUSESSL_ALL);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (credentials) {
        curl_easy_setopt(h, CURLOPT_USERNAME, login.c_str());
        // libcurl copies option strings, so the temporary UTF-8 password may end with this
        // statement.
        curl_easy_setopt(h, CURLOPT_PASSWORD, to_utf8(password).c_str());
    }
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, mail_from.c_str());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(h, CURLOPT_READFUNCTION, read_upload);
    curl_easy_setopt(h, CURLOPT_READDATA, &upload);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mime.size()));
    // Timeouts are kept without signals, so threads cannot be disturbed by them.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Gives up after `timeout` seconds below one byte per second; 0 means 60 seconds.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, timeout > 0 ? timeout : 60L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_buffer);

    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        std::string why = curl_easy_strerror(rc);
        // The buffer's detail is added only when it says more than the code's own text.
        if (error_buffer[0] != '\0' && why != error_buffer) why += ": " + std::string(error_buffer);
        if (rc == CURLE_USE_SSL_FAILED) why += " (the server does not offer TLS; nothing was sent)";
        // libcurl's own code is returned as the error number.
        return fail(rc, "Sending the e-mail failed (" + std::to_string(rc) + "): " + why, show);
    }
    return NoError;
}

} // namespace kov
