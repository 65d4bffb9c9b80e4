/*
 * Binds the shared printing procedures to the entry module's own print variables, MOD.
 * entry_printing builds one PrintModule naming the form A, form B and form A mask reports and an
 * adjustments procedure. The criteria procedures receive that module so they can reach those
 * reports. The parameterless wrappers pass MOD, so callers need no arguments.
 */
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

// The adjustments slot takes only the print variables, so this wrapper supplies the module itself.
// It calls entry_printing at each call, not while the module is being built.
module::ReportOutcome adjustments(printing::PrintVariables& MOD) {
    return printing::CriteriaForPOLaserAdjustments(MOD, entry_printing());
}

} // namespace

const printing::PrintModule& entry_printing() {
    // A function-local static is built once, on the first call, and every later call returns that
    // same object.
    static const printing::PrintModule module = [] {
        printing::PrintModule m;
        m.form_a = &printing::PrintPOFormALaserReport;
        m.form_b = &printing::PrintPOFormBReport;
        m.mask_a = &printing::PrintPOFormALaserMASKReport;
        m.adjustments = &adjustments;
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
    printing::CriteriaForPrintingPOEmail(MOD, entry_printing());
}

void CriteriaForPrintingPO() {
    printing::CriteriaForPrintingPO(MOD, entry_printing());
}

void CriteriaForPOLaserAdjustments() {
    printing::CriteriaForPOLaserAdjustments(MOD, entry_printing());
}

} // namespace entry
