#include "purchasing/entry/EntryPrintProcedures.h"

#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/printing/CriteriaForPOLaserAdjustments.h"
#include "purchasing/printing/CriteriaForPrintingPO.h"
#include "purchasing/printing/CriteriaForPrintingPOEmail.h"
#include "purchasing/printing/PrintPOFormALaserMASKReport.h"
#include "purchasing/printing/PrintPOFormALaserReport.h"
#include "purchasing/printing/PrintPOFormBMASKReport.h"
#include "purchasing/printing/PrintPOFormBReport.h"

namespace entry {

namespace {

module::ReportOutcome Adjustments(printing::PrintVariables& MOD) {
    return printing::CriteriaForPOLaserAdjustments(MOD, EntryPrinting());
}

} // namespace

const printing::PrintModule& EntryPrinting() {
    static const printing::PrintModule module = [] {
        printing::PrintModule m;
        m.FormA = &printing::PrintPOFormALaserReport;
        m.FormB = &printing::PrintPOFormBReport;
        m.MaskA = &printing::PrintPOFormALaserMASKReport;
        m.Adjustments = &Adjustments;
        return m;
    }();
    return module;
}

void PrintPOFormALaserReport() {
    printing::PrintPOFormALaserReport(MOD);
}

void PrintPOFormALaserMASKReport() {
    printing::PrintPOFormALaserMASKReport(MOD);
}

void PrintPOFormBReport() {
    printing::PrintPOFormBReport(MOD);
}

void PrintPOFormBMASKReport() {
    printing::PrintPOFormBMASKReport(MOD);
}

void CriteriaForPrintingPOEmail() {
    printing::CriteriaForPrintingPOEmail(MOD, EntryPrinting());
}

void CriteriaForPrintingPO() {
    printing::CriteriaForPrintingPO(MOD, EntryPrinting());
}

void CriteriaForPOLaserAdjustments() {
    printing::CriteriaForPOLaserAdjustments(MOD, EntryPrinting());
}

} // namespace entry
