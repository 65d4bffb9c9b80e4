// The net change and running balance reports and the two spreadsheet exports over a generated
// ledger (bench/LedgerBenchData.h), at two sizes.
//
// 1. Net change and running balance, kind Current, every account, to CSV, their pages going to
//    the headless previewer, which is closed at once. Beside each the floor: one bare SQLite
//    query over the chart joined to its net changes of months 1-12, each account's twelve
//    columns (cumulated for the running balance) written as a CSV line.
// 2. The period-ending export (format A, period 12) and the 18-period export (format B). Beside
//    each the floor: the same query, the same lines written.
// 3. Both reports once to PDF, beside bare libharu writing the same two lines per account and
//    saving its file as the reports do (flushed to the disk, renamed over the target).
// Each side runs once in a process of its own for its peak memory and its sums. The times come
// from a third process that runs both: a first, short run of each (one account) takes the
// start-up costs (fonts, the display strings, the database's first pages), then samples of the
// report and of its base are taken in turn, so both meet the same load of a shared machine. A
// whole run takes a few milliseconds, so one sample repeats it until MinSample seconds have passed
// and counts the mean; the best sample of each side counts.
// Targets: each report and export within 3x of its floor
// (the PDF runs within 3x of bare libharu); a run's peak memory at the large size within 8 MB of its peak at
// the small size (for the PDF runs, the peak beyond bare libharu's). Every CSV is read back: its column sums
// must equal the floor's, or the program fails.
//
//   bench_net_change              10,000 and 100,000 lines
//   bench_net_change --full       100,000 and 1,000,000 lines
//   bench_net_change SMALL LARGE  any two sizes
#include "bench/BareLedgerPdf.h"
#include "bench/BenchSupport.h"
#include "bench/LedgerBenchData.h"
#include "bench/LedgerFloor.h"
#include "ledger/balances/NetChange.h"
#include "ledger/balances/SpreadsheetExport.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Picture.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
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
constexpr double Target = 3.0;

// ---- Column sums of a CSV file (every field quoted), in cents, from field `first` on.

using Sums = std::vector<long long>;

Sums column_sums(const fs::path& file, std::size_t first, bool header) {
    Sums s;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (header) std::getline(in, line);
    while (std::getline(in, line)) {
        const auto f = csv_fields(line);
        if (s.size() < f.size() - first) s.resize(f.size() - first);
        for (std::size_t k = first; k < f.size(); ++k)
            s[k - first] += cents_of(f[k]);
    }
    s.push_back(0); // the line count, last
    std::ifstream again(file, std::ios::binary);
    while (std::getline(again, line))
        ++s.back();
    return s;
}

void save(const fs::path& file, const Sums& s, double seconds) {
    std::ofstream out(file);
    out << seconds << ' ' << s.size();
    for (long long v : s)
        out << ' ' << v;
    out << '\n';
}
std::pair<double, Sums> load(const fs::path& file) {
    std::ifstream in(file);
    double seconds = 0;
    std::size_t n = 0;
    in >> seconds >> n;
    Sums s(n);
    for (long long& v : s)
        in >> v;
    return {seconds, s};
}

// ---- The floors: bare SQLite

// "-1,234.50" from cents, as the reports' n-15.2 picture writes it.
std::string grouped(long long cents) {
    const bool negative = cents < 0;
    unsigned long long v = negative ? -cents : cents;
    char frac[4];
    std::snprintf(frac, sizeof frac, ".%02llu", v % 100);
    std::string whole = std::to_string(v / 100);
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<std::size_t>(i), ",");
    return (negative ? "-" : "") + whole + frac;
}
std::string plain(long long cents) {
    char b[32];
    const unsigned long long v = cents < 0 ? -cents : cents;
    std::snprintf(b, sizeof b, "%s%llu.%02llu", cents < 0 ? "-" : "", v / 100, v % 100);
    return b;
}

long long cents_of(const kov::Num& n) {
    return static_cast<long long>(n.scaled_to(2));
}

// Each account of the chart with its net changes of post months 1-18, in account order.
struct AccountMonths {
    std::string number, name;
    long long beginning = 0;
    std::array<long long, 19> month{}; // by post month
    std::array<long long, 19> sort{};  // by sort month
};

