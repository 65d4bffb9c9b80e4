// The purchase-order browse over files of 10,000 and 1,000,000 headers, 95 % of them closed or
// void: opening the browse on the open orders and paging through them must cost the same on
// both files (within 2x), since every page is a keyset seek and nothing counts the file.
//
// Prints, per file size and per order (open orders by PO number, served by a partial index, and
// "all open" orders, status not C and not V, filtered in SQL): the time to open the browse, the
// mean time of a page down or up over 20 pages each way, of a one-row scroll, of a locate and of a jump to
// the end; then the ratio of the large file's figures to the small one's.
//
// Usage: bench_browse_paging [folder]   (default ./bench-browse-paging; files are kept and reused)
#include "bench/PoHeaderGenerator.h"
#include "platform/global/BROWSECLASS.h"
#include "platform/global/Files.h"
#include "platform/global/Globals.h"
#include "platform/global/INCREMENTALLOCATORCLASS.h"
#include "platform/global/STEPSTRINGCLASS.h"
#include "platform/global/TRANSACTIONMANAGER.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

using kov::bench::po_number;

void generate(long count) {
    kov::bench::generate_po_headers(count);
}

kov::WindowDecl browse_window() {
    kov::ListFormat f;
    for (const char* h : {"Location", "PO Number", "Vendor", "Date", "Status"}) {
        kov::ListColumn c;
        c.heading = h;
        c.width = 40;
        c.colours = true;
        f.columns.push_back(c);
    }
    kov::WindowDecl d;
    d.name = "QuickWindow";
    d.add(kov::ctl::list("?Browse:1", {4, 4, 300, 200}, f).imm());
    return d;
}

struct Figures {
    double open = 0, page = 0, one = 0, locate = 0, end = 0;
};

// The browse as the entry window sets it up: banded rows, a status text per row.
class Browse : public BROWSECLASS {
public:
    kov::Str<40> status;
    void SETQUEUERECORD() override {
        status = POH.Status.clip() == "N" ? "Open/PO has not been printed" : "Open/PO has been printed";
        BROWSECLASS::SETQUEUERECORD();
    }
    void FETCH(int direction) override {
        BROWSECLASS::FETCH(direction);
        BANDROWS(kov::ColourNone, 0xF3F2EB);
    }
};

Figures measure(long count, const char* filter) {
    Figures f;
    // 20 pages of 20 rows stay inside the small file's ~500 open orders, so both files page for
    // real instead of the small one stopping at its end.
    constexpr int Pages = 20, Repeats = 20;
    for (int rep = 0; rep < Repeats; ++rep) {
        kov::Window w(browse_window());
        Browse b;
        STEPSTRINGCLASS step;
        INCREMENTALLOCATORCLASS locator;
        step.Init(ScrollSort::AllowNumeric, ScrollBy::Runtime);
        b.INIT(w, w.number("?Browse:1"), ACCESS.PO03POHEADER);
        b.ITEMS = 20;
        b.ADDFIELD(POH.LOCATION);
        b.ADDFIELD(POH.PONUMBER);
        b.ADDFIELD(POH.VENDCODE);
        b.ADDFIELD(POH.DATE);
        b.ADDFIELD(b.status);
        b.ADDFIELD(POH.Status);
        b.ADDSORTORDER(&step, POH.AKPONUM);
        b.ADDLOCATOR(&locator, 0, kov::FieldRef(POH.PONUMBER));
        b.SETFILTER(filter);

        auto start = Clock::now();
        b.SETSORT(1, true);
        f.open += ms(Clock::now() - start) / Repeats;

        start = Clock::now();
        for (int i = 0; i < Pages; ++i)
            b.ScrollPage(kov::FillForward);
        for (int i = 0; i < Pages; ++i)
            b.ScrollPage(kov::FillBackward);
        f.page += ms(Clock::now() - start) / (2 * Pages) / Repeats;

        start = Clock::now();
        for (int i = 0; i < Pages; ++i)
            b.ScrollOne(kov::FillForward);
        for (int i = 0; i < Pages; ++i)
            b.ScrollOne(kov::FillBackward);
        f.one += ms(Clock::now() - start) / (2 * Pages) / Repeats;

        std::mt19937 rng(static_cast<unsigned>(rep));
        start = Clock::now();
        for (int i = 0; i < 50; ++i) {
            POH.PONUMBER = po_number(static_cast<long>(rng() % static_cast<unsigned>(count)));
            b.TAKELOCATE();
        }
        f.locate += ms(Clock::now() - start) / 50 / Repeats;

        start = Clock::now();
        b.ScrollEnd(kov::FillForward);
        b.ScrollEnd(kov::FillBackward);
        f.end += ms(Clock::now() - start) / 2 / Repeats;
        if (b.RECORDS() != 20) {
            std::printf("the browse shows %d rows, not 20\n", b.RECORDS());
            std::exit(1);
        }
        b.KILL();
    }
    return f;
}

void open_company(const fs::path& folder, long count) {
    fs::create_directories(folder);
    {
        std::ofstream ini(folder / "suite.ini");
        ini << "[Drives]\nK=" << fs::absolute(folder).string() << "\n";
    }
    ::setenv("KOV_SUITE_SETTINGS", (folder / "suite.ini").c_str(), 1);
    kov::reload_suite_settings();
    GLO.DATADRV = "K:\\";
    GLO.CURRENTCODE = count < 100000 ? "SMAL" : "LARG";
    if (int e = RELATE.PO03POHEADER.OPEN()) {
        std::printf("cannot open the file: %d %s\n", e, ACCESS.PO03POHEADER.ERROR().c_str());
        std::exit(1);
    }
    generate(count);
}

} // namespace

int main(int argc, char** argv) {
    fs::path folder = argc > 1 ? argv[1] : "bench-browse-paging";
    const char* filters[] = {"(POH:Status = 'N' OR POH:Status = 'O' )",
                             "(POH:Status <> 'C' AND POH:Status <> 'V')"};
    const char* names[] = {"open (partial index)", "all open (SQL filter)"};
    Figures small[2], large[2];
    for (long count : {10000L, 1000000L}) {
        open_company(folder, count);
        std::printf("%ld records\n", count);
        for (int i = 0; i < 2; ++i) {
            Figures f = measure(count, filters[i]);
            (count < 100000 ? small : large)[i] = f;
            std::printf(
                "  %-22s open %.3f ms, page down %.3f ms, one row %.3f ms, locate %.3f ms, end %.3f ms\n",
                names[i], f.open, f.page, f.one, f.locate, f.end);
        }
        RELATE.PO03POHEADER.CLOSE();
    }
    bool ok = true;
    std::printf("ratio 1,000,000 / 10,000 records\n");
    for (int i = 0; i < 2; ++i) {
        Figures r{large[i].open / small[i].open, large[i].page / small[i].page, large[i].one / small[i].one,
                  large[i].locate / small[i].locate, large[i].end / small[i].end};
        std::printf("  %-22s open %.2fx, page down %.2fx, one row %.2fx, locate %.2fx, end %.2fx\n", names[i],
                    r.open, r.page, r.one, r.locate, r.end);
        if (i == 0) ok = r.open <= 2 && r.page <= 2 && r.one <= 2;
    }
    std::printf("open orders open and page within 2x: %s\n", ok ? "yes" : "NO");
    return ok ? 0 : 1;
}
