// The inquiry module's print procedures, as TAMBRILL exports them: the purchase-order forms, the
// form A mask and the three print windows, bound to the inquiry module's own variables
// (inquiry::MOD) and to the inquiry's copies of the forms.
//
// What the inquiry's copies do their own way is data of the instance: the forms walk the PO's
// lines (form A by line number, form B as stored) and break pages after 25 bands (23 before a
// line with description bands); form A prints copy labels 1 to 3 only and leaves out the "PDF
// Done" note when its PDF is mailed (the e-mail switch, or a range run with the action EMAIL);
// the mask previews or prints as MOD:Preview says; the adjustment window has no Help button.
#pragma once

#include "purchasing/printing/PrintModule.h"

namespace inquiry {

// The print windows' copies: form A always tells where its PDF went unless it is mailed
// (MOD:EMAILPDF), whatever another window of the module has chosen meanwhile.
const printing::PrintModule& inquiry_printing();

// Form A as the range run prints it: `mailed` leaves out the "PDF Done" note, the PDF being
// mailed by the run. PrintPOFormALaserReportFromInquiry is this with mailed when MOD:ACTIONTOTAKE
// is "EMAIL". What the run put out; nothing when the PO is not on file.
module::ReportOutcome print_form_a_for_range(printing::PrintVariables& vars, bool mailed);
// Form B from the inquiry, over the given set; nothing when the PO is not on file.
module::ReportOutcome print_form_b_from_inquiry(printing::PrintVariables& vars);

void PrintPOFormALaserReportFromInquiry();
void PrintPOFormBReportFromInquiry();
void PrintPOFormALaserMASKReportFromInq();
void CriteriaForPrintingPOfromInquiryEmail();
void CriteriaForPrintingPOfromInquiry();
void CriteriaForPOLaserAdjustmentsFromInq();

} // namespace inquiry
