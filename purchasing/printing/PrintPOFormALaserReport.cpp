#include "purchasing/printing/PrintPOFormALaserReport.h"

#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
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

module::ReportRunOptions run_options(const PrintVariables& MOD, const FormAInstance& instance) {
    module::ReportRunOptions o;
    o.procedure = instance.procedure;
    o.previewer_ini = "KOVCPCS.INI";
    o.text_output = "PurchOrd.TXT";
    o.preview = MOD.Preview != 0;
    o.pdf = MOD.PDF == "Y";
    o.pdf_file = MOD.PDFFileName.clip();
    o.mail_after_pdf = MOD.EMAILPDF == "Y" || !instance.pdf_done_note;
    o.can_write_pdf = true;
    return o;
}

} // namespace

std::optional<LogoBox> fit_logo(int natural_w, int natural_h) {
    if (natural_w <= 0 || natural_h <= 0) return std::nullopt;
    // scale = min(1000 / w, 800 / h); the sizes are truncated.
    if (static_cast<long long>(LogoWidth) * natural_h <= static_cast<long long>(LogoHeight) * natural_w)
        return LogoBox{LogoWidth,
                       static_cast<int>(static_cast<long long>(natural_h) * LogoWidth / natural_w)};
    return LogoBox{static_cast<int>(static_cast<long long>(natural_w) * LogoHeight / natural_h), LogoHeight};
}

FormALaserReport::FormALaserReport(PrintVariables& MOD, const FormAInstance& instance)
    : PurchaseOrderForm(run_options(MOD, instance), MOD,
                        adjusted_form(instance.form ? *instance.form : PrintPOFormALaserReportReport(),
                                      MOD.LINEUP, MOD.COLLEFT),
                        instance.breaks, instance.walk),
      mod_(MOD), instance_(instance) {}

void FormALaserReport::set_up_report(kov::Report& report) {
    PurchaseOrderForm::set_up_report(report);
    // Copies: by count unless the company labels its copies.
    labelled_ = !company_.CopyLabel1.blank();
    if (!labelled_) {
        set_report_copies(company_.Copies);
        set_kept_copies(company_.Copies);
    }
    place_logo(report);
}

void FormALaserReport::place_logo(kov::Report& report) {
    // Worked out on every run: a company without a logo file prints none.
    mod_.logo_path =
        company_.LogoFile.blank() ? std::string() : GLO.DATADRV.clip() + company_.LogoFile.clip();
    kov::ReportControl& logo = report.control("?LOGO");
    kov::ReportControl& hidden = report.control("?HIDDENLOGO");
    logo.hidden = true;
    hidden.image_path.clear();
    if (mod_.logo_path.blank()) return;
    const kov::MappedPath file = kov::map_path(mod_.logo_path.clip());
    std::optional<kov::ImageSize> natural;
    if (file.ok()) natural = kov::image_natural_size(file.path);
    std::optional<LogoBox> box = natural ? fit_logo(natural->w, natural->h) : std::nullopt;
    if (!box) return; // a logo that cannot be loaded leaves its place empty and the company where it was
    hidden.image_path = file.path.string();
    logo.image_path = file.path.string();
    logo.w = box->w;
    logo.h = box->h;
    logo.hidden = false;
    for (const char* id : CompanyLines)
        report.control(id).x = CompanyXWithLogo;
}

void FormALaserReport::print_extra_copies() {
    if (!labelled_) return;
    const std::string first = std::string(kov::clip(run_.CopyLabel[0].view()));
    const kov::PageList& saved = saved_pages();
    const int last = std::clamp(instance_.last_copy_label, 1, 4);
    for (int label = 2; label <= last; ++label) {
        const kov::Str<20>& copy_label = run_.CopyLabel[static_cast<std::size_t>(label - 1)];
        if (copy_label.blank()) continue;
        kov::PageList copy = saved;
        for (long page = 1; page <= static_cast<long>(copy.size()); ++page)
            kov::ASSGNPGOFPG(copy, 0, static_cast<long>(first.size()), 0, 0, page, 0, first,
                             copy_label.clip());
        flush_copy(copy);
        // The labelled pages are this copy's own; the saved ones stay for the next copy.
        for (std::size_t i = 0; i < copy.size(); ++i) {
            std::error_code ec;
            if (copy[i] != saved[i]) std::filesystem::remove(copy[i], ec);
        }
    }
}

module::ReportOutcome PrintPOFormALaserReport(PrintVariables& MOD) {
    // The choices as the run starts: a window on another thread may change the module's set
    // while this run waits (for the file, the progress window, the printer).
    PrintVariables run = MOD;
    if (!printed_order_on_file(run)) return {};
    const module::ReportOutcome out = FormALaserReport(run).run();
    MOD.logo_path = run.logo_path;
    return out;
}

} // namespace printing
