/*
 * Runs form B over a copy of the module's print variables, once the PO's header is found on file.
 * The run options take the procedure name from the instance and preview from MOD:Preview, and rule
 * out a PDF.
 */
#include "purchasing/printing/PrintPOFormBReport.h"

#include "resources/purchasing/PrintPOFormBReport.h"

namespace printing {

namespace {

module::ReportRunOptions run_options(const PrintVariables& MOD, const FormBInstance& instance) {
    module::ReportRunOptions o;
    o.procedure = instance.procedure;
    o.previewer_ini = "KOVCPCS.INI";
    o.text_output = "PurchOrd.TXT";
    o.preview = MOD.Preview != 0;
    o.pdf = false; // form B never writes a PDF
    o.can_write_pdf = false;
    return o;
}

} // namespace

FormBReport::FormBReport(const PrintVariables& MOD, const FormBInstance& instance)
    : PurchaseOrderForm(run_options(MOD, instance), MOD,
                        instance.form ? *instance.form : PrintPOFormBReportReport(), instance.breaks,
                        instance.walk) {}

module::ReportOutcome PrintPOFormBReport(PrintVariables& MOD) {
    // The choices as the run starts (see PrintPOFormALaserReport).
    const PrintVariables run = MOD;
    // When the PO is not on file, the check has already told the person, and the empty outcome
    // says nothing ran.
    if (!printed_order_on_file(run)) return {};
    return FormBReport(run).run();
}

} // namespace printing
