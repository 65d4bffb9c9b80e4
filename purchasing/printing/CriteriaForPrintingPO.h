// CriteriaForPrintingPO: the print window of a form-B company's purchase order (it serves form
// A companies too): the message to print, then Preview, Print, PDF (form A), Align (form A) or
// Cancel. Sets MOD:EMAILPDF to "N", so a form A it runs always tells where its PDF went.
#pragma once

#include "purchasing/printing/PrintModule.h"

namespace printing {

void CriteriaForPrintingPO(PrintVariables& MOD, const PrintModule& module);

} // namespace printing
