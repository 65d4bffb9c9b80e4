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
#include "bench/BareLedgerPdf.h"
#include "bench/BenchSupport.h"
#include "platform/output/PageOutput.h"
#include "platform/output/PdfWriter.h"
#include "platform/runtime/Report.h"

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
using Line = kov::bench::BareLine;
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
        Figures b = in_child([&] {
            kov::bench::run_bare(records, bands_per_page, bare_pdf, &line, kov::bench::BarePageLabel::Apart);
        });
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
    Figures bare_small = in_child([&] {
        kov::bench::run_bare(small_pages * 2, bands_per_page, bare_pdf, &line,
                             kov::bench::BarePageLabel::Apart);
    });
    Figures report_large = in_child([&] { run_report(memory_pages * 2, folder / "large", &report_pdf); });
    Figures bare_large = in_child([&] {
        kov::bench::run_bare(memory_pages * 2, bands_per_page, bare_pdf, &line,
                             kov::bench::BarePageLabel::Apart);
    });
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
