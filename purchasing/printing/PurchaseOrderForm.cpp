/*
 * Runs the shared purchase-order form through ReportFrame's hooks. In the company walk, the frame
 * reads PO01POCompany, and set_up_report fetches the header and vendor, builds the blocks and
 * binds the fields. print_record then prints nothing, and print_end reads the PO's lines by key,
 * prints them and then the totals. In a line walk, open_process reads the PO's lines into lines_
 * up front, next_record hands them out one at a time into POD, print_record prints each one, and
 * print_end prints the totals. line_counter_ counts the bands on the current page for the
 * PageBreakRule, and subtotal_ sums each line's extended cost.
 */
#include "purchasing/printing/PurchaseOrderForm.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Report.h"
#include "resources/purchasing/FormParts.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace printing {

namespace {

// For example, 3 gives "Page 3".
std::string PageTitle(int page) {
    return "Page " + std::to_string(page);
}

} // namespace

PurchaseOrderForm::PurchaseOrderForm(module::ReportRunOptions options, const PrintVariables& MOD,
                                     kov::ReportDeclaration form, PageBreakRule breaks, FormWalk walk)
    : ReportFrame(std::move(options)), run_(MOD), form_(std::move(form)), breaks_(breaks), walk_(walk) {}

PurchaseOrderForm::~PurchaseOrderForm() = default;

FILEMANAGER& PurchaseOrderForm::process_file() {
    // The static_cast gives both arms of the conditional the one type FILEMANAGER&.
    return walks_lines() ? static_cast<FILEMANAGER&>(ACCESS.PO04PODetail) : ACCESS.PO01POCompany;
}

// The progress size of a line walk is the PO's line count times the record size: 12 lines of a
// 300-byte record give 3600.
long long PurchaseOrderForm::progress_whole() {
    if (!walks_lines()) return ReportFrame::progress_whole();
    // The PO's own lines: a count of the whole detail file would cost more than the run.
    FILEMANAGER& file = ACCESS.PO04PODetail;
    // POD is cleared first so only location and number are set in the key the SET positions on.
    POD = PO04PODetailRecord{};
    POD.Location = run_.LOCATION.view();
    POD.PONumber = run_.POToPrint.view();
    file.SET(PO04PODetailRecord::PKLOCPOLINE, PO04PODetailRecord::PKLOCPOLINE, 2);
    long long lines = 0;
    // The count stops at the end of the file or at the first record of another PO.
    while (file.TRYNEXT() == 0 && POD.Location == run_.LOCATION && POD.PONumber == run_.POToPrint)
        ++lines;
    return lines * static_cast<long long>(file.declaration().record_size);
}

void PurchaseOrderForm::open_files() {
    ACCESS.PO01POCompany.USEFILE();
    ACCESS.AP02VENDOR.USEFILE();
    ACCESS.AP02VENDORADDRESS.USEFILE();
    ACCESS.PO03POHEADER.USEFILE();
    ACCESS.PO04PODetail.USEFILE();
}

// Closes the files in the reverse of open_files' order.
void PurchaseOrderForm::close_files() {
    ACCESS.PO04PODetail.CLOSE();
    ACCESS.PO03POHEADER.CLOSE();
    ACCESS.AP02VENDORADDRESS.CLOSE();
    ACCESS.AP02VENDOR.CLOSE();
    ACCESS.PO01POCompany.CLOSE();
}

// Drops the lines read so a later open starts from an empty list.
void PurchaseOrderForm::close_process() {
    lines_.clear();
    next_line_ = 0;
}

