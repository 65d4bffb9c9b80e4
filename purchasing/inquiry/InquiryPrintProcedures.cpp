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

bool RangeRunMails() {
    std::string action = MOD.ACTIONTOTAKE.clip();
    for (char& c : action)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return action == "EMAIL";
}

module::ReportOutcome FormA(printing::PrintVariables& vars) {
    return PrintFormAForRange(vars, false);
}

void MaskA(printing::PrintVariables& vars) {
    printing::FormAMaskInstance instance;
    instance.procedure = "PrintPOFormALaserMASKReportFromInq";
    instance.always_preview = false;
    printing::FormAMaskReport(vars, instance).run();
}

module::ReportOutcome Adjustments(printing::PrintVariables& vars) {
    return printing::CriteriaForPOLaserAdjustments(vars, InquiryPrinting());
}

} // namespace

module::ReportOutcome PrintFormBFromInquiry(printing::PrintVariables& vars) {
    // The choices as the run starts: a window on another thread may change the module's set
    // while this run waits.
    const printing::PrintVariables run = vars;
    if (!printing::PrintedOrderOnFile(run)) return {};
    printing::FormBInstance instance;
    instance.procedure = "PrintPOFormBReportFromInquiry";
    instance.form = &printing::PrintPOFormBReportFromInquiryDecl();
    instance.breaks = InquiryBreaks;
    instance.walk = printing::FormWalk::LinesAsStored;
    return printing::FormBReport(run, instance).run();
}

module::ReportOutcome PrintFormAForRange(printing::PrintVariables& vars, bool mailed) {
    printing::PrintVariables run = vars; // as PrintFormBFromInquiry
    if (!printing::PrintedOrderOnFile(run)) return {};
    printing::FormAInstance instance;
    instance.procedure = "PrintPOFormALaserReportFromInquiry";
    instance.form = &printing::PrintPOFormALaserReportFromInquiryDecl();
    instance.breaks = InquiryBreaks;
    instance.last_copy_label = 3;
    instance.walk = printing::FormWalk::LinesByNumber;
    instance.pdf_done_note = !mailed;
    const module::ReportOutcome out = printing::FormALaserReport(run, instance).run();
    vars.LogoPath = run.LogoPath;
    return out;
}

const printing::PrintModule& InquiryPrinting() {
    static const printing::PrintModule module = [] {
        printing::PrintModule m;
        m.FormA = &FormA;
        m.FormB = &PrintFormBFromInquiry;
        m.MaskA = &MaskA;
        m.Adjustments = &Adjustments;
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

void PrintPOFormALaserReportFromInquiry() {
    PrintFormAForRange(MOD, RangeRunMails());
}

void PrintPOFormBReportFromInquiry() {
    PrintFormBFromInquiry(MOD);
}

void PrintPOFormALaserMASKReportFromInq() {
    MaskA(MOD);
}

void CriteriaForPrintingPOfromInquiryEmail() {
    printing::CriteriaForPrintingPOEmail(MOD, InquiryPrinting());
}

void CriteriaForPrintingPOfromInquiry() {
    printing::CriteriaForPrintingPO(MOD, InquiryPrinting());
}

void CriteriaForPOLaserAdjustmentsFromInq() {
    printing::CriteriaForPOLaserAdjustments(MOD, InquiryPrinting());
}

} // namespace inquiry
