// The ledger reports over a whole generated ledger (bench/LedgerBenchData.h), at two sizes.
//
// 1. The general ledger report over post months 1-12 with month subtotals:
//    - to CSV, its pages going to the headless previewer, which is closed at once; beside it the
//      floor: the same lines read the fastest plain way, one statement through SQLite's C API in
//      the report's order (account, post month, date, row id) that reads the table front to back
//      and sorts it (with the sorter threads the data library allows), each written as a CSV
//      line. Target: within 1.5x of the floor.
//    - to PDF; beside it bare libharu writing the same lines, read the same way as the floor (one text per
//      field, the amounts right-aligned, a page header). Target: within 3x of bare libharu.
// 2. The posted journal-entry detail report to CSV in each of its four orders (account, batch,
//    post month, description), pages to the headless previewer closed at once; beside each the
//    floor read in the same order (the account's name joined) written as CSV lines. Target:
//    within 2x of its floor.
// Memory: each run in a process of its own. What a report holds beyond its base at the large
// size must lie within 8 MB of what it holds beyond it at the small size. The bases read with
// the page cache and file mapping the data library gives a connection, so SQLite's cache, its
// sorter and the mapped database count on both sides (and libharu's pages, which it keeps until
// the document is saved); the raw peaks and their growth are printed too.
// Every report's CSV is read back: its debit and credit sums and its line count must equal the
// floor's (and the ledger's), or the program fails.
//
// The last line gives each figure against its target; the program exits with 1 when one is
// missed.
//
//   bench_ledger_reports              10,000 and 100,000 lines
//   bench_ledger_reports --full       100,000 and 1,000,000 lines
//   bench_ledger_reports SMALL LARGE  any two sizes
//   KOV_BENCH_ONLY=posted-2 bench_ledger_reports ...   one report at the larger size, unmeasured
#include "bench/BareLedgerPdf.h"
#include "bench/BenchSupport.h"
#include "bench/GeneralLedgerRun.h"
#include "bench/LedgerBenchData.h"
#include "bench/LedgerFloor.h"
#include "common/LibraryGlobals.h"
#include "common/ReportOutput.h"
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/ModuleVariables.h"
#include "ledger/activity/PostedJEDetail.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using kov::bench::Figures;
using kov::bench::in_child;

namespace {

using kov::bench::cents_of;
using kov::bench::check;
using kov::bench::csv_fields;
using kov::bench::quote;
using kov::bench::trimmed;

constexpr double MemoryGrowthMb = 8.0;

// ---- What a run's CSV or a floor adds up to.

struct Sums {
    long long lines = 0; // lines with an amount (debit or credit), zero-amount lines apart
    long long debit_cents = 0, credit_cents = 0;
    bool operator==(const Sums&) const = default;
};

// The general ledger CSV: its "Detail" rows, debit in field 8 and credit in field 9.
Sums general_ledger_sums(const fs::path& file) {
    Sums s;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        auto f = csv_fields(line);
        if (f.size() != 9 || f[0] != "Detail") continue;
        const long long debit = cents_of(f[7]), credit = cents_of(f[8]);
        if (debit == 0 && credit == 0) continue;
        ++s.lines;
        s.debit_cents += debit;
        s.credit_cents -= credit;
    }
    return s;
}

// The posted-detail CSV: a heading, then one row per line with its signed amount last.
Sums posted_detail_sums(const fs::path& file) {
    Sums s;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        auto f = csv_fields(line);
        if (f.size() != 9) continue;
        const long long amount = cents_of(f[8]);
        if (amount == 0) continue;
        ++s.lines;
        (amount > 0 ? s.debit_cents : s.credit_cents) += amount;
    }
    return s;
}

// Results cross the process boundary through a small file.
void save_sums(const fs::path& file, const Sums& s) {
    std::ofstream(file) << s.lines << ' ' << s.debit_cents << ' ' << s.credit_cents << '\n';
}
Sums load_sums(const fs::path& file) {
    Sums s;
    std::ifstream(file) >> s.lines >> s.debit_cents >> s.credit_cents;
    return s;
}

