// A report to PDF against bare libharu writing the same lines, and the engine's memory as the
// page count grows.
//
// Time: 100,000 records, one detail band each, 50 to a page (2,000 pages), through the report
// engine (page images on disk) and the PDF output; beside it a bare libharu program that writes
// the same lines straight into a PDF. Target: the report within 2x of the bare program.
//
// Memory: the same two at 8,000 and at 80,000 pages of two lines each. libharu holds every page
// of a document until it is saved, so both grow; what the engine holds beyond libharu (the
// report's peak less the bare program's) must stay flat: at 80,000 pages within 32 MB of what it
// is at 8,000 (the page list of names grows by design, about 10 MB at 80,000 pages).
//
// Each run goes in a child process so its peak memory is its own. The last line gives each
// figure against its target; the program exits with 1 when one is missed.
//
//   bench_report_pdf [records] [memory-pages]      (defaults 100000 and 80000)
#include "bench/BenchSupport.h"
#include "platform/output/PageOutput.h"
#include "platform/output/PdfWriter.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Picture.h"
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

int bands_per_page = 50;

// The fields of record i, as a ledger detail line prints them. Amounts in cents, as text.
struct Line {
    std::string account;
    kov::DayNumber date = kov::NoDate;
    std::string description;
    kov::Num debit, credit;
};

Line line(long i) {
    char account[48];
    std::snprintf(account, sizeof account, "%04ld-%03ld", 1000 + (i / 200) % 9000, i % 7);
    const kov::DayNumber date =
        kov::date_of(static_cast<int>(1 + i % 12), static_cast<int>(1 + i % 28), 2024);
    const kov::Num amount = kov::Num::from_scaled((i * 7919) % 10000000, 2);
    const bool credit = i % 3 == 0;
    return {account, date, "Posted journal entry " + std::to_string(100000 + i), credit ? kov::Num() : amount,
            credit ? amount : kov::Num()};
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
        ReportControl::Text("?DATE", 1100, 0).with_picture("d01"),
        ReportControl::Text("?DESC", 1900, 0),
        ReportControl::Text("?DEBIT", 5000, 0)
            .with_picture("n14.2B")
            .at_size(1400, 0)
            .aligned(kov::TextAlign::Right),
        ReportControl::Text("?CREDIT", 6500, 0)
            .with_picture("n14.2B")
            .at_size(1400, 0)
            .aligned(kov::TextAlign::Right),
    };
    r.bands = {header, detail};
    return r;
}

// The engine writes page images; with `pdf` set the PDF writer then turns them into a PDF.
void run_report(long records, const std::filesystem::path& folder, const std::filesystem::path* pdf) {
    kov::Report report(declaration(), folder);
    Line current;
    report.bind("?ACCOUNT", current.account);
    report.bind("?DATE", current.date);
    report.bind("?DESC", current.description);
    report.bind("?DEBIT", current.debit);
    report.bind("?CREDIT", current.credit);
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
    kov::bench::keep_free_heap();
    HPDF_Doc doc = HPDF_New(error_handler, nullptr);
    HPDF_SetPagesConfiguration(doc, 1024); // past 32,767 pages, as the PDF writer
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
        const std::string date = kov::format(kov::Value(static_cast<long long>(l.date)), "d01");
        HPDF_Page_TextOut(page, 1350 * pt, 792 - y * pt, date.c_str());
        HPDF_Page_TextOut(page, 2150 * pt, 792 - y * pt, l.description.c_str());
        if (!l.debit.is_zero()) {
            const std::string debit = kov::format(kov::Value(l.debit), "n14.2");
            HPDF_Page_TextOut(page, 6650 * pt - HPDF_Page_TextWidth(page, debit.c_str()), 792 - y * pt,
                              debit.c_str());
        }
        if (!l.credit.is_zero()) {
            const std::string credit = kov::format(kov::Value(l.credit), "n14.2");
            HPDF_Page_TextOut(page, 8150 * pt - HPDF_Page_TextWidth(page, credit.c_str()), 792 - y * pt,
                              credit.c_str());
        }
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
    const long records = argc > 1 ? std::atol(argv[1]) : 100000;
    const long memory_pages = argc > 2 ? std::atol(argv[2]) : 80000;
    const long pages = (records + bands_per_page - 1) / bands_per_page;
    auto folder = std::filesystem::temp_directory_path() / ("kov-bench-report-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    auto report_pdf = folder / "report.pdf";
    auto bare_pdf = folder / "bare.pdf";

    // Time: bare and report alternate, twice, and each keeps its better run.
    Figures report{1e9, 0}, bare{1e9, 0};
    for (int round = 0; round < 2; ++round) {
        Figures b = in_child([&] { run_bare(records, bare_pdf); });
        Figures r = in_child([&] { run_report(records, folder / "pages", &report_pdf); });
        if (b.seconds < bare.seconds) bare = b;
        if (r.seconds < report.seconds) report = r;
    }
    auto size_mb = [](const std::filesystem::path& p) { return std::filesystem::file_size(p) / 1048576.0; };
    std::printf("records %ld, pages %ld\n", records, pages);
    std::printf("%-34s %9s %10s %12s %9s\n", "run", "seconds", "peak MB", "pages/s", "PDF MB");
    std::printf("%-34s %9.2f %10.1f %12.0f %9.1f\n", "report to PDF (engine + output)", report.seconds,
                report.peak_mb, pages / report.seconds, size_mb(report_pdf));
    std::printf("%-34s %9.2f %10.1f %12.0f %9.1f\n", "bare libharu, same lines", bare.seconds, bare.peak_mb,
                pages / bare.seconds, size_mb(bare_pdf));

    // Memory: two lines a page, at a tenth of the pages and at all of them.
    bands_per_page = 2;
    const long small_pages = memory_pages / 10;
    Figures report_small = in_child([&] { run_report(small_pages * 2, folder / "small", &report_pdf); });
    Figures bare_small = in_child([&] { run_bare(small_pages * 2, bare_pdf); });
    Figures report_large = in_child([&] { run_report(memory_pages * 2, folder / "large", &report_pdf); });
    Figures bare_large = in_child([&] { run_bare(memory_pages * 2, bare_pdf); });
    const double beyond_small = report_small.peak_mb - bare_small.peak_mb;
    const double beyond_large = report_large.peak_mb - bare_large.peak_mb;
    std::printf("%-34s %9s %10s %10s %12s\n", "pages (two lines each)", "report MB", "bare MB", "beyond MB",
                "report s");
    std::printf("%-34ld %9.1f %10.1f %10.1f %12.2f\n", small_pages, report_small.peak_mb, bare_small.peak_mb,
                beyond_small, report_small.seconds);
    std::printf("%-34ld %9.1f %10.1f %10.1f %12.2f\n", memory_pages, report_large.peak_mb, bare_large.peak_mb,
                beyond_large, report_large.seconds);
    std::filesystem::remove_all(folder);

    const double ratio = report.seconds / bare.seconds;
    const double growth = beyond_large - beyond_small;
    const bool time_ok = ratio <= 2.0, memory_ok = growth <= 32.0;
    std::printf("report/bare time %.2fx (target <= 2x) %s; engine memory beyond libharu %ld pages vs %ld: "
                "%+.1f MB (target <= +32 MB) %s\n",
                ratio, time_ok ? "met" : "MISSED", memory_pages, small_pages, growth,
                memory_ok ? "met" : "MISSED");
    return time_ok && memory_ok ? 0 : 1;
}
