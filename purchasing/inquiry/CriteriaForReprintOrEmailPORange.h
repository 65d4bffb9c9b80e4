// CriteriaForReprintOrEmailPORange: prints, previews or writes as PDF files every purchase order
// of a vendor, PO-number or PO-date range (or a combination), and with the action EMAIL mails
// each vendor one message with the PDFs of all its purchase orders, after a confirmation, with a
// record in the user-action log.
//
// Every company form type other than "B" prints form A here, with PDF and Align offered. A PO's
// PDF is queued for mailing only when its run wrote it, so a PO whose run was cancelled or that
// has no lines is never attached; the log record and the mailing follow only when something was
// queued. Align runs the adjustment window as a caller without a PO ("Prt Invoice" off).
#pragma once

namespace inquiry {

void CriteriaForReprintOrEmailPORange();

} // namespace inquiry