void walk_accounts(const fs::path& data, const std::function<void(const AccountMonths&)>& each) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2((data / "KOVDATA-01.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(db,
                             "SELECT c.rec, b.rec FROM GL02 c LEFT JOIN GL13 b ON b.k0_0 = c.k0_0 "
                             "ORDER BY c.k0_0, b.k0_1",
                             -1, &s, nullptr),
          db);
    AccountMonths a;
    bool have = false;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        GL02Record c;
        std::memcpy(&c, sqlite3_column_blob(s, 0),
                    std::min<std::size_t>(sizeof c, static_cast<std::size_t>(sqlite3_column_bytes(s, 0))));
        const std::string number = trimmed(c.AccountNumber.view());
        if (!have || number != a.number) {
            if (have) each(a);
            a = AccountMonths{};
            a.number = number;
            a.name = trimmed(c.GLDESCRIPTION.view());
            a.beginning = cents_of(c.BeginningBalance.num());
            have = true;
        }
        if (sqlite3_column_type(s, 1) == SQLITE_NULL) continue;
        GL13Record b;
        std::memcpy(&b, sqlite3_column_blob(s, 1),
                    std::min<std::size_t>(sizeof b, static_cast<std::size_t>(sqlite3_column_bytes(s, 1))));
        const int pm = b.PostMonth, sm = b.SortMonth;
        const long long amount = cents_of(b.CurrentAmount.num());
        if (pm >= 1 && pm <= 18) a.month[pm] = amount;
        if (sm >= 1 && sm <= 18) a.sort[sm] = amount;
    }
    check(rc, db);
    if (have) each(a);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

enum class Kind { NetChange, RunningBalance, FormatA, FormatB };

constexpr int Samples = 6;         // timed samples of each side in a timing process; the best counts
constexpr double MinSample = 0.05; // seconds: a sample repeats the run at least this long
constexpr int Rounds = 2;          // processes of each kind per figure

void floor_once(const fs::path& data, Kind kind, const fs::path& csv) {
    std::FILE* out = std::fopen(csv.c_str(), "wb");
    std::string line;
    if (kind == Kind::NetChange || kind == Kind::RunningBalance) {
        line = "\"Account Number\",\"Account Description\"";
        for (int k = 1; k <= 12; ++k)
            line += ",\"Month " + std::to_string(k) + "\"";
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), out);
    }
    walk_accounts(data, [&](const AccountMonths& a) {
        line = quote(a.number) + "," + quote(kind == Kind::FormatB ? a.name.substr(0, 20) : a.name);
        if (kind == Kind::NetChange || kind == Kind::RunningBalance) {
            long long running = 0;
            for (int k = 1; k <= 12; ++k) { // the generated year ends in December
                running = kind == Kind::RunningBalance ? running + a.month[k] : a.month[k];
                line += "," + quote(grouped(running));
            }
        } else if (kind == Kind::FormatA) {
            long long balance = a.beginning;
            for (int k = 1; k <= 18; ++k) {
                balance += a.sort[k];
                if (k == 12) break; // post month 12 is sort month 12
            }
            line += "," + quote(plain(balance));
        } else {
            line += "," + quote(plain(a.beginning));
            for (int k = 1; k <= 18; ++k)
                line += "," + quote(plain(a.sort[k]));
        }
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), out);
    });
    std::fclose(out);
}

void floor_run(const fs::path& data, Kind kind, const fs::path& csv, const fs::path& result) {
    floor_once(data, kind, csv);
    const bool report = kind == Kind::NetChange || kind == Kind::RunningBalance;
    save(result, column_sums(csv, 2, report), 0);
}

// Bare libharu: the same two lines per account, twelve right-aligned amounts, a page header; saved
// as the reports save their PDF files.
void bare_pdf_once(const fs::path& data, const fs::path& pdf) {
    const std::array<float, 6> right{2879, 3858, 4848, 5827, 6775, 7713};
    kov::bench::BarePageHead head;
    head.titles = {{3500, 530, "Benchmark Ledger Co."}, {3300, 690, "Current Net Change Report"}};
    head.label_x = 7260, head.number_x = 7573, head.label_y = 530;
    head.first_line = 1719 + 130;
    head.line_height = 330;
    head.lines_per_page = 27;
    kov::bench::BarePdf out(std::move(head));
    walk_accounts(data, [&](const AccountMonths& a) {
        out.next_line();
        out.text(271, a.number.c_str());
        out.text(271, a.name.c_str(), 146);
        for (int k = 1; k <= 12; ++k) {
            const std::string text = grouped(a.month[k]);
            out.right_text(250 + right[(k - 1) % 6], text.c_str(), k > 6 ? 146 : 0);
        }
    });
    out.save(pdf, kov::bench::BareSave::Flushed);
}

