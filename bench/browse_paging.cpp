// The purchase-order browses over files of 10,000 and (by default) 100,000 headers, or 1,000,000
// with --full, 95 % of them closed or void: every order a browse of the suite offers, under every
// status filter its windows set (the open orders' one served by a partial index, the others
// filtered in SQL), must open, page, scroll a row, locate and jump to the end on the large file
// within 1.5x of the small one, since every read is a keyset seek and nothing counts the file.
//
// Per order and filter: the time to open the browse, the mean time of a page down or up, of a
// one-row scroll, of a locate on a random value of the order's first component and of a jump to
// either end. Each size is measured in a process of its own, the sizes alternating over three
// rounds (the median counts), so neither pays for the other's warm-up; within a process a first
// pass over each case warms it and the best of three further passes over the same positions
// counts, so both files are measured with the pages read in memory (the small file is there
// whole after any pass, the large one only where it was read). The last line gives, per
// operation, the worst ratio of the large file to the small one against the target.
//
// Usage: bench_browse_paging [--full] [--rounds N] [folder]   (default ./bench-browse-paging; the
// files are kept and reused)
#include "bench/BenchSupport.h"
#include "bench/PoHeaderGenerator.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/global/framework/INCREMENTALLOCATORCLASS.h"
#include "platform/global/framework/STEPLONGCLASS.h"
#include "platform/global/framework/STEPSTRINGCLASS.h"
#include "platform/runtime/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

using kov::bench::ms;

// The orders the header browses offer, and the status filters their windows set (entry, inquiry
// under each "PO's To Display:" choice, receiving, closing and the closed-order look-up).
struct Order {
    const char* name;
    kov::Key key;
    enum { Number, Vendor, Date, Location } locate;
};
const Order orders[] = {
    {"PO number", POH.AKPONUM, Order::Number},
    {"vendor", POH.AKVENDORLOCPONO, Order::Vendor},
    {"date, newest first", POH.AKDATELOCPONO, Order::Date},
    {"location", POH.PKLOCPONUM, Order::Location},
};
struct Filter {
    const char* name;
    const char* expression;
};
const Filter filters[] = {
    {"all", ""},
    {"open (entry)", "(POH:Status = 'N' OR POH:Status = 'O' )"},
    {"open (inquiry)", "(POH:Status = 'O') OR (POH:Status = 'N')"},
    {"not closed or void", "(POH:Status <> 'C' AND POH:Status <> 'V')"},
    {"partly received", "(POH:Status = 'P') OR (POH:Status = 'Q')"},
    {"not yet printed", "(POH:Status = 'N') OR (POH:Status = 'Q')"},
    {"closed", "(POH:Status = 'C')"},
    {"void", "(POH:Status = 'V')"},
    {"closed or void", "(POH:Status = 'V' OR POH:Status = 'C')"},
};
constexpr std::size_t Orders = std::size(orders), Filters = std::size(filters);
enum Operation { Open, Page, OneRow, Locate, End, Operations };
const char* operation_names[] = {"open", "page", "one row", "locate", "end"};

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

// The browse as the windows set it up: banded rows, a status text per row.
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

