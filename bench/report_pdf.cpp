// A 10,000-page report to PDF: 500,000 records, one detail band each, 50 to a page, through the
// report engine (page images on disk) and the PDF writer; beside it a bare libharu program that
// writes the same lines straight into a PDF. Each run goes in a child process so its peak memory
// is its own. The engine alone is also run at a tenth of the pages: its peak must not grow with
// the page count (only the list of page names does).
//
//   bench_report_pdf [records]      (default 500000)
#include "bench/BenchSupport.h"
#include "platform/output/PageOutput.h"
#include "platform/output/PdfWriter.h"
#include "platform/runtime/Report.h"

#include <hpdf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int bands_per_page = 50;

// The fields of record i, as a ledger detail line prints them. Amounts in cents, as text.
struct Line {
    std::string account, date, description, debit, credit;
};

std::string amount(long cents) {
    std::string whole = std::to_string(cents / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), ",");
    char tail[24];
    std::snprintf(tail, sizeof tail, ".%02ld", cents % 100);
    return whole + tail;
}

Line line(long i) {
    char account[48], date[48];
    std::snprintf(account, sizeof account, "%04ld-%03ld", 1000 + (i / 200) % 9000, i % 7);
    std::snprintf(date, sizeof date, "%02ld/%02ld/24", 1 + i % 12, 1 + i % 28);
    long cents = (i * 7919) % 10000000;
    bool credit = i % 3 == 0;
    return {account, date, "Posted journal entry " + std::to_string(100000 + i), credit ? "" : amount(cents),
            credit ? amount(cents) : ""};
}

kov::ReportDeclaration declaration() {
    using kov::ReportControl;
    kov::ReportDeclaration r;
    r.name = "BenchLedger";
    r.lines = {250, 1000, 8000, bands_per_page * 180};
    kov::ReportBand header;
    header.id = "HEADER";
    header.kind = kov::BandKind::PageHeader;
    header.x = 250, header.y = 300, header.w = 8000, header.h = 600;
    header.controls = {
        ReportControl::Text("", 2500, 0, "General Ledger Report").with_font({"Arial", 12, kov::FontBold}),
        ReportControl::Text("", 7000, 0, "Page:"),
        ReportControl::Text("?PAGE", 7500, 0).with_role(kov::TextRole::PageNumber),
        ReportControl::Line("", 0, 550, 8000, 0),
    };
    kov::ReportBand detail;
    detail.id = "DETAIL";
    detail.h = 180;
    detail.controls = {
        ReportControl::Text("?ACCOUNT", 0, 0),
        ReportControl::Text("?DATE", 1100, 0),
        ReportControl::Text("?DESC", 1900, 0),
        ReportControl::Text("?DEBIT", 5000, 0).at_size(1400, 0).aligned(kov::TextAlign::Right),
        ReportControl::Text("?CREDIT", 6500, 0).at_size(1400, 0).aligned(kov::TextAlign::Right),
    };
    r.bands = {header, detail};
    return r;
}

// The engine writes page images; with `pdf` set the PDF writer then turns them into a PDF.
void run_report(long records, const std::filesystem::path& folder, const std::filesystem::path* pdf) {
    kov::Report report(declaration(), folder);
    Line current;
    report.bind("?ACCOUNT", [&] { return current.account; });
    report.bind("?DATE", [&] { return current.date; });
    report.bind("?DESC", [&] { return current.description; });
    report.bind("?DEBIT", [&] { return current.debit; });
    report.bind("?CREDIT", [&] { return current.credit; });
    for (long i = 0; i < records; ++i) {
        current = line(i);
        report.print("DETAIL");
    }
    report.end_page();
    if (pdf) {
        std::string error;
        if (!kov::write_pdf(report.pages(), *pdf, &error)) {
            std::fprintf(stderr, "PDF failed: %s\n", error.c_str());
            std::exit(1);
        }
    }
    kov::free_page_list(report.pages());
}

void error_handler(HPDF_STATUS error, HPDF_STATUS detail, void*) {
    std::fprintf(stderr, "libharu error %04X %u\n", static_cast<unsigned>(error),
                 static_cast<unsigned>(detail));
    std::exit(1);
}