void bare_pdf(const fs::path& data, const fs::path& pdf, const fs::path& result) {
    bare_pdf_once(data, pdf);
    save(result, {}, 0);
}

// ---- Our side

// One whole run for its memory and its sums; or, with `base`, the timing: samples of the report
// and of its base taken in turn in this one process, so both meet the same load of a shared
// machine; the best sample of each is saved ("times": the report's, then the base's).
void report_run(const fs::path& data, const fs::path& scratch, Kind kind, bool pdf,
                const std::function<void()>& base = {}) {
    kov::bench::use_ledger_data(data, scratch);
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use(screen);
    const auto report = kind == Kind::RunningBalance ? &PrintRunningBalanceRpt : &PrintNetChgRpt;
    const auto run = [&](const char* first, const char* last) {
        if (kind == Kind::FormatA || kind == Kind::FormatB) {
            ACCESS.GL02.OPEN();
            ACCESS.GL13.OPEN();
            balances::SpreadsheetRequest r;
            r.first = first;
            r.last = last;
            r.end_month = 12;
            r.file = "C:\\SS.CSV";
            const auto end =
                kind == Kind::FormatA ? balances::period_ending_export(r) : balances::periods_export(r);
            ACCESS.GL13.CLOSE();
            ACCESS.GL02.CLOSE();
            if (end != balances::ExportEnd::Done) std::_Exit(1);
            return;
        }
        if (!pdf) screen.on("PRINTPREVIEW").click("?Exit");
        report("Current", first, last, "???????????????", "N", pdf ? 0 : 1, "C:\\NC.PDF", pdf ? "Y" : "N",
               pdf ? 0 : 1, "C:\\NC.CSV");
        if (GLOBALRESPONSE != kov::RequestCompleted) std::_Exit(1);
    };
    run("1000-00", "1000-00"); // fonts, display strings, the database's first pages
    const auto whole = [&] {
        if (kind == Kind::FormatA || kind == Kind::FormatB)
            run("0", "9999999"); // the exports ask for a range: every account
        else
            run("", "");
    };
    if (base) {
        base(); // its first pages and fonts
        double report_best = 1e9, base_best = 1e9;
        for (int i = 0; i < Samples; ++i) {
            report_best = std::min(report_best, kov::bench::mean_time(whole, MinSample));
            base_best = std::min(base_best, kov::bench::mean_time(base, MinSample));
        }
        save(scratch / "times", {static_cast<long long>(base_best * 1e9)}, report_best);
        return;
    }
    whole();
    const bool csv_report = kind == Kind::NetChange || kind == Kind::RunningBalance;
    if (pdf)
        save(scratch / "sums", {}, 0);
    else
        save(scratch / "sums", column_sums(scratch / (csv_report ? "NC.CSV" : "SS.CSV"), 2, csv_report), 0);
}

struct Pair {
    Figures report{1e9, 0}, base{1e9, 0};
    Sums report_sums, base_sums;
    double ratio() const { return report.seconds / base.seconds; }
};

