// What a module that prints purchase orders hands to the print windows besides its print
// variables: its own copies of the print procedures and the names its windows go by. The entry
// module has one (EntryPrinting), the inquiry module another, so a window built once runs the
// module's own reports against the module's own variables.
#pragma once

#include "common/SendPdfByEmail.h"
#include "purchasing/printing/PrintVariables.h"

namespace printing {

struct PrintModule {
    void (*FormA)(PrintVariables&) = nullptr;       // PrintPOFormALaserReport
    void (*FormB)(PrintVariables&) = nullptr;       // PrintPOFormBReport
    void (*MaskA)(PrintVariables&) = nullptr;       // PrintPOFormALaserMASKReport
    void (*Adjustments)(PrintVariables&) = nullptr; // CriteriaForPOLaserAdjustments
    // Names of the windows (error handler, stored positions, PDF name rules).
    const char* email_window = "CriteriaForPrintingPOEmail";
    const char* criteria_window = "CriteriaForPrintingPO";
    const char* adjustment_window = "CriteriaForPOLaserAdjustments";
    const module::SendPdfMember* mail = &module::SendPdfForPrintingPOEmail;
    bool adjustment_help_button = true;
};

// A company prints on form B only when its form type is "B"; every other type prints form A.
bool UsesFormB();                                                // from POCO
void TakeCopyLabels(PrintVariables& MOD);                        // MOD:CopyLabel 1-4 from POCO
void PrintByFormType(PrintVariables& MOD, const PrintModule& m); // form A or form B by POCO
// After PrintByFormType: whether the run's output got where MOD:PDF sent it (the PDF written, or
// the pages at the printer). A failed run leaves the order unprinted.
bool PrintReachedOutput(const PrintVariables& MOD);
// Reads the first company record into POCO (0, or the error code with POCO cleared).
int ReadCompany();

} // namespace printing
