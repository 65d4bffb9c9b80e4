// How a criteria window mails the PDF it has just written: the PDF goes into the mail client's
// compose window, addressed to the address typed on the window, with the window's subject and
// text. Written once; each criteria window names its member.
//
//   if (MOD.EMAILPDF == "Y") SendPdfByEmail(SendPdfForPrintingPOEmail, MOD.EMAILADDRESS.view(),
//                                           MOD.PDFFileName.view());
#pragma once

#include <cstddef>
#include <string_view>

namespace module {

// What differs between the criteria windows: the subject and text, each with the width of the
// window's blank-padded field.
struct SendPdfMember {
    std::string_view window; // the criteria procedure
    std::string_view subject;
    std::size_t subject_width;
    std::string_view text;
    std::size_t text_width;
};

inline constexpr SendPdfMember SendPdfForPrintingPOEmail{"CriteriaForPrintingPOEmail", "Purchase Order", 14,
                                                         "Purchase Order Attached", 23};
inline constexpr SendPdfMember SendPdfForPrintingPOfromInquiryEmail{
    "CriteriaForPrintingPOfromInquiryEmail", "Purchase Order", 14, "Purchase Order Attached", 23};
inline constexpr SendPdfMember SendPdfForGLReport{"CriteriaForGLReport", "General Ledger Report", 21,
                                                  "General Ledger Report Attached", 30};
inline constexpr SendPdfMember SendPdfForMonthlyTrialBalance{
    "CriteriaForMonthlyTrialBalance", "Trial Balance Report", 20, "Trial Balance Report Attached", 30};

// The member of a criteria window, nullptr for a window that mails no PDF.
const SendPdfMember* send_pdf_member_for(std::string_view window);

// Shows "Preparing Email...Please be patient" while the library's insert-message procedure hands
// the PDF (at most 60 characters of name) to the mail client for `recipient` (at most 100).
// Always answers false: what happened to the message the mail procedure has shown already.
bool SendPdfByEmail(const SendPdfMember& member, std::string_view recipient, std::string_view pdf_file);

} // namespace module
