// CriteriaForPOLaserAdjustments: edits the form-A position adjustments kept in the data folder's
// LUSKAR.INI and prints with the values on screen: "Prt Invoice" prints the caller's PO on the
// printer and then saves the values; "Print Mask" previews the alignment sheet and saves nothing.
// "Prt Invoice" is off when the caller names no PO (MOD:POToPrint blank).
#pragma once

#include "purchasing/printing/PrintModule.h"

namespace printing {

// What "Prt Invoice" put out (nothing when it was not pressed).
module::ReportOutcome CriteriaForPOLaserAdjustments(PrintVariables& MOD, const PrintModule& module);

} // namespace printing
