// PrintPOFormALaserReport: one purchase order on laser form A, with the logo, the company,
// vendor and ship-to blocks, its lines and totals, the form-position adjustments and the copies
// (by count, or one per copy label), to the previewer, the printer or a PDF file.
//
// It reads its choices from the module's print variables (the PO, preview, PDF and its name,
// copy labels, message, adjustments, mail switch), copied when the run starts; it writes only
// the logo path back.
#pragma once

#include "common/ReportFrame.h"
#include "platform/global/files/PO01POCompany.h"
#include "platform/runtime/Decimal.h"
#include "purchasing/printing/AddressBlocks.h"
#include "purchasing/printing/PrintVariables.h"
#include "purchasing/printing/PrintedOrder.h"

#include <optional>
#include <string>

namespace printing {

// What one module's copy of the form names and does its own way.
struct FormAInstance {
    std::string procedure = "PrintPOFormALaserReport";
    const kov::ReportDeclaration* form = nullptr; // nullptr: the entry module's form
    PageBreakRule breaks;
    int last_copy_label = 4; // labels 2 up to this one make the further copies
};

// The logo's box: the natural size scaled to fit 1000 x 800 with its proportions, truncated.
// Nothing for an image without a size.
struct LogoBox {
    int w = 0, h = 0;
};
std::optional<LogoBox> FitLogo(int natural_w, int natural_h);

class FormALaserReport : public module::ReportFrame {
public:
    explicit FormALaserReport(PrintVariables& MOD, const FormAInstance& instance = {});

    int PageNumber() const { return page_number_; }
    bool LabelledCopies() const { return labelled_; }

protected:
    const kov::ReportDeclaration& declaration() const override { return form_; }
    FILEMANAGER& process_file() override;
    void open_files() override;
    void close_files() override;
    int open_process() override;
    int next_record() override;
    void set_up_report(kov::Report& report) override;
    void print_end(kov::Report& report) override;
    void print_extra_copies() override;
    // Where a labelled copy goes (the printer); tests look at the copies here.
    virtual void FlushCopy(const kov::PageList& pages) { FlushToPrinter(pages); }

private:
    void BindFields(kov::Report& report);
    void PlaceLogo(kov::Report& report);
    void PrintPODetailLines(kov::Report& report);
    void PrintPODetailLine(kov::Report& report);
    void NewPage(kov::Report& report);

    PrintVariables& mod_;      // for the logo path
    const PrintVariables run_; // the choices as the run started
    FormAInstance instance_;
    kov::ReportDeclaration form_;
    PO01POCompanyRecord company_{}; // the first company record, read when the report opens
    bool labelled_ = false;
    bool header_found_ = false;

    CompanyBlock company_block_;
    VendorBlock vendor_block_;
    ShipToBlock ship_to_;
    std::string fob_caption_;
    kov::Str<10> page_title_;
    kov::Str<50> description2_, description3_;
    kov::Decimal<13, 2> subtotal_, grand_total_;
    int line_counter_ = 0;
    int page_number_ = 0;
};

// The procedure over a module's print variables: checks the PO is on file, then runs the form.
void PrintPOFormALaserReport(PrintVariables& MOD);

} // namespace printing