// ---- The floors: bare SQLite

// le(blob, offset, size): the little-endian unsigned number at `offset` of a record.
void le_number(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto* b = static_cast<const unsigned char*>(sqlite3_value_blob(argv[0]));
    const int n = sqlite3_value_bytes(argv[0]);
    const int at = sqlite3_value_int(argv[1]), size = sqlite3_value_int(argv[2]);
    long long v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | (at + i < n ? b[at + i] : 0);
    if (size == 4) v = static_cast<std::int32_t>(v);
    sqlite3_result_int64(ctx, v);
}

sqlite3* open_ledger(const fs::path& data) {
    sqlite3* db = kov::bench::open_ledger_database(data);
    check(sqlite3_exec(db, kov::SorterThreadsPragma, nullptr, nullptr, nullptr), db);
    check(sqlite3_create_function(db, "le", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, le_number,
                                  nullptr, nullptr),
          db);
    return db;
}

std::string date_text(std::int32_t d) {
    char b[16];
    std::snprintf(b, sizeof b, "%2d/%02d/%02d", kov::month_of(d), kov::day_of(d), kov::year_of(d) % 100);
    return b;
}

// A line's fields as the reports print them.
struct LineText {
    std::string account, batch, source, date, description, check, debit, credit, post_month, name;
    long long cents = 0;
};

LineText line_text(const unsigned char* rec, int bytes, const unsigned char* account_rec, int account_bytes) {
    GL01Record r;
    std::memcpy(&r, rec, std::min<std::size_t>(sizeof r, static_cast<std::size_t>(bytes)));
    LineText t;
    t.account = trimmed(r.AccountNumber.view());
    t.batch = trimmed(r.BatchID.view());
    t.source = trimmed(r.JESource.view());
    t.date = date_text(r.TransactionDate);
    t.description = trimmed(r.Description.view());
    const std::uint32_t check_number = r.CHECKNUMBER;
    t.check = check_number ? std::to_string(check_number) : "";
    t.post_month = std::to_string(static_cast<int>(r.PostMonth));
    const kov::Num amount = r.TransAmount.num();
    const std::string text = amount.abs().to_string(2);
    t.cents = cents_of(amount.to_string(2));
    if (t.cents > 0) t.debit = text;
    if (t.cents < 0) t.credit = text;
    if (account_rec) {
        GL02Record a;
        std::memcpy(&a, account_rec,
                    std::min<std::size_t>(sizeof a, static_cast<std::size_t>(account_bytes)));
        t.name = trimmed(a.GLDESCRIPTION.view());
    }
    return t;
}

void add(Sums& s, long long cents) {
    if (cents == 0) return;
    ++s.lines;
    (cents > 0 ? s.debit_cents : s.credit_cents) += cents;
}

// The table read front to back and sorted: no index lookup per line.
constexpr const char* GeneralLedgerOrder = "NOT INDEXED ORDER BY d.k1_0, d.k1_1, d.k1_2, d.rid";

// The posted-detail orders, as the floor sorts them.
constexpr std::array<std::pair<const char*, const char*>, 4> PostedOrders{{
    {"Account Number", "ORDER BY d.k0_0, le(d.rec, 32, 4), d.rid"},
    {"Batch ID", "ORDER BY substr(d.rec, 20, 8), substr(d.rec, 30, 3), le(d.rec, 83, 2), d.k0_0, d.rid"},
    {"Post Month", "ORDER BY le(d.rec, 83, 2), d.k0_0, le(d.rec, 32, 4), d.rid"},
    {"Journal Entry Description", "ORDER BY substr(d.rec, 44, 40), d.k0_0, le(d.rec, 32, 4), d.rid"},
}};

