// PrintPOFormALaserReport: one purchase order on laser form A, with the logo, the company,
// vendor and ship-to blocks, its lines and totals, the form-position adjustments and the copies
// (by count, or one per copy label), to the previewer, the printer or a PDF file.
//
// It reads its choices from the module's print variables (the PO, preview, PDF and its name,
// copy labels, message, adjustments, mail switch), copied when the run starts; it writes only
// the logo path back.
#pragma once

#include "purchasing/printing/PurchaseOrderForm.h"

#include <optional>
#include <string>

namespace printing {

// What one module's copy of the form names and does its own way.
struct FormAInstance {
    std::string procedure = "PrintPOFormALaserReport";
    const kov::ReportDeclaration* form = nullptr; // nullptr: the entry module's form
    PageBreakRule breaks;
    int last_copy_label = 4; // labels 2 up to this one make the further copies
    FormWalk walk = FormWalk::Company;
    bool pdf_done_note = true; // false: the PDF is mailed by the caller, so no "PDF Done" note
};

// The logo's box: the natural size scaled to fit 1000 x 800 with its proportions, truncated.
// Nothing for an image without a size.
struct LogoBox {
    int w = 0, h = 0;
};
std::optional<LogoBox> fit_logo(int natural_w, int natural_h);

class FormALaserReport : public PurchaseOrderForm {
public:
    explicit FormALaserReport(PrintVariables& MOD, const FormAInstance& instance = {});

    bool labelled_copies() const { return labelled_; }

protected:
    void set_up_report(kov::Report& report) override;
    void print_extra_copies() override;
    // Where a labelled copy goes (the printer); tests look at the copies here.
    virtual void flush_copy(const kov::PageList& pages) { flush_to_printer(pages); }

private:
    void place_logo(kov::Report& report);

    PrintVariables& mod_; // for the logo path
    FormAInstance instance_;
    bool labelled_ = false;
};

// The procedure over a module's print variables: checks the PO is on file, then runs the form.
// What the run put out; nothing when the PO is not on file.
module::ReportOutcome PrintPOFormALaserReport(PrintVariables& MOD);

} // namespace printing
