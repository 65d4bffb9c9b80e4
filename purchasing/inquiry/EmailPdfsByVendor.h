// The mailing of a range run: each vendor gets one message with the PDFs of all its purchase
// orders, over SMTP (GLO:USESMTP "Y") or through the mail client; then every queued PDF is
// deleted, mailed or not.
//
// A vendor without an e-mail address is told ("Email address not found for V1") and left out.
// "Emailing Complete" follows when at least one vendor's message went out.
#pragma once

#include "platform/runtime/Str.h"

#include <string>
#include <vector>

namespace inquiry {

// One PDF a range run wrote for mailing.
struct QueuedPdf {
    kov::Str<9> VendCode;
    std::string FileName; // the system's full name (K:\...\PURCHASEORD....PDF)
};

// Mails the queue, empties it and answers the number of vendors mailed (MOD:EmailsSent).
int EmailPdfsByVendor(std::vector<QueuedPdf>& queue);

} // namespace inquiry