// The lines in `order`, each written to `csv` as the report writes its row.
void floor_read(const fs::path& data, const char* order, bool with_names, const fs::path& csv,
                const fs::path& result) {
    sqlite3* db = open_ledger(data);
    std::string sql = with_names ? "SELECT d.rec, c.rec FROM GL01 d LEFT JOIN GL02 c ON c.k0_0 = d.k0_0 "
                                 : "SELECT d.rec, NULL FROM GL01 d ";
    sql += order;
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), db);
    std::FILE* out = std::fopen(csv.c_str(), "wb");
    Sums sums;
    int rc;
    std::string line;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const LineText t = line_text(
            static_cast<const unsigned char*>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0),
            static_cast<const unsigned char*>(sqlite3_column_blob(s, 1)), sqlite3_column_bytes(s, 1));
        line = quote(t.account) + "," + quote(t.name) + "," + quote(t.date) + "," + quote(t.description) +
               "," + quote(t.check) + "," + quote(t.batch) + "," + quote(t.source) + "," +
               quote(t.post_month) + "," + quote(t.debit) + "," + quote(t.credit) + "\r\n";
        std::fwrite(line.data(), 1, line.size(), out);
        add(sums, t.cents);
    }
    check(rc, db);
    std::fclose(out);
    sqlite3_finalize(s);
    sqlite3_close(db);
    save_sums(result, sums);
}

// ---- Bare libharu: the same lines read the same way, one text per field.

void bare_pdf(const fs::path& data, const fs::path& pdf) {
    sqlite3* db = open_ledger(data);
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(db, (std::string("SELECT d.rec FROM GL01 d ") + GeneralLedgerOrder).c_str(), -1,
                             &s, nullptr),
          db);
    kov::bench::keep_free_heap();
    kov::bench::BarePageHead head;
    head.rule_y = 1180, head.rule_from = 375, head.rule_to = 8125;
    head.titles = {{3500, 380, "Benchmark Ledger Co."}, {3500, 580, "General Ledger Report"}};
    head.label_x = 7325, head.number_x = 7725, head.label_y = 350;
    for (auto [x, text] : std::initializer_list<std::pair<float, const char*>>{{375, "Account"},
                                                                               {1475, "Batch"},
                                                                               {2125, "Date"},
                                                                               {2725, "Description"},
                                                                               {4925, "Check"},
                                                                               {5725, "Debit"},
                                                                               {6525, "Credit"},
                                                                               {7125, "Account Balance"}})
        head.heads.push_back({x, 1330, text});
    head.first_line = 1600 + 130;
    head.line_height = 167;
    head.lines_per_page = 9150 / 167;
    kov::bench::BarePdf out(std::move(head));
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        out.next_line();
        const LineText t = line_text(static_cast<const unsigned char*>(sqlite3_column_blob(s, 0)),
                                     sqlite3_column_bytes(s, 0), nullptr, 0);
        out.text(1475, t.batch.c_str());
        out.text(1925, t.source.c_str());
        out.text(2125, t.date.c_str());
        out.text(2725, t.description.c_str());
        if (!t.check.empty()) out.text(4925, t.check.c_str());
        if (!t.debit.empty()) out.right_text(6225, t.debit.c_str());
        if (!t.credit.empty()) out.right_text(7025, t.credit.c_str());
    }
    check(rc, db);
    out.save(pdf);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// ---- The reports, run as the criteria windows run them.

void general_ledger(const fs::path& data, const fs::path& scratch, bool pdf) {
    kov::bench::run_general_ledger(data, scratch, pdf);
}

void posted_detail(const fs::path& data, const fs::path& scratch, const char* order) {
    kov::bench::use_ledger_data(data, scratch);
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use(screen);
    screen.on("PRINTPREVIEW").click("?Exit");
    activity::MOD.CSVFILE = 1;
    activity::MOD.CSVPath = "C:\\PJ.CSV";
    ::module::GLO.PostedJEAmt = kov::Num(0);
    PrintPostedJEDetailRpt(order, "", "", "???????????????", 0, 0, 0, 0, "", "", "0", "0", "0", "0", "0", "0",
                           "0", "0", "0", 1, "C:\\PJ.PDF", "N", "", "");
    // Its CSV is read back by the parent, after the run is timed (the floor adds its sums up
    // as it writes; reading a whole file again is no part of the report's work).
}

