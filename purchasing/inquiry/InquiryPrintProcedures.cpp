/*
 * Holds the inquiry module's print entry points and the PrintModule table that gives the shared
 * printing criteria, mail and adjustment windows this module's form runners and window names. Each
 * form run works on a copy of the variables taken at its start and stops early when no printed
 * order is on file. The table is built once, and each entry point runs with MOD as its variables.
 */
#include "purchasing/inquiry/InquiryPrintProcedures.h"

#include "purchasing/inquiry/ModuleVariables.h"
#include "purchasing/printing/CriteriaForPOLaserAdjustments.h"
#include "purchasing/printing/CriteriaForPrintingPO.h"
#include "purchasing/printing/CriteriaForPrintingPOEmail.h"
#include "purchasing/printing/PrintPOFormALaserMASKReport.h"
#include "purchasing/printing/PrintPOFormALaserReport.h"
#include "purchasing/printing/PrintPOFormBReport.h"
#include "purchasing/printing/PrintedOrder.h"
#include "resources/purchasing/PrintPOFormALaserReportFromInquiry.h"
#include "resources/purchasing/PrintPOFormBReportFromInquiry.h"

#include <cctype>
#include <string>

namespace inquiry {

namespace {

// 25 bands on a page; 23 before a line that brings a description band of its own.
constexpr printing::PageBreakRule InquiryBreaks{24, 22};

// Case-insensitive: "Email" and "EMAIL" both mail, and any other action prints.
bool range_run_mails() {
    std::string action = MOD.ACTIONTOTAKE.clip();
    for (char& c : action)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return action == "EMAIL";
}

// The table's form A never counts as mailed, so its PDF runs keep the done note.
module::ReportOutcome form_a(printing::PrintVariables& vars) {
    return print_form_a_for_range(vars, false);
}

void mask_a(printing::PrintVariables& vars) {
    printing::FormAMaskInstance instance;
    instance.procedure = "PrintPOFormALaserMASKReportFromInq";
    instance.always_preview = false;
    printing::FormAMaskReport(vars, instance).run();
}

module::ReportOutcome adjustments(printing::PrintVariables& vars) {
    return printing::CriteriaForPOLaserAdjustments(vars, inquiry_printing());
}

} // namespace

module::ReportOutcome print_form_b_from_inquiry(printing::PrintVariables& vars) {
    // The choices as the run starts: a window on another thread may change the module's set
    // while this run waits.
    const printing::PrintVariables run = vars;
    // No printed order on file returns a default outcome and prints nothing.
    if (!printing::printed_order_on_file(run)) return {};
    printing::FormBInstance instance;
    instance.procedure = "PrintPOFormBReportFromInquiry";
    instance.form = &printing::PrintPOFormBReportFromInquiryReport();
    instance.breaks = InquiryBreaks;
    instance.walk = printing::FormWalk::LinesAsStored;
    return printing::FormBReport(run, instance).run();
}

// For a mailing run (mailed true), pdf_done_note is turned off.
module::ReportOutcome print_form_a_for_range(printing::PrintVariables& vars, bool mailed) {
    printing::PrintVariables run = vars; // as print_form_b_from_inquiry
    if (!printing::printed_order_on_file(run)) return {};
    printing::FormAInstance instance;
    instance.procedure = "PrintPOFormALaserReportFromInquiry";
    instance.form = &printing::PrintPOFormALaserReportFromInquiryReport();
    instance.breaks = InquiryBreaks;
    instance.last_copy_label = 3;
    // Form A walks lines by number, while form B takes them as stored.
    instance.walk = printing::FormWalk::LinesByNumber;
    instance.pdf_done_note = !mailed;
    const module::ReportOutcome out = printing::FormALaserReport(run, instance).run();
    // Only the logo path goes back to the caller; every other change the run made stays in its
    // copy.
    vars.logo_path = run.logo_path;
    return out;
}

const printing::PrintModule& inquiry_printing() {
    // Built by the lambda on first call only; the static lives for the whole program, so the
    // returned reference stays valid.
    static const printing::PrintModule module = [] {
        printing::PrintModule m;
        m.form_a = &form_a;
        m.form_b = &print_form_b_from_inquiry;
        m.mask_a = &mask_a;
        m.adjustments = &adjustments;
        m.email_window = "CriteriaForPrintingPOfromInquiryEmail";
        m.criteria_window = "CriteriaForPrintingPOfromInquiry";
        m.adjustment_window = "CriteriaForPOLaserAdjustmentsFromInq";
        m.mail = &module::SendPdfForPrintingPOfromInquiryEmail;
        m.adjustment_help_button = false;
        m.every_route_marks_printed = false;
        return m;
    }();
    return module;
}

// Whether the run counts as mailed is read again from MOD:ACTIONTOTAKE on each call.
void PrintPOFormALaserReportFromInquiry() {
    print_form_a_for_range(MOD, range_run_mails());
}

void PrintPOFormBReportFromInquiry() {
    print_form_b_from_inquiry(MOD);
}

void PrintPOFormALaserMASKReportFromInq() {
    mask_a(MOD);
}

void CriteriaForPrintingPOfromInquiryEmail() {
    printing::CriteriaForPrintingPOEmail(MOD, inquiry_printing());
}

void CriteriaForPrintingPOfromInquiry() {
    printing::CriteriaForPrintingPO(MOD, inquiry_printing());
}

void CriteriaForPOLaserAdjustmentsFromInq() {
    printing::CriteriaForPOLaserAdjustments(MOD, inquiry_printing());
}

} // namespace inquiry
