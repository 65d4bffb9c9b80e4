// CriteriaForPrintingPOEmail: the print window of a form-A company's purchase order. Takes the
// message to print, previews, prints or writes the PO as a PDF, runs the adjustment window, and
// mails the PDF to the address shown (the vendor's) when "Email on PDF" is ticked.
//
// A form-B company gets Preview, Print and Cancel only. MOD:PrintPO becomes "Y" after a Print
// or PDF run that completed, so the caller can put the PO's status back otherwise.
#pragma once

#include "purchasing/printing/PrintModule.h"

namespace printing {

void CriteriaForPrintingPOEmail(PrintVariables& MOD, const PrintModule& module);

} // namespace printing
