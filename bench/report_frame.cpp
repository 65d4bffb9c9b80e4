// A report to PDF through the whole report frame against bare libharu writing the same lines:
// 100,000 records, one detail band each, 50 to a page (2,000 pages), read 25 per timer event
// behind the progress window (headless display), rendered by the engine and written by the PDF
// output. Target: the frame within 2x of the bare program. The frame also runs at a tenth of the
// records: its peak beyond the bare program's must not grow with the page count by more than
// 32 MB (the list of page names grows by design).
//
// Each run goes in a child process so its peak memory is its own; the last line gives each
// figure against its target and the program exits with 1 when one is missed.
//
//   bench_report_frame [records]      (default 100000)
#include "bench/BareLedgerPdf.h"
#include "bench/BenchSupport.h"
#include "common/ReportFrame.h"
#include "common/ReportOutput.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Settings.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int bands_per_page = 50;

std::string amount(long cents) {
    char b[32];
    std::snprintf(b, sizeof b, "%ld.%02ld", cents / 100, cents % 100);
    return b;
}

using Line = kov::bench::BareLine;
Line line(long i) {
    char account[32];
    std::snprintf(account, sizeof account, "%04ld-%03ld", 1000 + (i / 200) % 9000, i % 7);
    Line l;
    l.account = account;
    l.description = "Posted journal entry " + std::to_string(100000 + i);
    l.debit = amount((i * 7919) % 10000000);
    return l;
}

// The records come from a generator instead of a data file, so the figures are the frame's,
// the engine's and the writer's, not the database's.
class BenchReport : public module::ReportFrame {
public:
    BenchReport(module::ReportRunOptions o, long records) : ReportFrame(std::move(o)), records_(records) {}

protected:
    const kov::ReportDeclaration& declaration() const override {
        static const kov::ReportDeclaration decl = [] {
            using kov::ReportControl;
            kov::ReportDeclaration r;
            r.name = "BenchFrame";
            r.lines = {250, 1000, 8000, bands_per_page * 180};
            kov::ReportBand header;
            header.id = "HEADER";
            header.kind = kov::BandKind::PageHeader;
            header.x = 250, header.y = 300, header.w = 8000, header.h = 600;
            header.controls = {
                ReportControl::Text("", 2500, 0, "General Ledger Report")
                    .with_font({"Arial", 12, kov::FontBold}),
                ReportControl::Text("?PAGE", 7000, 0, "Page {page}").with_role(kov::TextRole::PageOfPages),
                ReportControl::Line("", 0, 550, 8000, 0)};
            kov::ReportBand detail;
            detail.id = "DETAIL";
            detail.h = 180;
            detail.controls = {
                ReportControl::Text("?ACCOUNT", 0, 0), ReportControl::Text("?DESC", 1900, 0),
                ReportControl::Text("?DEBIT", 5000, 0).at_size(1400, 0).aligned(kov::TextAlign::Right)};
            r.bands = {header, detail};
            return r;
        }();
        return decl;
    }
    FILEMANAGER& process_file() override { return ACCESS.PO04PODetail; }
    int open_process() override { return 0; }
    int next_record() override { return next_ < records_ ? (current_ = line(next_++), 0) : 33; }
    void print_record(kov::Report& report) override {
        report.show("?ACCOUNT", current_.account);
        report.show("?DESC", current_.description);
        report.show("?DEBIT", current_.debit);
        report.print("DETAIL");
    }

private:
    long records_;
    long next_ = 0;
    Line current_;
};

void run_frame(long records, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "suite.ini") << "[Drives]\nK=" << (folder / "data").string() << "\n";
    ::setenv("KOV_SUITE_SETTINGS", (folder / "suite.ini").c_str(), 1);
    kov::reload_suite_settings();
    GLO.DATADRV = "K:\\";
    GLO.CURRENTCODE = "01";
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use(screen);
    module::ReportRunOptions o;
    o.procedure = "BenchFrame";
    o.pdf = true;
    o.pdf_file = "K:\\REPORTS\\GL\\BENCH.PDF";
    o.mail_after_pdf = true; // no note to answer
    if (!BenchReport(o, records).run().pdf_written) {
        std::fprintf(stderr, "the frame wrote no PDF\n");
        std::exit(1);
    }
}

using kov::bench::Figures;
using kov::bench::in_child;

} // namespace

int main(int argc, char** argv) {
    long records = argc > 1 ? std::atol(argv[1]) : 100000;
    long pages = (records + bands_per_page - 1) / bands_per_page;
    auto folder = std::filesystem::temp_directory_path() / ("kov-bench-frame-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);

    // The two alternate, twice, and each keeps its better run.
    Figures frame{1e9, 0}, bare{1e9, 0};
    for (int round = 0; round < 2; ++round) {
        Figures b = in_child([&] {
            kov::bench::run_bare(records, bands_per_page, folder / "bare.pdf", &line,
                                 kov::bench::BarePageLabel::Joined);
        });
        Figures f = in_child([&] { run_frame(records, folder / "whole"); });
        if (b.seconds < bare.seconds) bare = b;
        if (f.seconds < frame.seconds) frame = f;
    }
    Figures tenth = in_child([&] { run_frame(records / 10, folder / "tenth"); });
    Figures bare_tenth = in_child([&] {
        kov::bench::run_bare(records / 10, bands_per_page, folder / "bare.pdf", &line,
                             kov::bench::BarePageLabel::Joined);
    });

    std::printf("records %ld, pages %ld\n", records, pages);
    std::printf("%-36s %9s %10s %10s\n", "run", "seconds", "peak MB", "pages/s");
    std::printf("%-36s %9.2f %10.1f %10.0f\n", "report frame, a tenth of the records", tenth.seconds,
                tenth.peak_mb, pages / 10 / tenth.seconds);
    std::printf("%-36s %9.2f %10.1f %10.0f\n", "bare libharu, a tenth of the lines", bare_tenth.seconds,
                bare_tenth.peak_mb, pages / 10 / bare_tenth.seconds);
    std::printf("%-36s %9.2f %10.1f %10.0f\n", "report frame to PDF", frame.seconds, frame.peak_mb,
                pages / frame.seconds);
    std::printf("%-36s %9.2f %10.1f %10.0f\n", "bare libharu, same lines", bare.seconds, bare.peak_mb,
                pages / bare.seconds);
    std::filesystem::remove_all(folder);

    const double ratio = frame.seconds / bare.seconds;
    const double growth = (frame.peak_mb - bare.peak_mb) - (tenth.peak_mb - bare_tenth.peak_mb);
    const bool time_ok = ratio <= 2.0, memory_ok = growth <= 32.0;
    std::printf("frame/bare time %.2fx (target <= 2x) %s; frame memory beyond libharu, all pages vs a tenth: "
                "%+.1f MB (target <= +32 MB) %s\n",
                ratio, time_ok ? "met" : "MISSED", growth, memory_ok ? "met" : "MISSED");
    return time_ok && memory_ok ? 0 : 1;
}