int PurchaseOrderForm::open_process() {
    if (!walks_lines()) {
        ACCESS.PO01POCompany.SET();
        return 0;
    }
    // The lines of the PO the run started with (MOD:LOCATION, MOD:POToPrint), by key; "as
    // stored" then puts them in the order their records were stored.
    std::vector<std::pair<long long, PO04PODetailRecord>> found;
    FILEMANAGER& file = ACCESS.PO04PODetail;
    POD = PO04PODetailRecord{};
    POD.Location = run_.LOCATION.view();
    POD.PONumber = run_.POToPrint.view();
    file.SET(PO04PODetailRecord::PKLOCPOLINE, PO04PODetailRecord::PKLOCPOLINE, 2);
    int rc = 0;
    while ((rc = file.TRYNEXT()) == 0 && POD.Location == run_.LOCATION && POD.PONumber == run_.POToPrint)
        found.emplace_back(file.current_row(), POD);
    // A read error other than end-of-file ends the open with that code. Reaching another PO leaves
    // rc at 0, which is a normal end.
    if (rc != 0 && rc != kov::ErrRecordNotAvailable) return rc;
    // Lines read by key come in line-number order. Sorting by current_row gives their stored
    // order, and the stable sort keeps key order among equal rows.
    if (walk_ == FormWalk::LinesAsStored)
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    // Only the records are kept; the row numbers were needed only for the sort.
    lines_.clear();
    for (auto& [row, record] : found)
        lines_.push_back(record);
    next_line_ = 0;
    return 0;
}

// In a line walk, each call copies the next kept line into POD so the bound POD fields show it.
// After the last line it answers ErrRecordNotAvailable.
int PurchaseOrderForm::next_record() {
    if (!walks_lines()) return ACCESS.PO01POCompany.TRYNEXT();
    if (next_line_ >= lines_.size()) return kov::ErrRecordNotAvailable;
    POD = lines_[next_line_++];
    return 0;
}

void PurchaseOrderForm::set_up_report(kov::Report& report) {
    // Walking the lines, the company record is read here; a company file without a record
    // prints the form without a company block (the cleared buffer).
    if (walks_lines() && ACCESS.PO01POCompany.TRYFETCHFIRST() != 0) ACCESS.PO01POCompany.CLEAR();
    // company_ keeps the first company record, so PrintPODetailLine chooses its band set from that
    // record whatever POCO later holds.
    company_ = POCO;
    company_block_ = company_block_of();
    fob_caption_ = fob_caption();
    POH.LOCATION = run_.LOCATION.view();
    POH.PONUMBER = run_.POToPrint.view();
    // header_found_ gates all printing: without the header, print_record and print_end print
    // nothing.
    header_found_ = ACCESS.PO03POHEADER.TRYFETCH(PO03POHEADERRecord::PKLOCPONUM) == 0;
    APVEN.VendCode = POH.VENDCODE.view();
    ACCESS.AP02VENDOR.TRYFETCH(AP02VENDORRecord::UKVENDCODE); // a vendor not on file prints blank
    vendor_block_ = build_vendor_block();
    ship_to_ = ship_to_block_of();
    // Each opening restarts at page 1, with zero totals and no bands on the page.
    page_number_ = 1;
    page_title_ = PageTitle(1);
    subtotal_ = kov::Num();
    grand_total_ = kov::Num();
    line_counter_ = 0;
    bind_fields(report);
}

// The files whose record fields the report binds by their own names.
std::vector<FILEMANAGER*> PurchaseOrderForm::field_files() {
    return {&ACCESS.PO03POHEADER, &ACCESS.AP02VENDOR, &ACCESS.PO04PODetail, &ACCESS.PO01POCompany};
}

// The header's, vendor's and lines' own fields show by their names (field_files); what the form
// makes of them, and the second set of line controls, is bound here.
void PurchaseOrderForm::bind_fields(kov::Report& report) {
    // Every bind goes through bind_if_declared, so a control that this form lacks is skipped
    // instead of ending the run.
    auto bind = [&](const std::string& id, auto&& source) {
        bind_if_declared(report, id, std::forward<decltype(source)>(source));
    };
    bind("?LOC:CONAME", company_block_.Name);
    bind("?LOC:COADDR1", company_block_.Line1);
    bind("?LOC:COADDR2", company_block_.Line2);
    bind("?LOC:COCITYSTATEZIP", company_block_.CityLine);
    bind("?POH:DATE/1", POH.DATE);
    bind("?LOC:PAGETITLE", page_title_);
    bind("?COPYONE", run_.CopyLabel[0]);
    bind("?LOC:VENDADDRESS1", vendor_block_.Line1);
    bind("?LOC:VENDADDRESS2", vendor_block_.Line2);
    bind("?LOC:VENDCITYST", vendor_block_.CityLine);
    bind("?LOC:LOCADDRESS2", ship_to_.Line2);
    bind("?LOC:LOCCITYST", ship_to_.CityLine);
    bind("?LOC:LABEL", fob_caption_);
    // The first set of line fields shows by name; the second set's controls ("?POD:COST/2") and
    // the description's first part are bound here.
    const std::string second(SecondSetSuffix);
    bind("?POD:DATE" + second, POD.DATE);
    bind("?POD:QTYORDER" + second, POD.QTYORDER);
    bind("?POD:UOM" + second, POD.UOM);
    bind("?POD:VENDORITEM" + second, POD.VENDORITEM);
    bind("?POD:COST" + second, POD.COST);
    bind("?POD:EXTCOST" + second, POD.EXTCOST);
    // The description parts bind for both sets. Characters 1-50 come from POD, and 51-100 and
    // 101-150 come through description2_ and description3_, which print_one_line fills before each
    // line.
    for (const std::string& suffix : {std::string(), second}) {
        bind("?POD:DESCRIPTION" + suffix, POD.DESCRIPTION_1_50());
        bind("?LOC:DESCRIPTION2" + suffix, description2_);
        bind("?LOC:DESCRIPTION3" + suffix, description3_);
    }
    bind("?MOD:POMSG", run_.POMSG);
    bind("?LOC:POSUBTOTAL", subtotal_);
    bind("?LOC:POGRANDTOTAL", grand_total_);
}

