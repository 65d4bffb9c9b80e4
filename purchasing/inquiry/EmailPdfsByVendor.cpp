#include "purchasing/inquiry/EmailPdfsByVendor.h"

#include "common/LibraryGlobals.h"
#include "common/MailProcedures.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Window.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "purchasing/inquiry/SENDSMTPEMAILPURORD.h"
#include "resources/common/PreparingEmailWindow.h"

#include <algorithm>
#include <filesystem>

namespace inquiry {

namespace {

constexpr std::size_t AttachmentLimit = 64000;

// AddAttachmentName: the group's file names, ";"-joined for SMTP, one per line for the mail client.
std::string AttachmentList(const std::vector<QueuedPdf>& queue, std::size_t first, std::size_t end,
                           bool smtp) {
    std::string list;
    for (std::size_t i = first; i < end; ++i) {
        if (!list.empty()) list += smtp ? ";" : "\r\n";
        list += std::string(kov::clip(queue[i].FileName));
    }
    return list.substr(0, AttachmentLimit);
}

// The vendor's address, blank when the vendor is not on file.
std::string vendor_address(const kov::Str<9>& vendor) {
    APVEN.VendCode = vendor.view();
    if (ACCESS.AP02VENDOR.TRYFETCH(AP02VENDORRecord::UKVENDCODE) != 0) return {};
    return APVEN.EmailAddress.clip();
}

// Sends one vendor's message; true when it went out. The SMTP values are the ones
// SENDSMTPEMAILPURORD sends with, this vendor's address, subject and files in place of the
// module's: a window on another thread shows and mails its own address meanwhile.
bool send_vendor_message(const std::string& address, const std::string& attachments, bool smtp) {
    const std::string subject = "Purchase Order";
    if (smtp) {
        // Cut to the widths of the module's address and subject fields, as when sent through them.
        const kov::Str<100> to(address);
        const kov::Str<14> title(subject);
        return SendSmtpMessage(LoadSmtpSettings(to.view(), title.view(), MOD.BODY.view(), attachments));
    }
    const std::string body = MOD.BODY.clip();
    return module::JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS(address, subject, body, std::nullopt,
                                                                        std::nullopt, attachments, 1) == 1;
}

// RemoveSentPdfFiles: every queued file goes, mailed or not; a file already gone is no matter.
void RemoveSentPdfFiles(std::vector<QueuedPdf>& queue) {
    for (const QueuedPdf& q : queue) {
        const kov::MappedPath file = kov::map_path(kov::clip(q.FileName));
        std::error_code ec;
        if (file.ok()) std::filesystem::remove(file.path, ec);
    }
    queue.clear();
}

} // namespace

int EmailPdfsByVendor(std::vector<QueuedPdf>& queue) {
    const bool smtp = module::GLO.USESMTP == "Y";
    MOD.EmailsSent = 0;
    {
        kov::Window preparing(module::PreparingEmailWindow());
        preparing.open("PreparingEmail");
        preparing.display();
        std::stable_sort(queue.begin(), queue.end(), [](const QueuedPdf& a, const QueuedPdf& b) {
            return a.VendCode.view() < b.VendCode.view();
        });
        ACCESS.AP02VENDOR.USEFILE();
        for (std::size_t first = 0; first < queue.size();) {
            std::size_t end = first;
            while (end < queue.size() && queue[end].VendCode == queue[first].VendCode)
                ++end;
            const kov::Str<9> vendor = queue[first].VendCode;
            const std::string attachments = AttachmentList(queue, first, end, smtp);
            first = end;
            const std::string address = vendor_address(vendor);
            if (kov::clip(address).empty()) {
                kov::MESSAGE("Email address not found for " + vendor.clip());
                continue;
            }
            const std::uint16_t before = MOD.EmailsSent;
            const bool sent = send_vendor_message(address, attachments, smtp);
            MOD.EmailsSent = static_cast<std::uint16_t>(before + (sent ? 1 : 0));
        }
        ACCESS.AP02VENDOR.CLOSE();
        preparing.close();
    }
    RemoveSentPdfFiles(queue);
    const int mailed = MOD.EmailsSent;
    if (mailed > 0) kov::MESSAGE("Emailing Complete");
    return mailed;
}

} // namespace inquiry
