// What a module that prints purchase orders hands to the print windows besides its print
// variables: its own copies of the print procedures and the names its windows go by. The entry
// module has one (entry_printing), the inquiry module another, so a window built once runs the
// module's own reports against the module's own variables.
#pragma once

#include "common/ReportOutcome.h"
#include "common/SendPdfByEmail.h"
#include "purchasing/printing/PrintVariables.h"

struct PO01POCompanyRecord;

namespace printing {

struct PrintModule {
    using Outcome = module::ReportOutcome;
    Outcome (*form_a)(PrintVariables&) = nullptr;      // PrintPOFormALaserReport
    Outcome (*form_b)(PrintVariables&) = nullptr;      // PrintPOFormBReport
    void (*mask_a)(PrintVariables&) = nullptr;         // PrintPOFormALaserMASKReport
    Outcome (*adjustments)(PrintVariables&) = nullptr; // CriteriaForPOLaserAdjustments: its Prt Invoice
    // Which runs of the print windows mark the PO printed (MOD:PrintPO "Y"). The entry form counts
    // every run whose pages reached paper or a PDF, from the previewer and the alignment window
    // too; the inquiry counts only its windows' own Print and PDF.
    bool every_route_marks_printed = true;
    // Names of the windows (error handler, stored positions, PDF name rules).
    const char* email_window = "CriteriaForPrintingPOEmail";
    const char* criteria_window = "CriteriaForPrintingPO";
    const char* adjustment_window = "CriteriaForPOLaserAdjustments";
    const module::SendPdfMember* mail = &module::SendPdfForPrintingPOEmail;
    bool adjustment_help_button = true;
};

// A company prints on form B only when its form type is "B"; every other type prints form A.
bool uses_form_b();                         // from POCO
void take_copy_labels(PrintVariables& MOD); // MOD:CopyLabel 1-4 from POCO
void take_copy_labels(PrintVariables& MOD, const PO01POCompanyRecord& company);
// Form A or form B by POCO, and what that run put out (nothing when the module has no such form).
module::ReportOutcome print_by_form_type(PrintVariables& MOD, const PrintModule& m);
// MOD:PrintPO "Y" after a print window's run whose pages reached paper or a PDF, when the module
// counts that route (`own_button`: the window's Print or PDF, which every module counts). A run
// that put nothing out, or failed, leaves the flag as it was.
void mark_printed(PrintVariables& MOD, const PrintModule& m, const module::ReportOutcome& out,
                  bool own_button);

} // namespace printing