// The same page, written by hand with libharu: no engine, no page images.
void run_bare(long records, const std::filesystem::path& pdf) {
    HPDF_Doc doc = HPDF_New(error_handler, nullptr);
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_Font regular = HPDF_GetFont(doc, "Helvetica", "WinAnsiEncoding");
    HPDF_Font bold = HPDF_GetFont(doc, "Helvetica-Bold", "WinAnsiEncoding");
    const float pt = 0.072f;
    HPDF_Page page = nullptr;
    float y = 0;
    long page_number = 0;
    for (long i = 0; i < records; ++i) {
        if (i % bands_per_page == 0) {
            if (page) HPDF_Page_EndText(page);
            page = HPDF_AddPage(doc);
            HPDF_Page_SetWidth(page, 612);
            HPDF_Page_SetHeight(page, 792);
            HPDF_Page_MoveTo(page, 250 * pt, 792 - 850 * pt);
            HPDF_Page_LineTo(page, 8250 * pt, 792 - 850 * pt);
            HPDF_Page_Stroke(page);
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, bold, 12);
            HPDF_Page_TextOut(page, 2750 * pt, 792 - 440 * pt, "General Ledger Report");
            HPDF_Page_SetFontAndSize(page, regular, 10);
            HPDF_Page_TextOut(page, 7250 * pt, 792 - 430 * pt, "Page:");
            HPDF_Page_TextOut(page, 7750 * pt, 792 - 430 * pt, std::to_string(++page_number).c_str());
            y = 1000 + 130;
        }
        Line l = line(i);
        HPDF_Page_TextOut(page, 250 * pt, 792 - y * pt, l.account.c_str());
        HPDF_Page_TextOut(page, 1350 * pt, 792 - y * pt, l.date.c_str());
        HPDF_Page_TextOut(page, 2150 * pt, 792 - y * pt, l.description.c_str());
        if (!l.debit.empty())
            HPDF_Page_TextOut(page, 6650 * pt - HPDF_Page_TextWidth(page, l.debit.c_str()), 792 - y * pt,
                              l.debit.c_str());
        if (!l.credit.empty())
            HPDF_Page_TextOut(page, 8150 * pt - HPDF_Page_TextWidth(page, l.credit.c_str()), 792 - y * pt,
                              l.credit.c_str());
        y += 180;
    }
    if (page) HPDF_Page_EndText(page);
    HPDF_SaveToFile(doc, pdf.c_str());
    HPDF_Free(doc);
}

using kov::bench::Figures;
using kov::bench::in_child;

} // namespace

int main(int argc, char** argv) {
    long records = argc > 1 ? std::atol(argv[1]) : 500000;
    long pages = (records + bands_per_page - 1) / bands_per_page;
    auto folder = std::filesystem::temp_directory_path() / ("kov-bench-report-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    auto report_pdf = folder / "report.pdf";
    auto bare_pdf = folder / "bare.pdf";

    Figures engine_tenth = in_child([&] { run_report(records / 10, folder / "tenth", nullptr); });
    Figures engine = in_child([&] { run_report(records, folder / "engine", nullptr); });
    Figures report = in_child([&] { run_report(records, folder / "pages", &report_pdf); });
    Figures bare = in_child([&] { run_bare(records, bare_pdf); });

    auto size_mb = [](const std::filesystem::path& p) { return std::filesystem::file_size(p) / 1048576.0; };
    std::printf("records %ld, pages %ld\n", records, pages);
    std::printf("%-34s %9s %10s %12s %9s\n", "run", "seconds", "peak MB", "pages/s", "PDF MB");
    std::printf("%-34s %9.2f %10.1f %12.0f %9s\n", "engine only, a tenth of the pages", engine_tenth.seconds,
                engine_tenth.peak_mb, pages / 10 / engine_tenth.seconds, "-");
    std::printf("%-34s %9.2f %10.1f %12.0f %9s\n", "engine only (page images)", engine.seconds,
                engine.peak_mb, pages / engine.seconds, "-");
    std::printf("%-34s %9.2f %10.1f %12.0f %9.1f\n", "report to PDF (engine + writer)", report.seconds,
                report.peak_mb, pages / report.seconds, size_mb(report_pdf));
    std::printf("%-34s %9.2f %10.1f %12.0f %9.1f\n", "bare libharu, same lines", bare.seconds, bare.peak_mb,
                pages / bare.seconds, size_mb(bare_pdf));
    std::printf("report / bare time: %.2fx (target: within 3x)\n", report.seconds / bare.seconds);
    std::printf("engine peak at all pages / at a tenth: %.2fx (page list of names only)\n",
                engine.peak_mb / engine_tenth.peak_mb);
    std::filesystem::remove_all(folder);
    return 0;
}