// In the company walk, the lines print at the end instead. In a line walk, one line prints per
// record read, and only when the header was found.
void PurchaseOrderForm::print_record(kov::Report& report) {
    if (walks_lines() && header_found_) print_one_line(report);
}

void PurchaseOrderForm::print_end(kov::Report& report) {
    if (!header_found_) return;
    if (walks_lines())
        print_totals(report);
    else
        PrintPODetailLines(report);
}

void PurchaseOrderForm::PrintPODetailLines(kov::Report& report) {
    POD.Location = POH.LOCATION.view();
    POD.PONumber = POH.PONUMBER.view();
    POD.LINE = 0;
    ACCESS.PO04PODetail.SET(PO04PODetailRecord::PKLOCPOLINE, PO04PODetailRecord::PKLOCPOLINE);
    while (ACCESS.PO04PODetail.TRYNEXT() == 0) {
        if (POD.Location != POH.LOCATION || POD.PONumber != POH.PONUMBER) break;
        print_one_line(report);
    }
    print_totals(report);
}

// Description parts 2 and 3 are loaded first because the break rule must know whether the line
// brings extra bands. With the default 26/23 rule and 24 bands on the page, a line with a part 2
// starts a new page (24 > 23), but a plain line does not.
void PurchaseOrderForm::print_one_line(kov::Report& report) {
    description2_ = POD.DESCRIPTION_51_100().view();
    description3_ = POD.DESCRIPTION_101_150().view();
    if (breaks_.breaks_before(line_counter_, !description2_.blank() || !description3_.blank()))
        new_page(report);
    PrintPODetailLine(report);
}

void PurchaseOrderForm::print_totals(kov::Report& report) {
    if (subtotal_.is_zero()) return; // a PO whose lines sum to 0 has no totals block
    // For example, a subtotal of 100.00 plus 12.50 freight and 8.25 sales tax gives 120.75.
    grand_total_ = subtotal_.num() + POH.FREIGHTAMT.num() + POH.SALESTAXAMOUNT.num();
    report.print(TotalsBand);
}

// Ends the page, moves the bound title to the next number and resets the band count that the break
// rule reads.
void PurchaseOrderForm::new_page(kov::Report& report) {
    report.end_page();
    ++page_number_;
    page_title_ = PageTitle(page_number_);
    line_counter_ = 0;
}

// Counts one band for the line and one more for each non-blank description part, so a line with
// parts 2 and 3 adds 3 to line_counter_.
void PurchaseOrderForm::PrintPODetailLine(kov::Report& report) {
    // POCO:SmallLineFont 1 chooses the form's second band set.
    const bool second = company_.SmallLineFont.value() == 1;
    subtotal_ += POD.EXTCOST.num();
    ++line_counter_;
    report.print(second ? SecondLineBand : LineBand);
    if (!description2_.blank()) {
        report.print(second ? SecondDesc2Band : Desc2Band);
        ++line_counter_;
    }
    if (!description3_.blank()) {
        report.print(second ? SecondDesc3Band : Desc3Band);
        ++line_counter_;
    }
}

} // namespace printing
