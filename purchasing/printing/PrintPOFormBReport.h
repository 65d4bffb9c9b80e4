// PrintPOFormBReport: one purchase order on pre-printed form B, to the previewer or the
// printer (form B writes no PDF, has no copy labels, logo or adjustments).
#pragma once

#include "purchasing/printing/PurchaseOrderForm.h"

#include <string>

namespace printing {

struct FormBInstance {
    std::string procedure = "PrintPOFormBReport";
    const kov::ReportDeclaration* form = nullptr; // nullptr: the entry module's form
    PageBreakRule breaks;
    FormWalk walk = FormWalk::Company;
};

class FormBReport : public PurchaseOrderForm {
public:
    explicit FormBReport(const PrintVariables& MOD, const FormBInstance& instance = {});
};

// The procedure over a module's print variables: checks the PO is on file, then runs the form.
// What the run put out; nothing when the PO is not on file.
module::ReportOutcome PrintPOFormBReport(PrintVariables& MOD);

} // namespace printing
