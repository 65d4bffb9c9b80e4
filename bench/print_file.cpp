// A range print run into the print file ("[Print] ToPdf") at size.
//
// The range window (action REPRINT, form A, one page an order) prints orders 1 to 25 and 1 to 200
// into the print file as one print run: after each order the file holds the run's pages so far,
// whole. Beside it, the bare baseline: the same orders through the same window written as PDF
// files of their own (each order's pages drawn and written once, no file that grows). Each run
// starts warm (one order printed first, not timed) in a child of its own.
// Target: an order of the 200-order run costs at most 1.5x an order of the 25-order run (the
// file's earlier pages are never drawn again; the run grows with its pages, not their square).
//
// Usage: bench_print_file [folder]   (default ./bench-print-file; the data files are kept)
#include "bench/BenchCompany.h"
#include "bench/BenchSupport.h"
#include "bench/PoRangeOrders.h"
#include "platform/global/Globals.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/output/Printer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int SmallRun = 25;
constexpr int LargeRun = 200;
constexpr int LinesPerPO = 10;
constexpr double Target = 1.5;

enum class Route { PrintFile, OwnPdfs };

// The print file's page count as a reader finds it (-1 when it cannot read the file).
int pages_in(const fs::path& pdf) {
    const std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    int pages = -1;
    char line[512];
    while (std::fgets(line, sizeof line, pipe))
        if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
    ::pclose(pipe);
    return pages;
}

// Seconds of one run of `pos` orders by `route`, warm, in a child of its own.
double timed_run(const fs::path& where, int pos, Route route) {
    const fs::path printed = where / "printed.pdf", seconds_file = where / "seconds";
    kov::bench::in_child([&] {
        kov::bench::use_company(where, "PFIL");
        fs::remove_all(where / "REPORTS");
        fs::remove(printed);
        kov::Printer::current().set_pdf_file(printed);
        kov::bench::range_window_run(1, false); // Qt, its fonts and the files opened, not timed
        fs::remove_all(where / "REPORTS");
        const double s = kov::bench::range_window_run(pos, route == Route::OwnPdfs);
        if (route == Route::PrintFile && pages_in(printed) != pos) {
            std::printf("the print file holds %d pages, not %d\n", pages_in(printed), pos);
            std::exit(1);
        }
        std::ofstream(seconds_file) << s;
        kov::release_thread_connections();
    });
    double seconds = 0;
    std::ifstream(seconds_file) >> seconds;
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    const fs::path folder = fs::absolute(argc > 1 ? argv[1] : "bench-print-file");
    const fs::path where = folder / "company";
    kov::bench::in_child([&] {
        kov::bench::use_company(where, "PFIL");
        if (RELATE.PO01POCompany.OPEN() || RELATE.PO03POHEADER.OPEN() || RELATE.PO04PODetail.OPEN())
            std::exit(1);
        kov::bench::generate_range_orders(LargeRun, LinesPerPO);
        kov::release_thread_connections();
    });

    double per_order[2][2] = {}; // [small, large][print file, own PDFs], ms an order
    for (int size = 0; size < 2; ++size)
        for (Route route : {Route::PrintFile, Route::OwnPdfs}) {
            const int pos = size == 0 ? SmallRun : LargeRun;
            const double s = timed_run(where, pos, route);
            per_order[size][static_cast<int>(route)] = 1000 * s / pos;
            std::printf("range run of %3d orders, %s: %.2f s, %.1f ms an order\n", pos,
                        route == Route::PrintFile ? "printed into the print file" : "bare: a PDF file each  ",
                        s, 1000 * s / pos);
        }
    fs::remove_all(where / "REPORTS");
    const double bare_ratio = per_order[1][1] / per_order[0][1];
    std::printf("bare, an order of %d against an order of %d: %.2fx\n", LargeRun, SmallRun, bare_ratio);
    const double ratio = per_order[1][0] / per_order[0][0];
    std::printf("print file, an order of %d against an order of %d: %.2fx, target %.1fx: %s\n", LargeRun,
                SmallRun, ratio, Target, ratio <= Target ? "yes" : "NO");
    return ratio <= Target ? 0 : 1;
}
