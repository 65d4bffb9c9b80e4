/*
 * Holds the form-type choice and the printed-flag rule that the print windows share. Each helper
 * that takes no company reads POCO, so the company record must have been fetched first.
 */
#include "purchasing/printing/PrintModule.h"

#include "platform/global/data/Files.h"

namespace printing {

bool uses_form_b() {
    return POCO.FormType == "B";
}

void take_copy_labels(PrintVariables& MOD) {
    take_copy_labels(MOD, POCO);
}

void take_copy_labels(PrintVariables& MOD, const PO01POCompanyRecord& company) {
    MOD.CopyLabel[0] = company.CopyLabel1.view();
    MOD.CopyLabel[1] = company.CopyLabel2.view();
    MOD.CopyLabel[2] = company.CopyLabel3.view();
    MOD.CopyLabel[3] = company.CopyLabel4.view();
}

module::ReportOutcome print_by_form_type(PrintVariables& MOD, const PrintModule& m) {
    if (uses_form_b()) return m.form_b ? m.form_b(MOD) : module::ReportOutcome{};
    return m.form_a ? m.form_a(MOD) : module::ReportOutcome{};
}

void mark_printed(PrintVariables& MOD, const PrintModule& m, const module::ReportOutcome& out,
                  bool own_button) {
    // The flag is only ever set here, never cleared. For example, a preview that reached output
    // marks the PO printed only when every_route_marks_printed is true.
    if (out.reached_output() && (own_button || m.every_route_marks_printed)) MOD.PrintPO = "Y";
}

} // namespace printing
