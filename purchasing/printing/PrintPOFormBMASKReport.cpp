/*
 * Prints form B's alignment sheet. The frame walks the company file from its start, and for each
 * company record prints the small line band 25 times and then the totals band. The report opens
 * with the company block, the FOB caption and the message bound to it. The message is copied from
 * MOD:POMSG when the report is built, so later changes to the module's message do not reach the
 * run. Output goes to the previewer when MOD:Preview is non-zero and never to a PDF.
 */
#include "purchasing/printing/PrintPOFormBMASKReport.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/Report.h"
#include "resources/purchasing/FormParts.h"
#include "resources/purchasing/PrintPOFormBMASKReport.h"

namespace printing {

namespace {

// How many times each company record prints the small line band before its totals band.
constexpr int MaskLines = 25;

module::ReportRunOptions run_options(const PrintVariables& MOD, std::string procedure) {
    module::ReportRunOptions o;
    o.procedure = std::move(procedure);
    o.previewer_ini = "KOVCPCS.INI";
    o.text_output = "PurchOrd.TXT";
    o.preview = MOD.Preview != 0;
    // The alignment sheet only goes to the previewer or the printer.
    o.can_write_pdf = false;
    return o;
}

} // namespace

FormBMaskReport::FormBMaskReport(const PrintVariables& MOD, std::string procedure)
    : ReportFrame(run_options(MOD, std::move(procedure))), message_(MOD.POMSG) {}

const kov::ReportDeclaration& FormBMaskReport::declaration() const {
    return PrintPOFormBMASKReportReport();
}

FILEMANAGER& FormBMaskReport::process_file() {
    return ACCESS.PO01POCompany;
}

int FormBMaskReport::open_process() {
    ACCESS.PO01POCompany.SET();
    return 0;
}

int FormBMaskReport::next_record() {
    return ACCESS.PO01POCompany.TRYNEXT();
}

void FormBMaskReport::set_up_report(kov::Report& report) {
    company_block_ = company_block_of();
    fob_caption_ = fob_caption(); // the record on file keeps its blank label
    report.bind("?LOC:CONAME", company_block_.Name);
    report.bind("?LOC:COADDR1", company_block_.Line1);
    report.bind("?LOC:COADDR2", company_block_.Line2);
    report.bind("?LOC:COCITYSTATEZIP", company_block_.CityLine);
    report.bind("?LOC:LABEL", fob_caption_);
    report.bind("?MOD:POMSG", message_);
}

// One record prints 26 bands: 25 line bands and the totals band.
void FormBMaskReport::print_record(kov::Report& report) {
    for (int i = 0; i < MaskLines; ++i)
        report.print(SecondLineBand);
    report.print(TotalsBand);
}

void PrintPOFormBMASKReport(PrintVariables& MOD) {
    FormBMaskReport(MOD).run();
}

} // namespace printing