// One pass over one order and filter: the mean time of each operation.
std::vector<double> pass(long count, const Order& order, const Filter& filter, unsigned seed) {
    constexpr int Pages = 8, Rows = 10, Locates = 20;
    std::vector<double> f(Operations);
    kov::Window w(browse_window());
    Browse b;
    std::unique_ptr<STEPCLASS> step;
    if (order.locate == Order::Date) {
        auto s = std::make_unique<STEPLONGCLASS>();
        s->Init(ScrollSort::Descending);
        step = std::move(s);
    } else {
        auto s = std::make_unique<STEPSTRINGCLASS>();
        s->Init(ScrollSort::AllowAlpha | ScrollSort::AllowNumeric, ScrollBy::Runtime);
        step = std::move(s);
    }
    INCREMENTALLOCATORCLASS locator;
    b.INIT(w, w.number("?Browse:1"), ACCESS.PO03POHEADER);
    b.ITEMS = 20;
    b.ADDFIELD(POH.LOCATION);
    b.ADDFIELD(POH.PONUMBER);
    b.ADDFIELD(POH.VENDCODE);
    b.ADDFIELD(POH.DATE);
    b.ADDFIELD(b.status);
    b.ADDFIELD(POH.Status);
    b.ADDSORTORDER(step.get(), order.key);
    kov::FieldRef free = order.locate == Order::Vendor     ? kov::FieldRef(POH.VENDCODE)
                         : order.locate == Order::Date     ? kov::FieldRef(POH.DATE)
                         : order.locate == Order::Location ? kov::FieldRef(POH.LOCATION)
                                                           : kov::FieldRef(POH.PONUMBER);
    b.ADDLOCATOR(&locator, 0, free);
    b.SETFILTER(filter.expression);

    auto start = Clock::now();
    b.SETSORT(1, true);
    f[Open] = ms(Clock::now() - start);

    start = Clock::now();
    for (int i = 0; i < Pages; ++i)
        b.ScrollPage(kov::FillForward);
    for (int i = 0; i < Pages; ++i)
        b.ScrollPage(kov::FillBackward);
    f[Page] = ms(Clock::now() - start) / (2 * Pages);

    start = Clock::now();
    for (int i = 0; i < Rows; ++i)
        b.ScrollOne(kov::FillForward);
    for (int i = 0; i < Rows; ++i)
        b.ScrollOne(kov::FillBackward);
    f[OneRow] = ms(Clock::now() - start) / (2 * Rows);

    std::mt19937 rng(seed);
    start = Clock::now();
    for (int i = 0; i < Locates; ++i) {
        const unsigned r = rng();
        switch (order.locate) {
        case Order::Number:
            POH.PONUMBER = kov::bench::po_number(static_cast<long>(r % static_cast<unsigned>(count)));
            break;
        case Order::Vendor:
            POH.VENDCODE = "V" + std::to_string(r % 500);
            break;
        case Order::Date:
            POH.DATE = static_cast<std::int32_t>(80000 + r % 3000);
            break;
        case Order::Location:
            POH.LOCATION = r % 2 ? "EAST" : "MAIN";
            break;
        }
        b.TAKELOCATE();
    }
    f[Locate] = ms(Clock::now() - start) / Locates;

    start = Clock::now();
    b.ScrollEnd(kov::FillForward);
    b.ScrollEnd(kov::FillBackward);
    f[End] = ms(Clock::now() - start) / 2;
    if (b.RECORDS() != 20) {
        std::printf("%s, %s: the browse shows %d rows, not 20\n", order.name, filter.name, b.RECORDS());
        std::exit(1);
    }
    b.KILL();
    return f;
}

// Every order under every filter: a first pass to warm each case, then the best of three.
std::vector<double> measure(const std::string& folder, long count) {
    kov::bench::open_po_company(folder, count);
    std::vector<double> f;
    for (const Order& o : orders)
        for (const Filter& filter : filters) {
            pass(count, o, filter, 1);
            std::vector<double> best(Operations, 1e300);
            for (unsigned rep = 0; rep < 3; ++rep) {
                std::vector<double> p = pass(count, o, filter, 1);
                for (int i = 0; i < Operations; ++i)
                    best[static_cast<std::size_t>(i)] =
                        std::min(best[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i)]);
            }
            f.insert(f.end(), best.begin(), best.end());
        }
    RELATE.PO03POHEADER.CLOSE();
    kov::release_thread_connections();
    return f;
}

} // namespace

int main(int argc, char** argv) {
    const kov::bench::Sizes sizes = kov::bench::parse_sizes(argc, argv, "bench-browse-paging");
    auto figures =
        kov::bench::measure_po_companies(sizes, [&](long count) { return measure(sizes.folder, count); });
    const std::vector<double>& small = figures[0];
    const std::vector<double>& large = figures[1];
    std::printf("ms per operation at %ld records | at %ld records | ratio (median of %d runs each)\n",
                sizes.small, sizes.large, sizes.rounds);
    std::printf("%-20s %-20s", "order", "filter");
    for (const char* n : operation_names)
        std::printf(" %24s", n);
    std::printf("\n");
    std::vector<double> worst(Operations, 0);
    std::vector<std::string> worst_case(Operations);
    for (std::size_t o = 0; o < Orders; ++o)
        for (std::size_t fi = 0; fi < Filters; ++fi) {
            std::printf("%-20s %-20s", orders[o].name, filters[fi].name);
            for (std::size_t op = 0; op < Operations; ++op) {
                const std::size_t at = (o * Filters + fi) * Operations + op;
                const double ratio = large[at] / small[at];
                std::printf(" %7.3f | %7.3f | %4.2fx", small[at], large[at], ratio);
                if (ratio > worst[op]) {
                    worst[op] = ratio;
                    worst_case[op] = std::string(orders[o].name) + ", " + filters[fi].name;
                }
            }
            std::printf("\n");
        }
    std::vector<kov::bench::Target> targets;
    for (std::size_t op = 0; op < Operations; ++op)
        targets.push_back({std::string(operation_names[op]) + " " + std::to_string(sizes.large) + "/" +
                               std::to_string(sizes.small) + " worst (" + worst_case[op] + ")",
                           worst[op], 1.5});
    return kov::bench::report_targets(targets);
}
