// A streamed scan under a filter, through a view, beside bare SQLite doing the same work: over
// purchase-order header files of 10,000 and (by default) 100,000 records, or 1,000,000 with
// --full, in PO number order.
//
//   - a status filter the view hands to the database whole ("all open": not closed, not void),
//     beside the same query written by hand over the same table;
//   - a filter the database cannot take (a function and arithmetic), evaluated per record by
//     the expression evaluator, beside a bare scan testing the same condition in C++.
//
// Each size is measured in a process of its own, the sizes alternating over three rounds (the
// median counts); within a process both scans run once to warm up and the best of three counts.
// Target: the view's scan within 1.5x of bare SQLite for the filter in SQL at both sizes. The
// filter evaluated per record is shown beside its bare program for reference (the evaluator
// interprets what the bare program has compiled), with the evaluator's own time per record.
//
// Usage: bench_expression_filter [--full] [--rounds N] [folder]   (default ./bench-expression-filter)
#include "bench/BenchSupport.h"
#include "bench/PoHeaderGenerator.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/global/data/ViewClass.h"
#include "platform/runtime/Expression.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

using kov::bench::ms;

const char* const SqlFilter = "(POH:Status <> 'C' AND POH:Status <> 'V')";
const char* const RecordFilter = "UPPER(POH:VENDCODE) = 'V7' OR POH:TOTALCOST * 2 > 199000";

enum Figure { SqlView, SqlBare, RecordView, RecordBare, EvaluatorNs, Records, Passed, FigureCount };

std::vector<double> measure(const std::string& folder, long count) {
    kov::bench::open_po_company(folder, count);
    std::vector<double> f(FigureCount);
    kov::Connection* c = ACCESS.PO03POHEADER.connection();
    const std::size_t size = ACCESS.PO03POHEADER.declaration().record_size;
    std::vector<unsigned char> record(size);

    auto view_scan = [&](const char* filter) {
        auto start = Clock::now();
        ViewClass v(ACCESS.PO03POHEADER);
        v.SETORDER(POH.AKPONUM);
        v.SETFILTER(filter);
        v.OPEN();
        long n = 0;
        while (v.NEXT() == 0)
            ++n;
        v.CLOSE();
        return std::make_pair(n, ms(Clock::now() - start));
    };
    // The bare programs: one query, each record copied out of it, the condition in C++.
    auto bare_scan = [&](const std::string& sql, bool (*condition)(const PO03POHEADERRecord&)) {
        auto start = Clock::now();
        long n = 0;
        kov::Statement* s = c->prepare(sql);
        while (s->step() == kov::Step::Row) {
            std::memcpy(record.data(), s->column_blob(2), std::min(size, s->column_bytes(2)));
            if (condition(*reinterpret_cast<const PO03POHEADERRecord*>(record.data()))) ++n;
        }
        s->reset();
        return std::make_pair(n, ms(Clock::now() - start));
    };
    const std::string order = " ORDER BY k1_0, rid";
    auto all = [](const PO03POHEADERRecord&) { return true; };
    auto by_hand = [](const PO03POHEADERRecord& r) {
        return kov::upper(r.VENDCODE.clip()) == "V7" || r.TOTALCOST.num() * kov::Num(2) > kov::Num(199000);
    };
    const std::string sql_bare =
        "SELECT rid, ver, rec FROM \"PO03POHEADER\" WHERE f_Status <> x'43' AND f_Status <> x'56'" + order;
    const std::string record_bare = "SELECT rid, ver, rec FROM \"PO03POHEADER\"" + order;

    view_scan(SqlFilter);
    bare_scan(sql_bare, all);
    view_scan(RecordFilter);
    bare_scan(record_bare, by_hand);
    for (int i : {SqlView, SqlBare, RecordView, RecordBare})
        f[static_cast<std::size_t>(i)] = 1e300;
    for (int rep = 0; rep < 3; ++rep) {
        auto [a, sv] = view_scan(SqlFilter);
        auto [b, sb] = bare_scan(sql_bare, all);
        auto [d, rv] = view_scan(RecordFilter);
        auto [e, rb] = bare_scan(record_bare, by_hand);
        if (a != b || d != e) {
            std::printf("the view and the bare scan disagree: %ld/%ld and %ld/%ld records\n", a, b, d, e);
            std::exit(1);
        }
        f[Passed] = static_cast<double>(d);
        f[SqlView] = std::min(f[SqlView], sv);
        f[SqlBare] = std::min(f[SqlBare], sb);
        f[RecordView] = std::min(f[RecordView], rv);
        f[RecordBare] = std::min(f[RecordBare], rb);
    }

    // The evaluator alone: the per-record filter over one record buffer.
    kov::Bindings bindings;
    bindings.bind("POH:VENDCODE", POH.VENDCODE);
    bindings.bind("POH:TOTALCOST", POH.TOTALCOST);
    auto parsed = kov::parse_expression(RecordFilter);
    constexpr int Evaluations = 200000;
    auto start = Clock::now();
    long passed = 0;
    for (int i = 0; i < Evaluations; ++i) {
        POH.VENDCODE = i % 500 == 7 ? "V7" : "V12";
        POH.TOTALCOST = kov::Num(static_cast<long>(i % 100000));
        passed += kov::passes(parsed.expr, bindings) ? 1 : 0;
    }
    f[EvaluatorNs] = ms(Clock::now() - start) * 1e6 / Evaluations + (passed < 0 ? 1 : 0);
    f[Records] = static_cast<double>(count);
    RELATE.PO03POHEADER.CLOSE();
    kov::release_thread_connections();
    return f;
}

} // namespace

int main(int argc, char** argv) {
    const kov::bench::Sizes sizes = kov::bench::parse_sizes(argc, argv, "bench-expression-filter");
    auto figures =
        kov::bench::measure_po_companies(sizes, [&](long count) { return measure(sizes.folder, count); });
    std::vector<kov::bench::Target> targets;
    for (const std::vector<double>& f : figures) {
        const long n = static_cast<long>(f[Records]);
        std::printf("%ld records (median of %d runs, each in a process of its own)\n", n, sizes.rounds);
        std::printf("  filter in SQL %-48s view %8.1f ms, bare %8.1f ms: %.2fx\n", SqlFilter, f[SqlView],
                    f[SqlBare], f[SqlView] / f[SqlBare]);
        std::printf("  per record    %-48s view %8.1f ms, bare %8.1f ms: %.2fx (%.0f passed)\n", RecordFilter,
                    f[RecordView], f[RecordBare], f[RecordView] / f[RecordBare], f[Passed]);
        std::printf("  the evaluator alone: %.0f ns per record\n", f[EvaluatorNs]);
        targets.push_back({"filter in SQL at " + std::to_string(n), f[SqlView] / f[SqlBare], 1.5});
    }
    return kov::bench::report_targets(targets);
}
