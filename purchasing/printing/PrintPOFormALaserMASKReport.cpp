/*
 * Prints the form-A alignment sheet by walking every PO01POCompany record. The declaration is
 * shifted once by MOD's offsets, and the company block and FOB caption are bound at set-up. Each
 * record then prints line bands and a totals band.
 */
#include "purchasing/printing/PrintPOFormALaserMASKReport.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/Report.h"
#include "purchasing/printing/FormAdjustments.h"
#include "resources/purchasing/PrintPOFormALaserMASKReport.h"
#include "resources/purchasing/PrintPOFormALaserReport.h"

namespace printing {

namespace {

constexpr int MaskLines = 25;

module::ReportRunOptions run_options(const PrintVariables& MOD, const FormAMaskInstance& instance) {
    module::ReportRunOptions o;
    o.procedure = instance.procedure;
    o.previewer_ini = "KOVCPCS.INI";
    o.text_output = "InvInvce.TXT";
    // The default instance always previews; otherwise MOD:Preview decides. No PDF can be written
    // either way.
    o.preview = instance.always_preview || MOD.Preview != 0;
    o.can_write_pdf = false;
    return o;
}

} // namespace

FormAMaskReport::FormAMaskReport(const PrintVariables& MOD, const FormAMaskInstance& instance)
    : ReportFrame(run_options(MOD, instance)),
      form_(adjusted_form(PrintPOFormALaserMASKReportReport(), MOD.LINEUP, MOD.COLLEFT)) {}

FILEMANAGER& FormAMaskReport::process_file() {
    return ACCESS.PO01POCompany;
}

int FormAMaskReport::open_process() {
    ACCESS.PO01POCompany.SET();
    return 0;
}

int FormAMaskReport::next_record() {
    return ACCESS.PO01POCompany.TRYNEXT();
}

void FormAMaskReport::set_up_report(kov::Report& report) {
    company_block_ = company_block_of();
    fob_caption_ = fob_caption();
    report.bind("?LOC:CONAME", company_block_.Name);
    report.bind("?LOC:COADDR1", company_block_.Line1);
    report.bind("?LOC:COADDR2", company_block_.Line2);
    report.bind("?LOC:COCITYSTATEZIP", company_block_.CityLine);
    report.bind("?LOC:LABEL", fob_caption_);
}

void FormAMaskReport::print_record(kov::Report& report) {
    // With two company records, the sheet prints 50 line bands and 2 totals bands.
    for (int i = 0; i < MaskLines; ++i)
        report.print(SecondLineBand);
    report.print(TotalsBand);
}

void PrintPOFormALaserMASKReport(PrintVariables& MOD) {
    FormAMaskReport(MOD).run();
}

} // namespace printing
