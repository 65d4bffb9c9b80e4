/*
 * Form B's mask: build_form_b_report with the default layout and mask set, built once on the first
 * call.
 */
#include "resources/purchasing/PrintPOFormBMASKReport.h"

#include "resources/purchasing/PrintPOFormBReport.h"

namespace printing {

const kov::ReportDeclaration& PrintPOFormBMASKReportReport() {
    static const kov::ReportDeclaration decl = build_form_b_report({}, true);
    return decl;
}

} // namespace printing
