// The mail procedures: one message with file attachments, handed to the desktop's mail client.
//
// Each takes the recipients (CR/LF-separated), subject, text, carbon copies, blind carbon copies
// and the attachments (full file names), every one omittable, and a blank text counts as omitted;
// then the zip flag (1: pack the attachments into one archive first). The answer is 1 when the
// mail client took the message, else 0; whatever went wrong has been shown to the person.
//
//   - the insert-message procedure opens the mail client's compose window with the message;
//   - the multiple- and one-attachment procedures send it without showing it.
// A message always carries attachments: with none given the person picks them.
#pragma once

#include <optional>
#include <string>

namespace module {

using MailText = std::optional<std::string>;
using MailProcedure = unsigned char(MailText to, MailText subject, MailText text, MailText cc, MailText bcc,
                                    MailText attachments, unsigned char zip);

// The insert-message procedure, exported as JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACETAMBRILL
// by TAMBRILL and as JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACEVORNEX by VORNEX.
unsigned char JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE(MailText to, MailText subject, MailText text,
                                                            MailText cc, MailText bcc, MailText attachments,
                                                            unsigned char zip);
unsigned char JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS(MailText to, MailText subject,
                                                                   MailText text, MailText cc, MailText bcc,
                                                                   MailText attachments, unsigned char zip);
unsigned char JUMPSTARTMAPISENDPROCEDUREWITHONEATTACHMENTEMAILPOS(MailText to, MailText subject,
                                                                  MailText text, MailText cc, MailText bcc,
                                                                  MailText attachments, unsigned char zip);

} // namespace module