// ---- Measuring

struct Pair {
    Figures report{1e9, 0}, base{1e9, 0};
    Sums report_sums, base_sums;
    double ratio() const { return report.seconds / base.seconds; }
};

// The report and its base alternate three times; each keeps its best time and its largest peak.
// With two rounds, one slow run of a sub-second report against a quick one of its floor was
// enough to flip the verdict on an idle machine.
template <class Report, class Base>
Pair measure(const fs::path& scratch, Report report, Base base) {
    Pair p;
    kov::bench::alternate_rounds(3, scratch, report, base, p.report, p.base);
    if (fs::exists(scratch / "base-sums")) p.base_sums = load_sums(scratch / "base-sums");
    if (fs::exists(scratch / "sums")) p.report_sums = load_sums(scratch / "sums");
    return p;
}

struct SizeFigures {
    std::size_t lines = 0;
    Pair gl_csv, gl_pdf;
    std::array<Pair, 4> posted;
};

bool sums_ok = true;

void compare_sums(const char* what, std::size_t lines, const Sums& report, const Sums& floor,
                  const kov::bench::LedgerFacts& facts) {
    const bool ledger_ok = floor.debit_cents == facts.debit_cents && floor.credit_cents == facts.credit_cents;
    if (report == floor && ledger_ok) return;
    std::printf("SUMS DIFFER (%s, %zu lines): report %lld lines %lld / %lld, floor %lld lines %lld / %lld, "
                "ledger %lld / %lld\n",
                what, lines, report.lines, report.debit_cents, report.credit_cents, floor.lines,
                floor.debit_cents, floor.credit_cents, static_cast<long long>(facts.debit_cents),
                static_cast<long long>(facts.credit_cents));
    sums_ok = false;
}

SizeFigures run_size(std::size_t lines, const fs::path& work) {
    SizeFigures f;
    f.lines = lines;
    const fs::path data = kov::bench::ledger_data_folder(lines);
    const kov::bench::LedgerFacts facts = kov::bench::ledger_facts(data);
    const fs::path scratch = work / ("run-" + std::to_string(lines));

    // KOV_BENCH_ONLY=gl-csv, gl-pdf or posted-1 ... posted-4: that report alone at this size, in
    // this process, unmeasured (for a profiler).
    if (const char* only = std::getenv("KOV_BENCH_ONLY")) {
        fs::create_directories(scratch);
        const std::string o = only;
        if (o == "gl-csv" || o == "gl-pdf") general_ledger(data, scratch, o == "gl-pdf");
        if (o.starts_with("posted-"))
            posted_detail(data, scratch, PostedOrders.at(std::stoul(o.substr(7)) - 1).first);
        fs::remove_all(work);
        std::exit(0);
    }

    f.gl_csv = measure(
        scratch, [&] { general_ledger(data, scratch, false); },
        [&] { floor_read(data, GeneralLedgerOrder, false, scratch / "floor.csv", scratch / "base-sums"); });
    // The report's CSV is read back here, untimed (the floor adds its sums up as it reads).
    f.gl_csv.report_sums = general_ledger_sums(scratch / "GL.CSV");
    compare_sums("general ledger CSV", lines, f.gl_csv.report_sums, f.gl_csv.base_sums, facts);
    f.gl_pdf = measure(
        scratch, [&] { general_ledger(data, scratch, true); }, [&] { bare_pdf(data, scratch / "bare.pdf"); });
    for (std::size_t o = 0; o < PostedOrders.size(); ++o) {
        f.posted[o] = measure(
            scratch, [&] { posted_detail(data, scratch, PostedOrders[o].first); },
            [&] {
                floor_read(data, PostedOrders[o].second, true, scratch / "floor.csv", scratch / "base-sums");
            });
        f.posted[o].report_sums = posted_detail_sums(scratch / "PJ.CSV");
        compare_sums(PostedOrders[o].first, lines, f.posted[o].report_sums, f.posted[o].base_sums, facts);
    }
    fs::remove_all(scratch);
    return f;
}

