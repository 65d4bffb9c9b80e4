// The entry module's print procedures, as TAMBRILL exports them: the printing procedures bound
// to the entry module's own print variables (entry::MOD).
#pragma once

#include "purchasing/printing/PrintModule.h"

namespace entry {

// The entry module's copies of the print procedures, for the print windows.
const printing::PrintModule& entry_printing();

void PrintPOFormALaserReport();
void PrintPOFormALaserMASKReport();
void PrintPOFormBReport();
void PrintPOFormBMASKReport();
void CriteriaForPrintingPOEmail();
void CriteriaForPrintingPO();
void CriteriaForPOLaserAdjustments();

} // namespace entry
