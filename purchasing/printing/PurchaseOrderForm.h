// What the two purchase-order forms (laser form A and pre-printed form B) share: the run walks
// the company file, opens the report with the first company record (company block, FOB
// caption, the PO's header and vendor, the address blocks, page 1), and when the company file
// is done prints the PO's lines, page by page by the bands on the page, then the totals band
// when the lines sum to more or less than 0.
//
// Both forms name their bands and fields alike (resources/purchasing/FormParts.h), so one
// routine fills and prints either.
//
// The inquiry's copies walk the PO's lines instead (FormWalk): the run reads the lines of the PO
// (found by key, so a PO costs the same in a detail file of any size), opens the report with the
// first line, prints each line as it is read and the totals at the end; a PO without lines is an
// empty run, so nothing is printed.
#pragma once

#include "common/ReportFrame.h"
#include "platform/global/data/files/PO01POCompany.h"
#include "platform/global/data/files/PO04PODetail.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Report.h"
#include "purchasing/printing/AddressBlocks.h"
#include "purchasing/printing/PrintVariables.h"
#include "purchasing/printing/PrintedOrder.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace printing {

// What the run walks: the company file (the lines printed at its end), or the PO's own lines.
enum class FormWalk {
    Company,
    LinesByNumber, // the lines in line-number order
    LinesAsStored, // the lines in the order they were stored
};

class PurchaseOrderForm : public module::ReportFrame {
public:
    PurchaseOrderForm(module::ReportRunOptions options, const PrintVariables& MOD,
                      kov::ReportDeclaration form, PageBreakRule breaks, FormWalk walk = FormWalk::Company);
    ~PurchaseOrderForm() override;

    int page_number() const { return page_number_; }

protected:
    const kov::ReportDeclaration& declaration() const override { return form_; }
    FILEMANAGER& process_file() override;
    long long progress_whole() override;
    std::vector<FILEMANAGER*> field_files() override;
    void open_files() override;
    void close_files() override;
    int open_process() override;
    int next_record() override;
    void close_process() override;
    void set_up_report(kov::Report& report) override;
    void print_record(kov::Report& report) override;
    void print_end(kov::Report& report) override;

    const PrintVariables run_;      // the choices as the run started
    PO01POCompanyRecord company_{}; // the first company record, as the report opened

private:
    void bind_fields(kov::Report& report);
    void PrintPODetailLines(kov::Report& report);
    void PrintPODetailLine(kov::Report& report);
    void print_one_line(kov::Report& report);
    void print_totals(kov::Report& report);
    bool walks_lines() const { return walk_ != FormWalk::Company; }
    void new_page(kov::Report& report);

    kov::ReportDeclaration form_;
    PageBreakRule breaks_;
    FormWalk walk_;
    // Walking the lines: the PO's lines, read by key when the walk opens, in the order they print.
    std::vector<PO04PODetailRecord> lines_;
    std::size_t next_line_ = 0;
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

// Binds a control to a variable (or a function returning its value) when the report declares it
// (the forms differ in a few fields).
template <class T>
void bind_if_declared(kov::Report& report, const std::string& id, T&& source) {
    try {
        report.bind(id, std::forward<T>(source));
    } catch (const std::out_of_range&) {
        // This form has no such field.
    }
}

} // namespace printing
