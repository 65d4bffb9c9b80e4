/*
 * Finds the mail member of a criteria window and hands a PDF to the mail procedure, with the
 * recipient, subject, text and file name each cut and blank-padded to a fixed width, while the
 * preparing-email window is on screen.
 */
#include "common/SendPdfByEmail.h"

#include "common/MailProcedures.h"
#include "platform/runtime/Window.h"
#include "resources/common/PreparingEmailWindow.h"

#include <array>
#include <string>

namespace module {

namespace {

// A text in a field of `width` characters: cut to it, blank-padded to it.
std::string padded_field(std::string_view text, std::size_t width) {
    // The text is cut before padding: "Purchase Order" at width 14 stays as it is, and a
    // 70-character file name at width 60 loses its last 10 characters.
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

} // namespace

const SendPdfMember* send_pdf_member_for(std::string_view window) {
    static constexpr std::array members{&SendPdfForPrintingPOEmail, &SendPdfForPrintingPOfromInquiryEmail,
                                        &SendPdfForGLReport, &SendPdfForMonthlyTrialBalance};
    // The window name must match exactly; a name that is none of the four members' windows gives
    // nullptr.
    for (const SendPdfMember* m : members)
        if (m->window == window) return m;
    return nullptr;
}

bool SendPdfByEmail(const SendPdfMember& member, std::string_view recipient, std::string_view pdf_file) {
    kov::Window w(PreparingEmailWindow());
    w.open(member.window);
    w.display();
    const std::string subject = padded_field(member.subject, member.subject_width);
    const std::string text = padded_field(member.text, member.text_width);
    JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE(padded_field(recipient, 100), subject, text, std::nullopt,
                                                  std::nullopt, padded_field(pdf_file, 60), 0);
    w.close();
    w.accept(); // closes it
    return false;
}

} // namespace module