// Both sides keep freed memory in the heap rather than handing it back at every free
// (kov::bench::keep_free_heap): each pays the same for the allocator.
// Each round: the base and the report each once in a process of its own (peak memory, sums),
// then one process timing both in turn (report_run with its base).
template <class Report, class Base, class Timing>
Pair measure(const fs::path& scratch, Report report, Base base, Timing timing) {
    Pair p;
    for (int round = 0; round < Rounds; ++round) {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const Figures b = in_child([&] {
            kov::bench::keep_free_heap();
            base();
        });
        const Sums base_sums = load(scratch / "base-sums").second;
        const Figures r = in_child([&] {
            kov::bench::keep_free_heap();
            report();
        });
        const Sums report_sums = load(scratch / "sums").second;
        in_child([&] {
            kov::bench::keep_free_heap();
            timing();
        });
        const auto [report_seconds, base_time] = load(scratch / "times");
        const double base_seconds = base_time.empty() ? 1e9 : static_cast<double>(base_time[0]) / 1e9;
        p.base = {std::min(p.base.seconds, base_seconds), std::max(round ? p.base.peak_mb : 0.0, b.peak_mb)};
        p.report = {std::min(p.report.seconds, report_seconds),
                    std::max(round ? p.report.peak_mb : 0.0, r.peak_mb)};
        p.base_sums = base_sums;
        p.report_sums = report_sums;
    }
    return p;
}

constexpr std::array<const char*, 6> Names{"net change to CSV (floor)",   "running balance to CSV (floor)",
                                           "format A, period 12 (floor)", "format B (floor)",
                                           "net change to PDF (libharu)", "running balance PDF (libharu)"};

struct SizeFigures {
    std::size_t lines = 0;
    std::array<Pair, 6> runs;
};

bool sums_ok = true;

SizeFigures run_size(std::size_t lines, const fs::path& work) {
    SizeFigures f;
    f.lines = lines;
    const fs::path data = kov::bench::ledger_data_folder(lines);
    const fs::path scratch = work / ("run-" + std::to_string(lines));
    const std::array<Kind, 4> kinds{Kind::NetChange, Kind::RunningBalance, Kind::FormatA, Kind::FormatB};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        f.runs[i] = measure(
            scratch, [&] { report_run(data, scratch, kinds[i], false); },
            [&] { floor_run(data, kinds[i], scratch / "floor.csv", scratch / "base-sums"); },
            [&] {
                report_run(data, scratch, kinds[i], false,
                           [&] { floor_once(data, kinds[i], scratch / "floor.csv"); });
            });
        if (f.runs[i].report_sums != f.runs[i].base_sums || f.runs[i].base_sums.size() < 2) {
            std::printf("SUMS DIFFER (%s, %zu lines)\n", Names[i], lines);
            sums_ok = false;
        }
    }
    for (std::size_t i = 0; i < 2; ++i)
        f.runs[4 + i] = measure(
            scratch, [&] { report_run(data, scratch, kinds[i], true); },
            [&] { bare_pdf(data, scratch / "bare.pdf", scratch / "base-sums"); },
            [&] {
                report_run(data, scratch, kinds[i], true, [&] { bare_pdf_once(data, scratch / "bare.pdf"); });
            });
    fs::remove_all(scratch);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    const auto [small, large] = kov::bench::ledger_sizes(argc, argv);
    const fs::path work = fs::current_path() / ("net-change-" + std::to_string(getpid()));
    const std::array<SizeFigures, 2> sizes{run_size(small, work), run_size(large, work)};
    fs::remove_all(work);

    for (const SizeFigures& s : sizes) {
        std::printf("%zu lines                          report      peak        base      peak    ratio\n",
                    s.lines);
        for (std::size_t i = 0; i < Names.size(); ++i)
            std::printf("  %-32s %8.4f s %6.1f MB  %8.4f s %6.1f MB  %5.2fx\n", Names[i],
                        s.runs[i].report.seconds, s.runs[i].report.peak_mb, s.runs[i].base.seconds,
                        s.runs[i].base.peak_mb, s.runs[i].ratio());
    }

    const SizeFigures &lo = sizes[0], &hi = sizes[1];
    kov::bench::Verdict verdict(sums_ok);
    double worst = 0, worst_growth = -1e9;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        worst = std::max(worst, hi.runs[i].ratio());
        const double growth = i >= 4 ? (hi.runs[i].report.peak_mb - hi.runs[i].base.peak_mb) -
                                           (lo.runs[i].report.peak_mb - lo.runs[i].base.peak_mb)
                                     : hi.runs[i].report.peak_mb - lo.runs[i].report.peak_mb;
        worst_growth = std::max(worst_growth, growth);
    }
    verdict.target("worst ratio", worst, Target, "x");
    verdict.target("worst memory growth", worst_growth, MemoryGrowthMb, " MB");
    return verdict.print(hi.lines, lo.lines);
}