void print_pair(const char* what, const Pair& p) {
    std::printf("  %-36s %8.2f s %7.1f MB   %-22s %8.2f s %7.1f MB   %5.2fx\n", what, p.report.seconds,
                p.report.peak_mb, "", p.base.seconds, p.base.peak_mb, p.ratio());
}

} // namespace

int main(int argc, char** argv) {
    const auto [small, large] = kov::bench::ledger_sizes(argc, argv);
    const fs::path work = fs::current_path() / ("ledger-reports-" + std::to_string(getpid()));
    if (std::getenv("KOV_BENCH_ONLY")) run_size(large, work);
    std::array<SizeFigures, 2> sizes{run_size(small, work), run_size(large, work)};
    fs::remove_all(work);

    for (const SizeFigures& s : sizes) {
        std::printf(
            "%zu lines                              report   peak                            base     "
            "peak      ratio\n",
            s.lines);
        print_pair("general ledger to CSV (floor)", s.gl_csv);
        print_pair("general ledger to PDF (bare libharu)", s.gl_pdf);
        for (std::size_t o = 0; o < PostedOrders.size(); ++o)
            print_pair(("posted detail, " + std::string(PostedOrders[o].first)).c_str(), s.posted[o]);
    }

    const SizeFigures &lo = sizes[0], &hi = sizes[1];
    kov::bench::Verdict verdict(sums_ok);
    verdict.target("GL CSV/floor", hi.gl_csv.ratio(), 1.5, "x");
    verdict.target("GL PDF/libharu", hi.gl_pdf.ratio(), 3, "x");
    // Memory: what a report holds beyond its base (the floor or bare libharu, which hold SQLite's
    // page cache and sorter, and libharu's pages), at the large size against the small one.
    auto beyond_growth = [&](const Pair& small_pair, const Pair& large_pair) {
        return (large_pair.report.peak_mb - large_pair.base.peak_mb) -
               (small_pair.report.peak_mb - small_pair.base.peak_mb);
    };
    double worst_posted = 0, worst_posted_growth = -1e9;
    for (std::size_t o = 0; o < PostedOrders.size(); ++o) {
        worst_posted = std::max(worst_posted, hi.posted[o].ratio());
        worst_posted_growth = std::max(worst_posted_growth, beyond_growth(lo.posted[o], hi.posted[o]));
    }
    std::printf(
        "peak growth %zu vs %zu lines: general ledger CSV %+.1f MB, PDF %+.1f MB (bare libharu %+.1f MB)",
        hi.lines, lo.lines, hi.gl_csv.report.peak_mb - lo.gl_csv.report.peak_mb,
        hi.gl_pdf.report.peak_mb - lo.gl_pdf.report.peak_mb, hi.gl_pdf.base.peak_mb - lo.gl_pdf.base.peak_mb);
    for (std::size_t o = 0; o < PostedOrders.size(); ++o)
        std::printf(", posted %zu %+.1f MB", o + 1,
                    hi.posted[o].report.peak_mb - lo.posted[o].report.peak_mb);
    std::printf("\n");
    verdict.target("posted detail/floor (worst order)", worst_posted, 2, "x");
    verdict.target("GL CSV memory beyond floor, growth", beyond_growth(lo.gl_csv, hi.gl_csv), MemoryGrowthMb,
                   " MB");
    verdict.target("GL PDF memory beyond libharu, growth", beyond_growth(lo.gl_pdf, hi.gl_pdf),
                   MemoryGrowthMb, " MB");
    verdict.target("posted detail memory beyond floor, growth (worst)", worst_posted_growth, MemoryGrowthMb,
                   " MB");
    return verdict.print(hi.lines, lo.lines);
}
