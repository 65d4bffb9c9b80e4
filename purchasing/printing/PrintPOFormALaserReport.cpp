#include "purchasing/printing/PrintPOFormALaserReport.h"

#include "platform/global/Files.h"
#include "platform/global/Globals.h"
#include "platform/output/ASSGNPGOFPG.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Report.h"
#include "platform/runtime/ReportImage.h"
#include "purchasing/printing/FormAdjustments.h"
#include "resources/purchasing/PrintPOFormALaserReport.h"

#include <algorithm>
#include <filesystem>

namespace printing {

namespace {

constexpr int LogoWidth = 1000, LogoHeight = 800;
constexpr int CompanyXWithLogo = 1552;
constexpr const char* CompanyLines[] = {"?LOC:CONAME", "?LOC:COADDR1", "?LOC:COADDR2", "?LOC:COCITYSTATEZIP"};

module::ReportRunOptions RunOptions(const PrintVariables& MOD, const FormAInstance& instance) {
    module::ReportRunOptions o;
    o.procedure = instance.procedure;
    o.previewer_ini = "KOVCPCS.INI";
    o.text_output = "PurchOrd.TXT";
    o.preview = MOD.Preview != 0;
    o.pdf = MOD.PDF == "Y";
    o.pdf_file = MOD.PDFFileName.clip();
    o.mail_after_pdf = MOD.EMAILPDF == "Y";
    o.can_write_pdf = true;
    return o;
}

std::string Number(const kov::Num& n, int places) {
    return n.to_string(places);
}

std::string PageTitle(int page) {
    return "Page " + std::to_string(page);
}

} // namespace

std::optional<LogoBox> FitLogo(int natural_w, int natural_h) {
    if (natural_w <= 0 || natural_h <= 0) return std::nullopt;
    // scale = min(1000 / w, 800 / h); the sizes are truncated.
    if (static_cast<long long>(LogoWidth) * natural_h <= static_cast<long long>(LogoHeight) * natural_w)
        return LogoBox{LogoWidth,
                       static_cast<int>(static_cast<long long>(natural_h) * LogoWidth / natural_w)};
    return LogoBox{static_cast<int>(static_cast<long long>(natural_w) * LogoHeight / natural_h), LogoHeight};
}

FormALaserReport::FormALaserReport(PrintVariables& MOD, const FormAInstance& instance)
    : ReportFrame(RunOptions(MOD, instance)), mod_(MOD), run_(MOD), instance_(instance),
      form_(AdjustedForm(instance.form ? *instance.form : PrintPOFormALaserReportDecl(), MOD.LINEUP,
                         MOD.COLLEFT)) {}

FILEMANAGER& FormALaserReport::process_file() {
    return ACCESS.PO01POCompany;
}

void FormALaserReport::open_files() {
    ACCESS.PO01POCompany.USEFILE();
    ACCESS.AP02VENDOR.USEFILE();
    ACCESS.AP02VENDORADDRESS.USEFILE();
    ACCESS.PO03POHEADER.USEFILE();
    ACCESS.PO04PODetail.USEFILE();
}

void FormALaserReport::close_files() {
    ACCESS.PO04PODetail.CLOSE();
    ACCESS.PO03POHEADER.CLOSE();
    ACCESS.AP02VENDORADDRESS.CLOSE();
    ACCESS.AP02VENDOR.CLOSE();
    ACCESS.PO01POCompany.CLOSE();
}

int FormALaserReport::open_process() {
    ACCESS.PO01POCompany.SET();
    return 0;
}

int FormALaserReport::next_record() {
    return ACCESS.PO01POCompany.TRYNEXT();
}

void FormALaserReport::set_up_report(kov::Report& report) {
    company_ = POCO;
    // 1. Copies: by count unless the company labels its copies.
    labelled_ = !company_.CopyLabel1.blank();
    if (!labelled_) {
        SetReportCopies(company_.Copies);
        SetKeptCopies(company_.Copies);
    }
    // 3, 4. Company block and FOB caption.
    company_block_ = CompanyBlockOf();
    fob_caption_ = FobCaption();
    // 5, 6. The PO, its vendor and the address blocks.
    POH.LOCATION = run_.LOCATION.view();
    POH.PONUMBER = run_.POToPrint.view();
    header_found_ = ACCESS.PO03POHEADER.TRYFETCH(PO03POHEADERRecord::PKLOCPONUM) == 0;
    APVEN.VendCode = POH.VENDCODE.view();
    ACCESS.AP02VENDOR.TRYFETCH(AP02VENDORRecord::UKVENDCODE); // a vendor not on file prints blank
    vendor_block_ = BuildVendorBlock();
    ship_to_ = ShipToBlockOf();
    page_number_ = 1;
    page_title_ = PageTitle(1);
    // 7. Totals.
    subtotal_ = kov::Num();
    grand_total_ = kov::Num();
    line_counter_ = 0;
    // 9. Logo.
    PlaceLogo(report);
    BindFields(report);
}

void FormALaserReport::PlaceLogo(kov::Report& report) {
    // Worked out on every run: a company without a logo file prints none.
    mod_.LogoPath = company_.LogoFile.blank() ? std::string() : GLO.DATADRV.clip() + company_.LogoFile.clip();
    kov::ReportControl& logo = report.control("?LOGO");
    kov::ReportControl& hidden = report.control("?HIDDENLOGO");
    logo.hidden = true;
    hidden.image_path.clear();
    if (mod_.LogoPath.blank()) return;
    const kov::MappedPath file = kov::map_path(mod_.LogoPath.clip());
    std::optional<kov::ImageSize> natural;
    if (file.ok()) natural = kov::image_natural_size(file.path);
    std::optional<LogoBox> box = natural ? FitLogo(natural->w, natural->h) : std::nullopt;
    if (!box) return; // a logo that cannot be loaded leaves its place empty and the company where it was
    hidden.image_path = file.path.string();
    logo.image_path = file.path.string();
    logo.w = box->w;
    logo.h = box->h;
    logo.hidden = false;
    for (const char* id : CompanyLines)
        report.control(id).x = CompanyXWithLogo;
}

void FormALaserReport::BindFields(kov::Report& report) {
    auto text = [&](std::string_view id, auto&& fn) { report.bind(id, std::forward<decltype(fn)>(fn)); };
    // Page header.
    text("?LOC:CONAME", [this] { return company_block_.Name.clip(); });
    text("?LOC:COADDR1", [this] { return company_block_.Line1.clip(); });
    text("?LOC:COADDR2", [this] { return company_block_.Line2.clip(); });
    text("?LOC:COCITYSTATEZIP", [this] { return company_block_.CityLine.clip(); });
    text("?POH:PONUMBER", [] { return POH.PONUMBER.clip(); });
    text("?POH:DATE", [] { return std::to_string(POH.DATE.value()); });
    text("?POH:DATE/1", [] { return std::to_string(POH.DATE.value()); });
    text("?POH:VENDCODE", [] { return POH.VENDCODE.clip(); });
    text("?LOC:PAGETITLE", [this] { return page_title_.clip(); });
    text("?COPYONE", [this] { return run_.CopyLabel[0].clip(); });
    text("?APVEN:VENDNAME", [] { return APVEN.VENDNAME.clip(); });
    text("?LOC:VENDADDRESS1", [this] { return vendor_block_.Line1.clip(); });
    text("?LOC:VENDADDRESS2", [this] { return vendor_block_.Line2.clip(); });
    text("?LOC:VENDCITYST", [this] { return vendor_block_.CityLine.clip(); });
    text("?POH:SHIPTONAME", [] { return POH.SHIPTONAME.clip(); });
    text("?POH:ADDRESS1", [] { return POH.ADDRESS1.clip(); });
    text("?LOC:LOCADDRESS2", [this] { return ship_to_.Line2.clip(); });
    text("?LOC:LOCCITYST", [this] { return ship_to_.CityLine.clip(); });
    text("?LOC:LABEL", [this] { return fob_caption_; });
    text("?POH:REFERENCE", [] { return POH.REFERENCE.clip(); });
    text("?POH:TERMS", [] { return POH.TERMS.clip(); });
    text("?POH:VIA", [] { return POH.VIA.clip(); });
    text("?POH:LOCATION", [] { return POH.LOCATION.clip(); });
    text("?POH:FOB", [] { return POH.FOB.clip(); });
    // Both line sets.
    for (std::string suffix : {std::string(), std::string(FixedSuffix)}) {
        text("?POD:DATE" + suffix, [] { return std::to_string(POD.DATE.value()); });
        text("?POD:QTYORDER" + suffix, [] { return Number(POD.QTYORDER.num(), 4); });
        text("?POD:UOM" + suffix, [] { return POD.UOM.clip(); });
        text("?POD:VENDORITEM" + suffix, [] { return POD.VENDORITEM.clip(); });
        text("?POD:DESCRIPTION" + suffix, [] { return POD.DESCRIPTION_1_50().clip(); });
        text("?POD:COST" + suffix, [] { return Number(POD.COST.num(), 4); });
        text("?POD:EXTCOST" + suffix, [] { return Number(POD.EXTCOST.num(), 4); });
        text("?LOC:DESCRIPTION2" + suffix, [this] { return description2_.clip(); });
        text("?LOC:DESCRIPTION3" + suffix, [this] { return description3_.clip(); });
    }
    // Totals.
    text("?POH:BUYER", [] { return POH.BUYER.clip(); });
    text("?POH:CONTACT", [] { return POH.CONTACT.clip(); });
    text("?POH:PHONE", [] { return POH.PHONE.clip(); });
    text("?MOD:POMSG", [this] { return run_.POMSG.clip(); });
    text("?LOC:SUBTOTAL", [this] { return subtotal_.to_string(); });
    text("?POH:SALESTAXAMOUNT", [] { return Number(POH.SALESTAXAMOUNT.num(), 2); });
    text("?POH:FREIGHTAMT", [] { return Number(POH.FREIGHTAMT.num(), 2); });
    text("?LOC:GRANDTOTAL", [this] { return grand_total_.to_string(); });
}

void FormALaserReport::print_end(kov::Report& report) {
    if (header_found_) PrintPODetailLines(report);
}

void FormALaserReport::PrintPODetailLines(kov::Report& report) {
    POD.Location = POH.LOCATION.view();
    POD.PONumber = POH.PONUMBER.view();
    POD.LINE = 0;
    ACCESS.PO04PODetail.SET(PO04PODetailRecord::PKLOCPOLINE, PO04PODetailRecord::PKLOCPOLINE);
    while (ACCESS.PO04PODetail.TRYNEXT() == 0) {
        if (POD.Location != POH.LOCATION || POD.PONumber != POH.PONUMBER) break;
        description2_ = POD.DESCRIPTION_51_100().view();
        description3_ = POD.DESCRIPTION_101_150().view();
        if (instance_.breaks.BreaksBefore(line_counter_, !description2_.blank() || !description3_.blank()))
            NewPage(report);
        PrintPODetailLine(report);
    }
    if (subtotal_.is_zero()) return; // a PO whose lines sum to 0 has no totals block
    grand_total_ = subtotal_.num() + POH.FREIGHTAMT.num() + POH.SALESTAXAMOUNT.num();
    report.print(TotalsBand);
}

void FormALaserReport::NewPage(kov::Report& report) {
    report.end_page();
    ++page_number_;
    page_title_ = PageTitle(page_number_);
    line_counter_ = 0;
}

void FormALaserReport::PrintPODetailLine(kov::Report& report) {
    const bool fixed = company_.SmallLineFont.value() == 1;
    subtotal_ += POD.EXTCOST.num();
    ++line_counter_;
    report.print(fixed ? FixedLineBand : LineBand);
    if (!description2_.blank()) {
        report.print(fixed ? FixedDesc2Band : Desc2Band);
        ++line_counter_;
    }
    if (!description3_.blank()) {
        report.print(fixed ? FixedDesc3Band : Desc3Band);
        ++line_counter_;
    }
}

void FormALaserReport::print_extra_copies() {
    if (!labelled_) return;
    const std::string first = std::string(kov::clip(run_.CopyLabel[0].view()));
    const kov::PageList& saved = SavedPages();
    const int last = std::clamp(instance_.last_copy_label, 1, 4);
    for (int label = 2; label <= last; ++label) {
        const kov::Str<20>& copy_label = run_.CopyLabel[static_cast<std::size_t>(label - 1)];
        if (copy_label.blank()) continue;
        kov::PageList copy = saved;
        for (long page = 1; page <= static_cast<long>(copy.size()); ++page)
            kov::ASSGNPGOFPG(copy, 0, static_cast<long>(first.size()), 0, 0, page, 0, first,
                             copy_label.clip());
        FlushCopy(copy);
        // The labelled pages are this copy's own; the saved ones stay for the next copy.
        for (std::size_t i = 0; i < copy.size(); ++i) {
            std::error_code ec;
            if (copy[i] != saved[i]) std::filesystem::remove(copy[i], ec);
        }
    }
}

void PrintPOFormALaserReport(PrintVariables& MOD) {
    if (!PrintedOrderOnFile(MOD)) return;
    FormALaserReport(MOD).Run();
}

} // namespace printing
